/*
 * Measures the home screen under the load of a far advanced record: the cost of a frame with a
 * full board, the cost of catching up after a day away, and heap use over an hour of tapping. The
 * tapping benchmarks fill the board first and send their draw calls to a painter that only counts
 * them. Game time is simulated frame by frame, so an hour of play does not take an hour to run.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>

#include "engine/painter.h"
#include "home/home_game.h"
#include "home/quests/quest_ctr.h"

namespace quib {
namespace {

constexpr int CARDS = 60;
constexpr int FRAMES_A_TAP = 6;
constexpr double DAY = 24 * 3600;

/// Takes the draw calls and does nothing with them, so that only the game's own work is measured.
struct CountingPainter : Painter {
    double calls = 0;

    void clip(const Rect&) override {}
    void quad(const Affine&, const Quad&) override { ++calls; }
    void text(const Affine&, const TextRun&) override { ++calls; }
};

// Near the top of what a record can hold, so that most features of the home screen are active
// while it is measured.
void veteran(SaveData& sd) {
    unlockEverything(sd);
    setLevel(sd, 2'000'000);
    sd.brave[0]->braveImgStep = 4;
    sd.sindo = 250;
    sd.home_orb.fill(ORB_MAX);
    sd.tap_lucky_unlock.fill(true);
}

void fillBoard(benchmark::State& state, Game& game) {
    game.away(DAY).frames(1);
    // Stops the benchmark rather than reporting figures for a board with fewer cards.
    if (game.data().sd.questNum != CARDS) state.SkipWithError("the board did not fill up");
}

/// One drawn frame of ten taps a second on the hero.
void tapFrame(Game& game, int frame, Painter& painter) {
    const Vec2 hero = game.world().viewport.toPixels()({});
    // Out of every six frames, the finger is down for two and up for four. The canvas origin,
    // where the hero stands, is converted to pixels because input events use them.
    if (frame % FRAMES_A_TAP == 0) game.world().post({InputEvent::Kind::PRESS, hero});
    if (frame % FRAMES_A_TAP == 2) game.world().post({InputEvent::Kind::RELEASE, hero});
    game.frames(1).world().draw(painter);
}

double threadMilliseconds() {
    timespec time{};
    // CPU time of this thread leaves out waiting and the work of other processes, which would
    // distort the slowest frames.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void homeFrameWithAFullBoard(benchmark::State& state) {
    HomeGame game{veteran};
    fillBoard(state, game);
    CountingPainter painter;
    std::vector<double> times;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        tapFrame(game, static_cast<int>(times.size()), painter);
        times.push_back(threadMilliseconds() - start);
    }
    // A skipped run records no frames, and the index and the division below need at least one.
    if (times.empty()) return;
    std::ranges::sort(times);
    // With 6000 sorted times this is index 5940, so about one frame in a hundred was slower.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["draw_calls"] = painter.calls / static_cast<double>(times.size());
}
BENCHMARK(homeFrameWithAFullBoard)->Iterations(6000)->Unit(benchmark::kMillisecond);

/// The frame after a day away, with its save.
void homeCatchUpAFullBoard(benchmark::State& state) {
    HomeGame game{veteran};
    for (auto _ : state) {
        // Emptying the board and moving the clock stay outside the timing, which covers only the
        // one frame that refills it.
        state.PauseTiming();
        QuestCtr::find().removeAllQuests();
        game.seconds(1).away(DAY);
        state.ResumeTiming();
        game.frames(1);
    }
    state.counters["cards"] = game.sd().questNum;
}
BENCHMARK(homeCatchUpAFullBoard)->Iterations(50)->Unit(benchmark::kMillisecond);

void homeMemoryOverAnHourOfTapping(benchmark::State& state) {
    constexpr int MINUTE = 60 * 60;
    HomeGame game{veteran};
    fillBoard(state, game);
    CountingPainter painter;
    const auto heapAfter = [&](int minutes) {
        // A minute is 3600 frames, a multiple of the six-frame tap, so the rhythm carries on
        // although the count restarts at 0 with each call.
        for (int frame = 0; frame < minutes * MINUTE; ++frame) tapFrame(game, frame, painter);
        // What the stand-in loudspeaker has written down is not the game's.
        game.audio.effects.clear();
        // glibc reports the bytes in use, here turned into kilobytes.
        return static_cast<double>(mallinfo2().uordblks) / 1024;
    };
    for (auto _ : state) {
        state.counters["heap_kb_at_1_min"] = heapAfter(1);
        // The calls add up: 1 + 29 + 30 minutes make the hour, and a steady heap would show
        // similar figures at all three marks.
        state.counters["heap_kb_at_30_min"] = heapAfter(29);
        state.counters["heap_kb_at_60_min"] = heapAfter(30);
    }
}
// One iteration already plays the whole hour, and a second would continue on the same game and
// overwrite the counters.
BENCHMARK(homeMemoryOverAnHourOfTapping)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quib
