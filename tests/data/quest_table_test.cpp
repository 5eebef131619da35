/*
 * Checks that the quest table can carry the player along the whole road. The tests cover the
 * titles, the progress that quests pay, the bosses that guard fixed points, the supply of quests
 * in each land and phase, the chains of required quests and the items given as rewards. Progress
 * is one running number over all lands, 100 to a land. The reward test also reads the item table,
 * because the two must agree in both directions.
 */
#include <algorithm>
#include <set>

#include "data/table_check.h"
#include "data/word_cuts.h"
#include "state/game_data.h"
#include "state/tables.h"

namespace quib {
namespace {

using Para = QuestDataLib::Para;
using Type = QuestDataLib::Type;
using Type2 = QuestDataLib::Type2;
using When = QuestDataLib::When;

// Gives every test a fresh table and typed access to its columns. The table must be declared
// before the check that is built from it.
class QuestTable : public Data {
protected:
    Type type(int id) const { return quests.as<Type>(id, Para::TYPE); }
    Type2 type2(int id) const { return quests.as<Type2>(id, Para::TYPE2); }
    When when(int id) const { return quests.as<When>(id, Para::WHEN); }
    bool guardsABossPoint(int id) const {
        return type(id) == Type::BOSS || type(id) == Type::KING || type(id) == Type::MAO;
    }

    const QuestDataLib quests;
    const TableCheck check{quests};
};

TEST_F(QuestTable, TitlesFitTheCard) {
    for (int id : quests.ids()) {
        const std::string& english = quests.text(id, Para::NAMEEN);
        check.expect(MyWork::lengthB(quests.text(id, Para::NAME)) <= 24, id, Para::NAME, "is too long");
        // The English title is cut into pieces of 11 characters, so the number of pieces is the
        // number of lines.
        check.expect(MyWork::splitNum(english, 11).size() <= 3, id, Para::NAMEEN, "takes over three lines");
        check.expect(cutsBetweenWords(english, 11), id, Para::NAMEEN, "is cut inside a word");
    }
}

TEST_F(QuestTable, NoQuestPaysProgressThatWouldStallTheRoad) {
    for (int id : quests.ids()) {
        check.expectWithin(id, Para::ID, 1, 499);
        // The goddess deals bonus cards through the lock, and the lock holds back no item quest.
        const bool may_pay = type2(id) != Type2::BONUS && type(id) != Type::ITEM && when(id) <= When::BEFORE_MAO;
        check.expectWithin(id, Para::GETSINDO, 0, may_pay ? 9 : 0);
    }
}

TEST_F(QuestTable, EveryBossPointHasOneBossThatAppearsOnlyThere) {
    std::set<int> points;
    for (int id : quests.ids()) {
        if (!guardsABossPoint(id)) continue;
        const int start = quests.get(id, Para::STARTAREA);
        // Turns land and start into the running number: land 3 with start 50 gives 2 * 100 + 50 =
        // 250.
        const int point = (quests.get(id, Para::AREA) - 1) * 100 + start;
        check.expectWithin(id, Para::AREA, 1, 5);
        // Start and end must be equal, so that the boss appears at a single point.
        check.expectWithin(id, Para::ENDAREA, start, start);
        check.expectWithin(id, Para::APPEARPROBABILITY, 1, 100);
        check.expect(when(id) <= When::BEFORE_MAO, id, Para::WHEN, "keeps the boss away");
        // Each of these columns could add a condition or another place, so a boss must leave them
        // at 0.
        for (Para column : {Para::ALLAREA, Para::MULTIPLE, Para::QUESTID1, Para::QUESTID2, Para::BRAVEID}) {
            check.expectWithin(id, column, 0, 0);
        }
        check.expect(point <= GameData::MAXSINDO && GameData::isQuestSindoIsBoss(point), id, Para::STARTAREA,
                     "is no boss point");
        check.expect(points.insert(point).second, id, Para::STARTAREA, "has a boss already");
        // The last point is tested first, so it belongs to MAO even if it is a multiple of 100. Of
        // the others, 200 needs a KING and 250 a BOSS.
        const Type wanted = point == GameData::MAXSINDO ? Type::MAO : point % 100 == 0 ? Type::KING : Type::BOSS;
        check.expect(type(id) == wanted, id, Para::TYPE, "is the wrong kind of boss for its point");
    }
    // As no point is counted twice, this demands exactly as many guarded points as the save data
    // has room for.
    EXPECT_EQ(std::ssize(points), SaveData::QUESTBOSSKILL_NUM);
}

TEST_F(QuestTable, EveryLandAndEveryLaterPhaseHasItsOwnQuests) {
    for (int area = 1; area <= 5; ++area) {
        // Adds the land to every failure message below, which would otherwise not say where a
        // quest is missing.
        SCOPED_TRACE("land " + std::to_string(area));
        std::set<Type> types;
        std::set<Type2> looks;
        int count = 0;
        for (int id : quests.ids()) {
            if (quests.get(id, Para::AREA) != area) continue;
            types.insert(type(id));
            looks.insert(type2(id));
            ++count;
        }
        EXPECT_GE(count, 25);
        for (Type wanted : {Type::PROGRESS, Type::LEVEL, Type::ITEM}) EXPECT_TRUE(types.contains(wanted));
        for (Type2 wanted : {Type2::NORMAL, Type2::BONUS, Type2::SKULL, Type2::RARE}) {
            EXPECT_TRUE(looks.contains(wanted));
        }
    }
    for (When phase : {When::AFTER_MAO, When::AFTER_DAIMAO, When::AFTER_VELMO}) {
        // Asks for the very phase, in any land; a quest from an earlier phase does not count.
        const auto trains = [&](int id) { return when(id) == phase && type(id) == Type::LEVEL; };
        EXPECT_TRUE(std::ranges::any_of(quests.ids(), trains)) << "phase " << static_cast<int>(phase);
    }
}

TEST_F(QuestTable, EveryChainCanBeFollowedFromItsStart) {
    // Collects the quests that can be reached, pass by pass, until a pass adds nothing. The 0
    // stands for no required quest and lets the chains start. If quest 12 needs 15 and comes
    // before it, the first pass adds 15 and the second 12. Two quests that need each other never
    // get in.
    std::set<int> reached{0};
    for (std::size_t before = 0; before != reached.size();) {
        before = reached.size();
        for (int id : quests.ids()) {
            const bool offered = when(id) != When::NEVER && quests.get(id, Para::APPEARPROBABILITY) > 0;
            // The secret bosses are exempt from the normal conditions for being offered, because
            // their rows are set to NEVER on purpose, but their required quests must still be
            // reachable.
            const bool secret_boss = type(id) == Type::DAIMAO || type(id) == Type::VELMO;
            if ((offered || secret_boss) && reached.contains(quests.get(id, Para::QUESTID1)) &&
                reached.contains(quests.get(id, Para::QUESTID2))) {
                reached.insert(id);
            }
        }
    }
    for (int id : quests.ids()) {
        check.expect(reached.contains(id), id, Para::QUESTID1, "or another condition keeps the quest away for good");
    }
}

TEST_F(QuestTable, TheSecretBossesComeOnlyByTheirOwnRoads) {
    check.expectRows(411, 411);
    check.expectRows(422, 430);
    check.expectRowOf(411, Para::QUESTID1, quests);
    for (const auto& [id, boss] : {std::pair{429, Type::DAIMAO}, std::pair{430, Type::VELMO}}) {
        check.expect(type(id) == boss, id, Para::TYPE, "is not that boss's");
        check.expect(when(id) == When::NEVER, id, Para::WHEN, "lets the boss come up by the normal rules");
    }
}

TEST_F(QuestTable, QuestsPayEveryHeroThingAndNothingElse) {
    const ItemDataLib items;
    std::set<int> paid;
    for (int id : quests.ids()) {
        if (quests.get(id, Para::GETITEM) == 0) continue;
        check.expectRowOf(id, Para::GETITEM, items);
        // Keeps rewards within the hero's things, since ids from 1000 on are enemy skills and
        // commands.
        check.expectWithin(id, Para::GETITEM, 2, 999);
        check.expectWithin(id, Para::GETITEMMAXNUM, 1, 9);
        paid.insert(quests.get(id, Para::GETITEM));
    }
    EXPECT_GE(paid.size(), 40U);
    const TableCheck item_check(items);
    for (int id : items.ids()) {
        // The other direction: every hero thing in the item table must be the reward of some
        // quest.
        item_check.expect(id >= 1000 || paid.contains(id), id, ItemDataLib::Para::ID, "is paid by no quest");
    }
}

}  // namespace
}  // namespace quib
