#include <benchmark/benchmark.h>

#include "battle/battle_player.h"

namespace quib::Battle {
namespace {

constexpr int FIGHTS = 200;
/// Whoever meets the later bosses has beaten the demon lord with an earlier hero, who comes to help.
constexpr int VETERAN_LEVEL = 220'000;

/// The percentage of seeded fights won by fresh heroes of the level that suits the boss.
double winRate(Game& game, Mode mode, Tactics tactics, bool equipped) {
    const EnemyDataLib enemies;
    SaveData sd;
    sd.brave = {GameData::makeNewBraveData(CharacterData::BRAVE)};
    if (equipped) gatherItems(sd, mode);
    const auto items = sd.brave.front()->items;

    int wins = 0;
    for (int seed = 1; seed <= FIGHTS; ++seed) {
        sd.brave.clear();
        addVeteran(sd, suitedLevel(mode)).items = items;
        addVeteran(sd, VETERAN_LEVEL);
        SeededRandom random(seed);
        Field field(mode, game.data().lib_item, enemies, random);
        field.makeCharacter(sd);
        wins += fight(field, tactics) == Win::WIN;
    }
    return 100.0 * wins / FIGHTS;
}

void BossWinRates(benchmark::State& state, Mode mode) {
    Game game{savedWith()};
    for (auto _ : state) {
        state.counters["bare_attacker_%"] = winRate(game, mode, Tactics::ATTACK_ONLY, false);
        state.counters["equipped_attacker_%"] = winRate(game, mode, Tactics::ATTACK_ONLY, true);
        state.counters["equipped_sensible_%"] = winRate(game, mode, Tactics::SENSIBLE, true);
    }
}
BENCHMARK_CAPTURE(BossWinRates, mao, Mode::MAO)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BossWinRates, daimao, Mode::DAIMAO)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BossWinRates, velmo, Mode::VELMO)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Takes the draw calls in place of a graphics card.
struct DrawCounter : Painter {
    void clip(const Rect&) override {}
    void quad(const Affine&, const Quad&) override { ++calls; }
    void text(const Affine&, const TextRun&) override { ++calls; }

    int calls = 0;
};

/// One frame of a defeat scene with a party of five, updated and drawn, while the rocks rise and the blasts are
/// thickest.
void BossDefeatFrame(benchmark::State& state, Mode mode) {
    Game game{savedWith([&](SaveData& sd) {
        unlockEverything(sd);
        setLevel(sd, 10 * suitedLevel(mode));
        for (int veteran = 0; veteran < 4; ++veteran) addVeteran(sd, 30 * suitedLevel(mode));
    })};
    openBattle(game, mode);
    BattlePlayer player(game, Tactics::ATTACK_ONLY);
    if (!player.playUntil([&] { return player.battle()->scene() == Scene::DISAPPEAR; })) {
        return state.SkipWithError("the boss was not beaten");
    }
    game.seconds(1.5f);

    DrawCounter painter;
    for (auto _ : state) game.frames(1).world().draw(painter);
    state.counters["draw_calls"] = benchmark::Counter(painter.calls, benchmark::Counter::kAvgIterations);
}
constexpr int ROCK_FRAMES = 140;
BENCHMARK_CAPTURE(BossDefeatFrame, daimao, Mode::DAIMAO)->Iterations(ROCK_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BossDefeatFrame, velmo, Mode::VELMO)->Iterations(ROCK_FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quib::Battle
