/*
 * Times saving and loading of a late-game record. lateGame fills the brave box, starts the
 * mini-games and saves once, then in each iteration changes the level and calls the operation it
 * got as a member pointer. Both benchmarks at the end share this body and the repetition settings
 * of reportMedian.
 */
#include <benchmark/benchmark.h>

#include "state/json.h"
#include "state/state_game.h"

namespace quib {
namespace {

void fillBox(GameData& gd) {
    while (std::ssize(gd.sd.brave) < GameData::BRAVE_BOX_MAX) gd.addBrave(gd.makeNewBraveData(CharacterData::BRAVE2));
    for (int index = 0; index < GameData::BRAVE_BOX_MAX; ++index) {
        gd.sd.braveActiveIndex = index;
        gd.setDefaultLvMiniGame(100);
        for (int item = 2; item < 32; ++item) gd.addItem(item, 3);
    }
}

void startMiniGames(GameData& gd) {
    SaveData& sd = gd.sd;
    sd.minib_data = std::make_shared<MiniBattleSaveData>();
    sd.minib_data->monsterF.fill(23);
    sd.minib_data->monsterD.fill({{std::vector(3, TowerTe::GUARD), std::vector(8, TowerTe::MAGIC)}});

    sd.minic_data = std::make_shared<MiniCardSaveData>();
    sd.minic_data->enemyDeck = Slots(MINIGAME_FLOORS, std::vector(50, 23));
    // Ids run from 11 to 44 and start over: card 33 gives 44, card 34 gives 11 again.
    for (int card = 0; card < 600; ++card) gd.addMiniCardCard(11 + card % 34);

    constexpr int SIDE = 21;
    sd.minid_data = std::make_shared<MiniDungeonSaveData>();
    MiniDungeonSaveData& floor = *sd.minid_data;
    floor.map = floor.map_poison = floor.map_enemy = floor.map_object = MyWork::Grid(SIDE, std::vector(SIDE, 1));
    for (int i = 0; i < 15; ++i) floor.enemys.push_back(std::make_shared<CharacterData>());
    for (int i = 0; i < SaveData::Length::PARTY; ++i) sd.minid_party.push_back(std::make_shared<CharacterData>());
}

/// Runs an operation on a late game: a full box and all three mini-games under way.
void lateGame(benchmark::State& state, void (GameData::*operation)()) {
    StateGame game;
    GameData& gd = game.gd();
    fillBox(gd);
    startMiniGames(gd);
    // Gives load a record of this late state to read from its first iteration on.
    gd.save();
    for (auto _ : state) {
        // A change near the start of the text alters every cipher block after it, as play does.
        gd.addLv(1);
        (gd.*operation)();
    }
    // Looked at once after the loop, so that a failed read marks the run as an error instead of
    // passing as a timing.
    if (GameData::LOAD_ERROR) state.SkipWithError("the record could not be read back");
    state.counters["json_bytes"] = static_cast<double>(Json::JsonMapper::ToJson(gd.sd).size());
}

// The fixed counts make 300 timed calls per benchmark, 15 repetitions of 20.
void reportMedian(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(15)->ReportAggregatesOnly();
}

BENCHMARK_CAPTURE(lateGame, save, &GameData::save)->Apply(reportMedian);
BENCHMARK_CAPTURE(lateGame, load, &GameData::load)->Apply(reportMedian);

}  // namespace
}  // namespace quib
