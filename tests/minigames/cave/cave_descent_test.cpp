/*
 * Plays whole runs through the rule classes, without a screen, and checks that the danger stays
 * within bounds. For each floor, descend sets the level, lets the field skills act, repeats
 * takeStep until the stairs are taken and then captures the floor, which moves the run on.
 * cave_tactics chooses the steps and commands. The counts go through tally_, which must point at
 * the block's tally before takeStep or fight runs.
 */
#include "minigames/cave/cave_field.h"
#include "minigames/cave/cave_fixture.h"
#include "minigames/cave/cave_tactics.h"
#include "state/cave_party.h"

namespace quib {
namespace {

/// Whole runs by the rules alone, with a sensible player who is at each floor's own level.
class CaveDescent : public CaveRules {
protected:
    struct Tally {
        int battles = 0;
        int turns = 0;
        int defeats = 0;
    };

    /// Returns a tally for each block of ten floors.
    void descend(bool shuffled, std::array<Tally, CAVE_THEMES>& tallies) {
        gd.ResetMiniGame();
        sd.newplayNum = shuffled;
        sd.minid_onigiri = 0;
        run.enter();
        while (!sd.minid_clear) {
            tally_ = &tallies.at(sd.minid_floor10Index);
            levelUp();
            field_.makeEventFieldSkill();
            // The limit turns an endless walk into a failure. ASSERT leaves just this method, so
            // the caller needs ASSERT_NO_FATAL_FAILURE to stop as well.
            for (int steps = 0; !takeStep(); ++steps) ASSERT_LT(steps, 5000) << "floor " << sd.minid_f;
            field_.captureFloor();
        }
    }

private:
    /// Everybody keeps their share of HP, as they would after some rest at home.
    void levelUp() {
        // Taken before the new level is set, because the maximum that the share is measured
        // against changes with it.
        std::vector<int> percents;
        for (const auto& member : sd.minid_party) percents.push_back(member->getHp() * 100 / member->getHpMax());
        setLevel(sd, GameData::makeMiniGameDefaultLv(sd.minid_f));
        CaveParty::enableLvToParaParty(run.tables.lib_m, gd.getLv(), sd.minid_party);
        for (int member = 0; member < run.party.size(); ++member) {
            run.party[member].setPara(Para::HP, percents[member] > 0);
            run.party[member].recoverHpPer(percents[member]);
        }
    }

    /// True when it went down the stairs.
    bool takeStep() {
        // Counted here and not in fight, so that a fall through poison counts as well as a lost
        // battle.
        if (run.party.hero().isDead()) {
            ++tally_->defeats;
            run.party.recoverParty(100);
        }
        if (cave_tactics::wantsRiceBall(run)) field_.eatOnigiri();
        const auto direction = cave_tactics::chooseStep(run);
        // chooseStep leads only onto floor without blocks, so what stops the hero here is a
        // monster. The hero stays put, and the next call chooses again.
        if (!run.floor().main_checkWalk(direction)) {
            fight(CaveBattle(run, run.floor().ahead(direction)));
            return false;
        }
        for (const CaveEvent& event : field_.walk(direction).events) {
            // An event takes effect when it is applied, so a refusal drops the question and all
            // that follows it.
            if (!event.button_text1.empty() && !cave_tactics::acceptsQuestion(run)) break;
            if (event.nextFloor) return true;
            run.apply(event);
        }
        return false;
    }

    void fight(CaveBattle battle) {
        ++tally_->battles;
        auto next = CaveBattleScene::COMMAND;
        for (; next == CaveBattleScene::COMMAND; ++tally_->turns) {
            next = CaveTurn::makeBattle(battle, cave_tactics::chooseCommand(battle)).back().nextBattleScene;
        }
        if (next == CaveBattleScene::LOSE) {
            battle.battle_loseAndEscapeTask();
            return;
        }
        CaveBattle::Lines lines = battle.win();
        if (!battle.rollRecruit(lines)) return;
        const int id = battle.battle_enemyD.ID;
        // Needed when the party is full. The slot is freed before the second isAddParty, so with
        // nobody weaker the newcomer is left behind.
        const auto replaced = cave_tactics::chooseReplaced(run, id);
        if (!run.party.isAddParty() && replaced) run.party.removeParty(*replaced);
        if (run.party.isAddParty()) run.party.addParty(id);
    }

    CaveField field_{run};
    Tally* tally_ = nullptr;
};

TEST_F(CaveDescent, EveryFloorCanBeFinishedAndASensiblePlayerUsuallyWins) {
    constexpr int RUNS = 8;
    for (const bool shuffled : {false, true}) {
        std::array<Tally, CAVE_THEMES> tallies;
        for (int i = 0; i < RUNS; ++i) ASSERT_NO_FATAL_FAILURE(descend(shuffled, tallies));

        int defeats = 0;
        for (int block = 0; block < CAVE_THEMES; ++block) {
            SCOPED_TRACE(testing::Message() << "block " << block + 1 << (shuffled ? " of a shuffled run" : ""));
            // For 100 battles in a block, at most 9 defeats pass in an ordered run and 33 in a
            // shuffled one. A block without battles fails.
            const Tally& tally = tallies[block];
            // A later run may start in the depths, with the hero alone.
            EXPECT_LT(tally.defeats * (shuffled ? 3 : 10), tally.battles);
            EXPECT_LT(tally.turns, tally.battles * 5) << "battles drag on";
            defeats += tally.defeats;
        }
        EXPECT_GT(defeats, RUNS) << "the cave holds no danger";
    }
}

}  // namespace
}  // namespace quib
