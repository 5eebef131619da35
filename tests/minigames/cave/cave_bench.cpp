#include <benchmark/benchmark.h>

#include "minigames/cave/cave_generator.h"
#include "minigames/cave/cave_player.h"
#include "minigames/cave/cave_setup.h"

namespace quib {
namespace {

/// A whole frame of the game in which the hero steps across a wide swamp, so that every new cell has two tiles.
void CaveStepWithScroll(benchmark::State& state) {
    CaveSketch sketch{.rows = std::vector<std::string>(25, std::string(25, '~')), .floor = 85, .theme = 9};
    sketch.rows[12][12] = '@';
    Game game{savedWith([&](SaveData& sd) {
        sketch.applyTo(sd);
        sd.minid_gimmick_poson_per = 100;
    })};
    CavePlayer(game.open(GameScene::MINIDUNGEON)).playUntil([] { return true; });

    bool down = false;
    for (auto _ : state) game.key((down = !down) ? Key::DOWN : Key::UP);
}
BENCHMARK(CaveStepWithScroll)->Unit(benchmark::kMillisecond);

/// The last floor at its largest, with swamps and a statue, before its save.
void CaveGenerateLargestFloor(benchmark::State& state) {
    constexpr int RED_SEA = 9;
    constexpr int LARGEST_GROWTH = 11;
    Game game{savedWith()};
    ScriptedRandom random;
    CaveRun run(game.data(), random);
    run.enter();
    for (auto _ : state) {
        random.rolls = {LARGEST_GROWTH};
        state.counters["side"] = CaveGenerator(run, MINIGAME_FLOORS, RED_SEA).generate().floor->mapW;
    }
}
BENCHMARK(CaveGenerateLargestFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quib
