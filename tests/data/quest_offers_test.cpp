#include <gtest/gtest.h>

#include "home/quests/quest_picker.h"
#include "support/game.h"

namespace quib {
namespace {

/// The hardest case: the hero owns everything and has won every one-time quest, and no chain has been started.
void exhaustQuests(GameData& gd) {
    using Para = QuestDataLib::Para;
    for (const int id : gd.lib_q.ids()) {
        if (const int item = gd.lib_q.get(id, Para::GETITEM); item > 0) gd.addItem(item, 99);
        if (QuestDataLib::guardsRoad(gd.lib_q.as<QuestDataLib::Type>(id, Para::TYPE))) gd.addQuestSuccessNum(id);
    }
}

/// A single selection may run out of tries by bad luck.
bool offersAnything(const QuestPicker& picker) {
    for (int selection = 0; selection < 10; ++selection) {
        if (picker.selectQuestData() > 0) return true;
    }
    return false;
}

TEST(QuestOffers, SomeQuestCanAppearAtEveryProgressInEveryPhaseLockedOrNot) {
    Game game{savedWith()};
    GameData& gd = game.data();
    exhaustQuests(gd);
    const QuestPicker picker(gd, game.random, [](int) { return false; });
    for (int bosses_beaten = 0; bosses_beaten <= 3; ++bosses_beaten) {
        gd.sd.kill_mao = bosses_beaten >= 1;
        gd.sd.kill_daimao = bosses_beaten >= 2;
        gd.sd.kill_velmo = bosses_beaten >= 3;
        for (const bool locked : {false, true}) {
            gd.sd.questSindoLock = locked;
            for (gd.sd.sindo = 0; gd.sd.sindo <= GameData::MAXSINDO; ++gd.sd.sindo) {
                EXPECT_TRUE(offersAnything(picker))
                    << gd.lib_q.path() << " offers nothing at progress " << gd.sd.sindo << " after " << bosses_beaten
                    << " bosses" << (locked ? ", locked" : "");
            }
        }
    }
    EXPECT_GT(picker.selectBonusQuest(), 0);
}

}  // namespace
}  // namespace quib
