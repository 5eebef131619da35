/*
 * Measures how often a hero wins the tower's floors, once with a `SignReader` choosing the signs
 * and once with random ones. Each iteration draws a fresh run and fights its floors in order, and
 * a loss does not end the climb. The wins are summed over the iterations and turned into
 * percentages at the end.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "minigames/tower/hand_signs.h"
#include "minigames/tower/sign_reader.h"
#include "minigames/tower/tower_fight.h"
#include "minigames/tower/tower_run.h"
#include "state/game_data.h"
#include "support/driver.h"

namespace quib {
namespace {

// Serves both as the number of blocks and as the floors in each. Floor 37 falls in block (37 - 1)
// / 10 = 3.
constexpr int BLOCKS = 10;

/// Fights with a new hero of the floor's own level, in full health. Without a reader it throws signs at random.
bool winsFloor(const MiniBattleDataLib& table, const BraveDataLib& types, const MiniBattleSaveData& run, int f,
               SignReader* reader) {
    Random& random = world().random;
    const auto hero = GameData::makeNewBraveData(CharacterData::BRAVE)->cData;
    hero->setPara(CharacterData::Para::LV, GameData::makeMiniGameDefaultLv(f));
    TowerFight fight(table, types, run, run.monsterF[f - 1], f, hero, random);
    hero->recoverHpPer(100);
    if (reader) reader->beginFight(fight.enemyID);
    while (true) {
        const TowerTe sign = reader ? reader->choose() : PLAIN_SIGNS.at(random.below(3));
        const auto steps = fight.battletaskMake(fight.isSpecialReady() ? fight.special() : sign);
        // The first step carries the monster's sign. It is recorded only after `choose` has run,
        // so the reader cannot know the sign it is guessing.
        if (reader) reader->saw(steps.front().te);
        if (steps.back().nextScene != TowerScene::COMMAND) return !hero->isDead();
    }
}

/// The percentage of floors won at the first try, by block of ten and for each block's boss.
void TowerWinRate(benchmark::State& state, bool learns) {
    Driver game;
    const MiniBattleDataLib table(TOWER_TABLE);
    const BraveDataLib types;
    std::array<int, BLOCKS> floors_won{};
    std::array<int, BLOCKS> bosses_won{};
    for (auto _ : state) {
        SaveData sd;
        prepareTowerRun(sd, table, game.random);
        // Made outside the floor loop, so what it learns of a monster helps on later floors, but
        // not in the next iteration.
        SignReader reader;
        for (int f = 1; f <= MINIGAME_FLOORS; ++f) {
            if (!winsFloor(table, types, *sd.minib_data, f, learns ? &reader : nullptr)) continue;
            ++floors_won.at((f - 1) / BLOCKS);
            if (f % BLOCKS == 0) ++bosses_won.at((f - 1) / BLOCKS);
        }
    }
    for (int block = 0; block < BLOCKS; ++block) {
        const int top = (block + 1) * BLOCKS;
        // A block has ten floors per iteration, so each win is worth 10 points, and the counter
        // flag divides by the iterations: 4000 wins in 500 give 80. A boss comes once per block
        // and is worth 100.
        state.counters[fmt::format("to{:03}", top)] = {floors_won[block] * 10.0, benchmark::Counter::kAvgIterations};
        state.counters[fmt::format("boss{:03}", top)] = {bosses_won[block] * 100.0, benchmark::Counter::kAvgIterations};
    }
}
BENCHMARK_CAPTURE(TowerWinRate, learning, true)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TowerWinRate, guessing, false)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quib
