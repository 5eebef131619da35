/*
 * Opens the game's window through SDL and drives the world from it. Each round of the loop
 * measures the window, turns SDL's waiting events into the world's input, runs and draws one frame
 * unless the window is minimized, and sleeps until the next round is due. Events give positions in
 * window points, while the world is told its screen size in pixels, so the measured density links
 * the two in both directions. A signal only sets a flag, which the loop reads between rounds. The
 * message boxes at the end need neither the window nor the loop.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <utility>

#include "engine/error.h"
#include "engine/platform/desktop.h"
#include "engine/platform/mixer.h"
#include "engine/platform/renderer.h"
#include "engine/text_input.h"
#include "engine/world.h"

namespace quib {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// After a stall the game slows down rather than leap ahead.
constexpr float LONGEST_FRAME = 0.1f;

// A signal handler may do little more than write to a variable of this type. Nothing sets it back
// to zero, so a later run of the loop would end before its first round.
volatile std::sig_atomic_t signalled = 0;

// A key that is not listed gives nothing, and `take` then posts no event for it.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::LEFT;
        case SDLK_RIGHT: return Key::RIGHT;
        case SDLK_UP: return Key::UP;
        case SDLK_DOWN: return Key::DOWN;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::BACK;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::ENTER;
        case SDLK_BACKSPACE: return Key::ERASE;
        default: return std::nullopt;
    }
}

/// SDL's video, for as long as this lives.
struct Video {
    Video() {
        // Left to itself, SDL would fall back to a driver that shows nothing.
        const bool x11 = std::getenv("DISPLAY");
        const bool wayland = std::getenv("WAYLAND_DISPLAY");
        // With both variables set, X11 is tried first and Wayland second. With neither, only X11
        // is asked for, so that `SDL_Init` fails and the error below is raised.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland");
        // SDL would otherwise catch SIGINT and SIGTERM itself. `Window` installs its own handlers
        // for them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Otherwise a composition of more than ten kana arrives in pieces, and each replaces the one before.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // SDL keeps the screen saver off unless told otherwise.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on ({})", SDL_GetError());
    }
    ~Video() { SDL_Quit(); }
};

}  // namespace

// The members are destroyed from the last to the first: the renderer, then its window, and SDL
// itself after both. Another order would hand SDL objects that are already gone.
struct Window::Handles {
    Video video;
    WindowHandle window;
    RendererHandle renderer;
};

/// One run of the frame loop.
class Window::Loop {
public:
    Loop(Handles& handles, World& world, Mixer& mixer)
        : window_(handles.window.get()), sdl_(handles.renderer.get()), world_(world), mixer_(mixer) {}

    void run(Font& font) {
        Renderer renderer(*sdl_, font, Loading::DRAFT);
        // SDL may start with text input switched on. From here on `followFocus` decides.
        SDL_StopTextInput();
        bool first = true;
        auto last = SteadyClock::now();
        auto due = last;
        while (!signalled && !world_.isQuitRequested()) {
            // Measured ahead of the events, so that their positions are scaled by the density of
            // this round.
            measure();
            for (SDL_Event event; SDL_PollEvent(&event);) take(event);

            const auto now = SteadyClock::now();
            if (!away_) {
                world_.runFrame(std::min(std::chrono::duration<float>(now - last).count(), LONGEST_FRAME));
                // The world hears its first `resume` only after it has run one frame.
                if (std::exchange(first, false)) world_.resume();
                followFocus();
                renderer.render(world_);
                SDL_RenderPresent(sdl_);
            }
            // Also kept up to date while the game is away, so that the time spent minimized does
            // not count as one long frame on return.
            last = now;
            // Counting from the previous due time, not from now, keeps small delays from adding
            // up. At 60 frames a second the steps are about 16.7 ms. If a round was due at 100 ms
            // but began at 150, the next would be due at 116.7, which is raised to 150: it follows
            // without a sleep, and the lost frames are not made up. While away, ten rounds a
            // second are enough to notice the window's return.
            due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / (away_ ? 10 : world_.frameRate)), now);
            std::this_thread::sleep_until(due);
        }
        world_.quit();
    }

private:
    /// On a high-density display the window counts in points, each of several pixels.
    void measure() {
        int width = 0, height = 0, points = 0;
        SDL_GetRendererOutputSize(sdl_, &width, &height);
        SDL_GetWindowSize(window_, &points, nullptr);
        // A size of zero keeps the earlier values, so that the density is never zero or a division
        // by zero.
        if (width <= 0 || height <= 0 || points <= 0) return;
        world_.viewport.screen = {static_cast<float>(width), static_cast<float>(height)};
        // A window 800 points wide with an output of 1600 pixels has a density of 2, and a click
        // at point 100 lands on pixel 200.
        density_ = static_cast<float>(width) / static_cast<float>(points);
    }

    Vec2 pixel(int x, int y) const { return Vec2{static_cast<float>(x), static_cast<float>(y)} * density_; }

    void take(const SDL_Event& event) {
        using enum InputEvent::Kind;
        switch (event.type) {
            case SDL_QUIT: world_.requestQuit(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setAway(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) setAway(false);
                if (event.window.event == SDL_WINDOWEVENT_MAXIMIZED) setAway(false);
                break;
            // SDL reports a finger as the left button too.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                world_.post({event.button.state ? PRESS : RELEASE, pixel(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEMOTION: world_.post({MOVE, pixel(event.motion.x, event.motion.y)}); break;
            case SDL_MOUSEWHEEL:
                world_.post({.kind = WHEEL, .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const auto key = keyOf(event.key.keysym.sym)) {
                    world_.post({.kind = event.key.state ? KEY_DOWN : KEY_UP, .key = *key});
                }
                break;
            case SDL_TEXTINPUT: world_.post({.kind = TEXT, .text = event.text.text}); break;
            case SDL_TEXTEDITING: world_.post({.kind = COMPOSITION, .text = event.edit.text}); break;
            case SDL_TEXTEDITING_EXT:
                world_.post({.kind = COMPOSITION, .text = event.editExt.text});
                // SDL leaves this text to whoever receives the event, unlike the fixed buffers of
                // the two events above.
                SDL_free(event.editExt.text);
                break;
        }
    }

    // Restoring and maximizing may both be reported for one return. The early exit lets the mixer
    // and the world hear of each change once.
    void setAway(bool away) {
        if (away == away_) return;
        away_ = away;
        mixer_.suspend(away);
        away ? world_.pause() : world_.resume();
    }

    /// Opens the input method while a field has the focus, with its candidates beside that field.
    void followFocus() {
        const bool wanted = world_.focus && world_.focus->isRunning();
        if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
        if (!wanted) return;

        const Node& field = world_.focus->node();
        const Rect area = (world_.viewport.toPixels() * field.toWorld()).bounds(field.rect());
        // SDL is told only when the field has moved or changed its size on the screen.
        if (area == std::exchange(field_area_, area)) return;
        // The way back from `pixel`: SDL wants the rectangle in window points.
        const auto points = [&](float pixels) { return static_cast<int>(pixels / density_); };
        const SDL_Rect rect{points(area.x), points(area.y), points(area.width), points(area.height)};
        SDL_SetTextInputRect(&rect);
    }

    SDL_Window* window_;
    SDL_Renderer* sdl_;
    World& world_;
    Mixer& mixer_;
    float density_ = 1;
    bool away_ = false;
    Rect field_area_;
};

Window::Window(const char* title) : handles_(std::make_unique<Handles>()) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { signalled = 1; });

    // As large as the canvas, unless that would push the title bar off a small screen.
    constexpr int TITLE_BAR = 60;
    // On a screen with 700 usable points and a canvas taller than 640, the window becomes 640 high
    // and 426 wide.
    int height = static_cast<int>(CANVAS_SIZE.y);
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) height = std::min(height, usable.h - TITLE_BAR);
    handles_->window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 2 / 3,
                                            height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the renderer stays null as well, so the one check below covers both
    // failures.
    if (handles_->window) handles_->renderer.reset(SDL_CreateRenderer(handles_->window.get(), -1, 0));
    if (!handles_->renderer) fail("the window cannot be opened: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(handles_->window.get(), 200, 300);
}

Window::~Window() = default;

void Window::run(World& world, Font& font, Mixer& mixer) {
    Loop(*handles_, world, mixer).run(font);
}

void showDesktopMessage(const std::string& text, bool error) {
    const Uint32 kind = error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
    SDL_ShowSimpleMessageBox(kind, "Quib", text.c_str(), nullptr);
}

void showFatalError(const std::string& reason) {
    // Logged first, so that the reason is on record even if no box can be shown.
    writeLog(reason);
    // The reason is in English, and the desktop's own box may have no Japanese font.
    const bool japanese = desktopDevice().language == "Japanese";
    showDesktopMessage((japanese ? "Quibを終了します。\nQuib has to stop.\n\n" : "Quib has to stop.\n\n") + reason,
                       true);
}

}  // namespace quib
