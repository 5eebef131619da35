#pragma once

#include <limits>

#include "engine/error.h"
#include "support/game.h"

namespace quib {

/// When a player goes home. The pub counts its matches as floors.
struct VisitLimits {
    int floors = MINIGAME_FLOORS;
    /// Of the virtual clock.
    double seconds = std::numeric_limits<double>::infinity();
};

/// How a visit to a mini-game went.
struct Visit {
    int floorsWon = 0;
    bool lost = false;
    double seconds = 0;
};

/// Plays a mini-game through taps, as a sensible person would. It reads the game's state and never writes it.
template <class Screen>
class MiniGamePlayer {
public:
    using Scene = typename Screen::Scene;

    explicit MiniGamePlayer(Game& game) : game_(game) {}
    virtual ~MiniGamePlayer() = default;

    /// The mini-game's screen, which must be open or about to open.
    Screen& screen() {
        Screen* found = nullptr;
        game_.until([&] {
            game_.root().template forEach<Screen>([&](Screen& each) { found = &each; });
            return found != nullptr;
        });
        return *found;
    }

    /// Plays until a loss, the clear or a limit ends the visit, and the home screen is back.
    Visit play(const VisitLimits& limits = {}) {
        const Ref<Screen> open = screen();
        const GameScene here = game_.scene();
        const int done_before = floorsDone();
        const DateTime arrival = game_.clock.now();
        Visit visit;
        while (open) {
            visit.floorsWon = floorsDone() - done_before;
            visit.lost |= hasLost(*open);
            visit.seconds = game_.clock.now().secondsSince(arrival);
            if (visit.seconds > PATIENCE * (visit.floorsWon + 1)) failStuck(*open);
            step(*open, visit.floorsWon >= limits.floors || visit.seconds >= limits.seconds);
        }
        game_.until([&] { return game_.scene() != here; });
        return visit;
    }

    /// Taps the help and the texts away until the condition holds.
    void readUntil(const std::function<bool()>& condition) {
        const Ref<Screen> open = screen();
        const DateTime start = game_.clock.now();
        while (!condition()) {
            if (!open) fail("the mini-game has closed");
            if (game_.clock.now().secondsSince(start) > PATIENCE) failStuck(*open);
            read(*open, 0);
        }
    }
    void readUntil(Scene scene) {
        const Ref<Screen> open = screen();
        readUntil([&] { return open && open->isIn(scene); });
    }

protected:
    /// Over the whole run.
    virtual int floorsDone() = 0;
    virtual bool hasLost(const Screen& open) = 0;
    /// Makes the choice that the screen offers. False when it offers none.
    virtual bool choose(const Screen& open, bool leaving) = 0;

    /// Makes a choice, or reads on.
    void step(const Screen& open, bool leaving) {
        if (!choose(open, leaving)) read(open, FRAMES_BETWEEN_TAPS);
    }
    /// A button with a number or an enum bound to it.
    void press(const std::string& handler, auto value) {
        game_.press(handler + ":" + std::to_string(static_cast<int>(value)));
    }

    /// A person's pace.
    static constexpr int FRAMES_BETWEEN_TAPS = 6;

    Game& game_;

private:
    /// Where no mini-game has a button.
    static constexpr Vec2 EMPTY_SPOT{320, 300};
    /// No floor takes this many virtual seconds, unless the screen is stuck.
    static constexpr double PATIENCE = 3600;

    void read(const Screen& open, int pause_frames) {
        if (open.isIn(Scene::HELP)) {
            if (game_.frames(1).offers("button_end")) game_.press("button_end");
        } else if (open.isIn(Scene::END)) {
            // A tap could go through to the home screen.
            game_.frames(1);
        } else {
            game_.tap(EMPTY_SPOT).frames(pause_frames);
        }
    }

    [[noreturn]] static void failStuck(const Screen& open) {
        fail("the mini-game is stuck in scene {}", static_cast<int>(open.scene()));
    }
};

}  // namespace quib
