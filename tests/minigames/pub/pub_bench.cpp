/*
 * Measures how often a sensible player wins in the pub, on the rules alone: no screen is opened
 * and no button pressed. PubWinRate takes a new hero through the matches until the run is cleared,
 * playMatch() plays each of them to its end, and the results gather in one tally for every ten
 * matches.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "minigames/pub/pub_battle.h"
#include "minigames/pub/pub_enemy_ai.h"
#include "minigames/pub/pub_player.h"
#include "minigames/pub/pub_strategy.h"

namespace quib {
namespace {

constexpr int BLOCK = 10;

// Doubles, so that the ratios below are not cut down to whole numbers.
struct Tally {
    double matches = 0;
    double wins = 0;
    double turns = 0;
};

void make(PubMatch& match, PubSide side, const PubMove& move, Random& random) {
    switch (move.kind) {
        case PubMove::Kind::PLAY: match.play(side, move.index); break;
        case PubMove::Kind::DISCARD: match.discard(side, move.index); break;
        case PubMove::Kind::LEVEL_UP: match.tableUpOK(side, random); break;
        case PubMove::Kind::DRAW: match.draw(side); break;
        case PubMove::Kind::PASS: break;
    }
}

// The enemy chooses after the hero's move has been made, and the battle follows both. The loop
// ends once decide() no longer asks for another turn, and anything but LOSE then counts as a win.
bool playMatch(PubMatch match, Random& random, Tally& tally) {
    for (PubSide side : PUB_SIDES) match.dealHand(side);
    do {
        match.startTurn();
        make(match, PubSide::BRAVE, chooseSensibleMove(match), random);
        make(match, PubSide::ENEMY, chooseEnemyMove(match, random), random);
        for (const PubBattleStep& step : PubBattle::makeBattle(match, random)) match.apply(step);
        ++tally.turns;
    } while (match.decide() == PubScene::GAME_TAP);
    const bool won = match.decide() != PubScene::LOSE;
    ++tally.matches;
    tally.wins += won;
    return won;
}

/// One iteration is a whole run by a new hero, who comes to every match in full health at the given percentage of its
/// level. The counters are the percentage of matches won, by the last match of each ten, and the turns in a match.
void PubWinRate(benchmark::State& state) {
    Game game{savedWith()};
    GameData& gd = game.data();
    PubRun run(gd, game.random);
    std::array<Tally, PubRun::MAXF / BLOCK> tallies;
    for (auto _ : state) {
        gd.sd.brave.at(gd.sd.braveActiveIndex) = GameData::makeNewBraveData(CharacterData::BRAVE);
        gd.ResetMiniGame();
        gd.sd.minic_tip = SaveData{}.minic_tip;
        run.makeGameData();
        while (!gd.sd.minic_clear) {
            const int f = gd.sd.minic_f;
            // Multiplied before it is divided: a default level of 1001 at 70 percent gives 700.
            setLevel(gd.sd, static_cast<int>(GameData::makeMiniGameDefaultLv(f) * state.range(0) / 100));
            const int stake = chooseSensibleBet(gd.sd.minic_tip);
            run.bet(stake);
            // A lost match is tried again under the same number, without the bet coming back.
            // Matches 1 to 10 go into block 0, match 11 into block 1.
            if (!playMatch(run.makeMatch(), game.random, tallies[(f - 1) / BLOCK])) continue;
            run.win(stake);
            while (gd.sd.minic_tip > TIPS_KEPT_FOR_BETS) run.buyCard();
        }
    }

    Tally all;
    for (std::size_t block = 0; block < tallies.size(); ++block) {
        const Tally& tally = tallies[block];
        state.counters[fmt::format("to{:03}", (block + 1) * BLOCK)] = std::round(100 * tally.wins / tally.matches);
        all.matches += tally.matches;
        all.turns += tally.turns;
    }
    state.counters["turns"] = all.turns / all.matches;
}
BENCHMARK(PubWinRate)->Arg(70)->Arg(100)->Arg(150)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quib
