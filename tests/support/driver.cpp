/*
 * Owns one run of the game at a time and turns a person's actions into input events and frames.
 * start() builds the host, then the world on the host's services, and kill() takes them down in
 * reverse; quit() and restart() are built on these two. Taps, drags, texts and keys are posted to
 * the world and take effect as frames() runs it. The clock, the random generator, the setup and
 * the data folder belong to the driver itself, so they carry over from one run to the next.
 */
#include "support/driver.h"

#include <fmt/format.h>

#include "app/host.h"
#include "app/templates.h"
#include "engine/error.h"
#include "engine/kept_file.h"
#include "engine/platform/offscreen.h"

namespace quib {
namespace {

/// How long, in real time, the frames wait for a request's answer. A healthy server thus answers in the next frame.
constexpr double PATIENCE_SECONDS = 2;
constexpr int DRAG_FRAMES = 10;

// A null peer in the setup keeps the host's own. A service added to Services has to be passed on
// here as well.
Services withPeers(const Services& own, const DriverSetup& setup) {
    return {.clock = own.clock,
            .random = own.random,
            .audio = own.audio,
            .http = setup.http ? *setup.http : own.http,
            .prefs = own.prefs,
            .font = own.font,
            .device = own.device,
            .adverts = setup.adverts ? *setup.adverts : own.adverts,
            .native = setup.native ? *setup.native : own.native,
            .folders = own.folders,
            .localRanking = own.localRanking};
}

}  // namespace

Driver::Driver(DriverSetup setup)
    : clock(setup.now), random({}, setup.seed), device(setup.device), setup_(std::move(setup)) {
    // The folder is held by temp_, so it survives restart() and is removed with the driver.
    if (dataDir().empty()) setup_.options.dataDir = (temp_ = std::make_unique<TempFolder>())->path();
    try {
        start();
    } catch (...) {
        // A constructor that throws gets no destructor call, and the log would keep a callback to
        // a driver that is gone.
        kill();
        throw;
    }
}

Driver::~Driver() {
    kill();
}

World& Driver::world() {
    if (!world_) fail("the game is not running");
    return *world_;
}

// Expects no run to be under way: host_ is replaced before world_, and a live world would lose its
// services. The log is redirected first, to catch what the host and the world write while they are
// built. boot comes before the first frame, so that frame already has its scene.
Driver& Driver::start() {
    redirectLog([this](const std::string& line) { log.push_back(line); });
    KeptFile::forgetKeptPaths();
    host_ = std::make_unique<Host>(setup_.options, clock);
    world_ = std::make_unique<World>(withPeers(host_->services(random, audio, device), setup_));
    settings = host_->settings();
    addTemplates(world_->resources);
    if (setup_.boot) setup_.boot(*world_);
    frames(1);
    world_->resume();
    return *this;
}

void Driver::quit() {
    world().quit();
    kill();
}

// The raster uses the host's font and the world its services, so the host goes last. Resetting an
// empty pointer does nothing, so this also clears a half-built run and may be called twice.
void Driver::kill() {
    offscreen_.reset();
    world_.reset();
    host_.reset();
    redirectLog({});
}

Driver& Driver::restart() {
    quit();
    return start();
}

Driver& Driver::frames(int count) {
    // A quit request ends the loop early, so fewer frames than asked for may run.
    for (int i = 0; i < count && !world().isQuitRequested(); ++i) {
        settle();
        clock.advance(FRAME_TIME);
        world_->runFrame(FRAME_TIME);
        if (afterFrame) afterFrame();
    }
    return *this;
}

void Driver::settle() {
    host_->http().settle(PATIENCE_SECONDS);
}

Driver& Driver::until(const std::function<bool()>& condition, float limit_seconds) {
    // The limit is counted in frames of game time, so 30 s is about 1800 of them. The condition is
    // tested before each frame and once more after the last. After a quit request frames(1) does
    // nothing, but the count still falls, so the wait ends in the failure below.
    for (int left = static_cast<int>(limit_seconds / FRAME_TIME); !condition(); --left) {
        if (left == 0) {
            const Look seen = look();
            std::vector<std::string> buttons;
            for (const auto& button : seen.buttons) buttons.push_back(button.name);
            fail("still waiting after {} s; the screen says [{}] and offers [{}]", limit_seconds,
                 fmt::join(seen.texts, " | "), fmt::join(buttons, ", "));
        }
        frames(1);
    }
    return *this;
}

void Driver::pointer(InputEvent::Kind kind, Vec2 point) {
    // The point is given for a default viewport. It goes to canvas space there and then to the
    // pixels of the world's own viewport, so the same point hits the same spot at another window
    // size.
    world().post({kind, world().viewport.toPixels()(Viewport{}.toCanvas()(point))});
    frames(1);
}

Driver& Driver::tap(Vec2 point) {
    pointer(InputEvent::Kind::PRESS, point);
    pointer(InputEvent::Kind::RELEASE, point);
    return *this;
}

Driver& Driver::press(const std::string& button, float limit_seconds) {
    frames(hesitation);
    std::optional<Vec2> point;
    try {
        // The condition stores the point it finds, so point is set once until returns. No frame
        // runs between that and the tap, so the button cannot move away.
        until([&] { return (point = findButton(world(), button)).has_value(); }, limit_seconds);
    } catch (const std::exception& error) {
        fail("cannot press {}: {}", button, error.what());
    }
    return tap(*point);
}

Driver& Driver::drag(Vec2 from, Vec2 to) {
    pointer(InputEvent::Kind::PRESS, from);
    // Starting at 1 makes the last move land on the end point: from x 0 to 100 the moves are at
    // 10, 20 and so on to 100.
    for (int i = 1; i <= DRAG_FRAMES; ++i) {
        pointer(InputEvent::Kind::MOVE, mix(from, to, static_cast<float>(i) / DRAG_FRAMES));
    }
    pointer(InputEvent::Kind::RELEASE, to);
    return *this;
}

Driver& Driver::type(const std::string& text) {
    world().post({.kind = InputEvent::Kind::TEXT, .text = text});
    return frames(1);
}

Driver& Driver::key(Key key) {
    world().post({.kind = InputEvent::Kind::KEY_DOWN, .key = key});
    frames(1);
    // No frame follows, so the release waits for the next one that is run.
    world().post({.kind = InputEvent::Kind::KEY_UP, .key = key});
    return *this;
}

Driver& Driver::away(double seconds) {
    // No frame runs while paused: the game meets the whole absence as one jump of the clock.
    world().pause();
    clock.advance(seconds);
    world().resume();
    return *this;
}

Offscreen& Driver::draw() {
    World& running = world();
    // Made at the first drawing of a run and kept until kill(), so runs that are not drawn do
    // without it.
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(host_->font());
    offscreen_->render(running);
    return *offscreen_;
}

Driver& Driver::shot(const std::string& file) {
    // Twice, so that a text that has moved since the last shot settles on a sharp raster.
    draw();
    draw().savePng(file);
    return *this;
}

}  // namespace quib
