/*
 * Drives the game's state object through its public calls and checks the numbers, the stored
 * record and the side effects that reach other parts of the game. Each test gets a fresh first
 * start from the fixture and often writes to the save data directly, to set up a state that play
 * would take long to reach. Effects on screens show up in static request fields, in nodes under
 * the canvases and in the list of sounds played. Expected values sit on the edges of rules:
 * limits, rounding steps, and points just before or after a boss.
 */
#include <gmock/gmock.h>

#include <climits>

#include "foundation/my_window_ctr.h"
#include "state/requests.h"
#include "state/state_game.h"

namespace quib {
namespace {

using testing::ElementsAre;
using Para = CharacterData::Para;
using Reward = GameData::RankingMerit;

/// The first start of a game, with no screens.
class GameState : public testing::Test {
protected:
    // Must stay the first member: the two references below are bound to what it holds, and members
    // are initialised in the order of declaration.
    StateGame game;
    GameData& gd = game.gd();
    SaveData& sd = gd.sd;
};

TEST_F(GameState, ANewHeroIsHealthyAndNamedForItsType) {
    // The flag is static and is read while the hero is made, so it has to be set before the call.
    SaveData::english = false;
    const auto hero = GameData::makeNewBraveData(CharacterData::BRAVE2);
    EXPECT_EQ(hero->getID(), 2);
    EXPECT_EQ(hero->cData->ID, 1001);
    EXPECT_EQ(hero->cData->nameMemo, "女勇者");
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(hero->cData->para[slot], 1) << slot;
    for (Para slot : {Para::HP, Para::SP, Para::POWER, Para::GUARD, Para::SPEED}) {
        // Growth factors may lie anywhere from 0.15 to 0.4; the last 0.0001 of the tolerance
        // leaves room for rounding.
        EXPECT_NEAR(hero->cData->getParaUp(slot), 0.275, 0.1251);
    }
}

TEST_F(GameState, RemovingAHeroKeepsTheSameOneActive) {
    for (int i = 0; i < 3; ++i) gd.addBrave(GameData::makeNewBraveData(CharacterData::PENGUIN));
    sd.braveActiveIndex = 2;
    const BraveData* active = &gd.getBraveData();
    // Removing 3, behind the active hero, leaves index 2 alone. Each removal of 0 then shifts the
    // active hero down by one, from 2 to 1 to 0, and the index has to follow. The hero left at the
    // end cannot be removed.
    for (int index : {3, 0, 0}) {
        gd.removeBrave(index);
        EXPECT_EQ(&gd.getBraveData(), active);
    }
    EXPECT_ANY_THROW(gd.removeBrave(0));
}

TEST_F(GameState, SumsStopAtTheirLimitsWithoutOverflowing) {
    // The first round reaches the limits from below; the second adds INT_MAX to values already
    // there, where a plain int sum could overflow.
    for (int i = 0; i < 2; ++i) {
        gd.addLvAndHome(INT_MAX);
        gd.addGold(INT_MAX);
        gd.addItem(5, INT_MAX);
        gd.addSindo(INT_MAX);
        gd.addMiniCardTip(INT_MAX);
    }
    EXPECT_EQ(gd.getLv(), 100'000'000);
    EXPECT_EQ(gd.getBraveData().cData->getPara(Para::LV), 100'000'000);
    EXPECT_EQ(LvRequests::setLv, 100'000'000);
    EXPECT_TRUE(GameMainRequests::unlockLoop_quib_checkOn);
    EXPECT_EQ(gd.getGold(), 99'999'999);
    // Both additions of item 5 end up in one entry, which stops at INT_MAX.
    EXPECT_THAT(gd.getItems(0), ElementsAre(BattleItemData{5, INT_MAX}));
    EXPECT_EQ(gd.getItemNum(6), 0);
    EXPECT_EQ(gd.getSindo(), 500);
    EXPECT_EQ(sd.minic_tip, 999);

    gd.useGold(INT_MAX);
    gd.addMiniCardTip(INT_MIN);
    EXPECT_EQ(gd.getGold(), 0);
    EXPECT_EQ(sd.minic_tip, 0);
}

TEST_F(GameState, ANewRunResetsTheRoadAndKeepsWhatWasEarned) {
    // Takes the place of the quest screen and records that it was told to clear itself.
    struct Board : Component, QuestBoard {
        using Component::Component;
        void removeAllQuests() override { cleared = true; }
        bool cleared = false;
    };
    const auto& board = world().find("CanvasHome").addChild("Quests").add<Board>();
    // These and the beaten boss are earned for good, so they are set before the snapshot and must
    // still be there after the reset.
    sd.gold = sd.kill_mao_num = sd.minid_onigiri = 9;
    gd.setQuestBossKill(30);
    gd.save();
    auto expected = game.stored();
    expected["newplayNum"] = 1;

    // From here on values are changed after the snapshot, so the reset has to bring each of them
    // back to what it was.
    sd.sindo = sd.minib_f = sd.minid_f = sd.minic_f = sd.minid_floor10Index = 7;
    sd.kill_mao = sd.kill_daimao = sd.kill_velmo = sd.questSindoLock = true;
    sd.minib_clear = sd.minid_clear = sd.minic_clear = sd.minib_clear50 = sd.minid_clear50 = sd.minic_clear50 = true;
    sd.minib_new = sd.minid_new = sd.minic_new = false;
    sd.questTime = {};
    gd.addQuest(3);
    gd.addQuestFailureNum(3);
    // These gauges are static fields outside the stored record, so the comparison below cannot see
    // them and they are checked separately.
    MapWalkRequests::setSindo(7);
    MaoBarRequests::setSindo(7);
    gd.resetWhenNewBrave();
    gd.save();

    // The diff is a list of patch steps; an empty one means equal records, and on a failure it
    // names the fields that differ.
    EXPECT_EQ(nlohmann::json::diff(expected, game.stored()), nlohmann::json::array());
    EXPECT_TRUE(board.cleared && MenuBarRequests::upShow_on);
    EXPECT_EQ(MapWalkRequests::targetSindo, 0);
    EXPECT_EQ(MaoBarRequests::sindo_gauge, 0);
}

TEST_F(GameState, BossPointsMapToTheirProgressAndBack) {
    std::vector<int> points;
    for (int sindo = -100; sindo <= 500; ++sindo) {
        if (GameData::isQuestSindoIsBoss(sindo)) points.push_back(sindo);
    }
    ASSERT_THAT(points, ElementsAre(30, 60, 90, 100, 130, 160, 190, 200, 230, 260, 290, 300, 330, 360, 390, 400, 430,
                                    460, 490, 500));
    // Each hundred has four points, at 30, 60, 90 and 100. Index 6 is the third point of the
    // second hundred, 100 + 90 = 190.
    for (int index = 0; index < 20; ++index) {
        EXPECT_EQ(GameData::getQuestBossKillIndex(points[index]), index);
        EXPECT_EQ(GameData::getQuestBossKillSindo(index), points[index]);
    }
    // Between two points the index is that of the last one passed: 60 for 75, and 100 for 110.
    EXPECT_EQ(GameData::getQuestBossKillIndex(75), 1);
    EXPECT_EQ(GameData::getQuestBossKillIndex(110), 3);
}

TEST_F(GameState, OnlyRealBossPointsCanBeBeaten) {
    for (int nowhere : {INT_MIN, 0, 29, 530, INT_MAX}) {
        gd.setQuestBossKill(nowhere);
        EXPECT_FALSE(gd.isQuestBossKillOK(nowhere));
    }
    EXPECT_EQ(sd.questBossKill, Slots<bool>(20));
    // No boss stands at or before 29, so nothing blocks the way there.
    EXPECT_TRUE(gd.isQuestBossKillSindoOK(29));

    // The boss at 100 is left out on purpose. It blocks 100 itself and 130 too, although the boss
    // at 130 is beaten.
    for (int point : {30, 60, 90, 130}) gd.setQuestBossKill(point);
    EXPECT_TRUE(gd.isQuestBossKillSindoOK(99));
    EXPECT_FALSE(gd.isQuestBossKillSindoOK(100));
    EXPECT_FALSE(gd.isQuestBossKillSindoOK(130));
}

TEST_F(GameState, HeldQuestsAreCountedUpToTheCapacity) {
    sd.questNumMax = 2;
    for (int id : {4, 5, 4}) gd.addQuest(id);
    // The third quest goes in although the capacity is 2: isAddQuest is the question to ask first,
    // and addQuest does not refuse.
    EXPECT_FALSE(gd.isAddQuest());
    gd.removeQuest(4);
    EXPECT_THAT(sd.questHave, ElementsAre(5, 4));
    gd.removeQuest(5);
    // Two removals after three additions bring the count to 0, and the surplus 4 leaves the list
    // with it.
    EXPECT_EQ(sd.questNum, 0);
    EXPECT_THAT(sd.questHave, ElementsAre());
}

TEST_F(GameState, QuestChancesFollowTheLevel) {
    // Each full 500 levels away from the base level moves both chances by one point, cut toward
    // zero: 499 / 500 gives 0 and -600 / 500 gives -1. Success and danger each start from the base
    // and stay within 1 to 99, so they need not add up to 100.
    const std::array<int, 5> cases[] = {
        // level, base, base level, success, danger
        {1499, 50, 1000, 50, 50}, {1500, 50, 1000, 51, 49},   {400, 50, 1000, 49, 51},
        {1, 0, 1000, 1, 1},       {9000, 98, INT_MIN, 99, 1},
    };
    for (const auto& [lv, base, base_lv, success, danger] : cases) {
        gd.setLv(lv);
        EXPECT_EQ(gd.getQuestSuccessPer(base, base_lv), success) << lv;
        EXPECT_EQ(gd.getQuestDangerPer(base, base_lv), danger) << lv;
    }
}

TEST_F(GameState, OrbsAreWorthMoreWithEachOwnedUpToTen) {
    const auto values = [&](Orb orb) {
        std::vector<int> found;
        for (int count : {INT_MIN, 0, 1, 4, 5, 8, 10, INT_MAX}) {
            sd.home_orb[orb] = count;
            found.push_back(getOrbValue(orb, sd));
        }
        return found;
    };
    // Half of each orb, cut down but at least 1 once one is owned: 5 orbs give 2. GOD gives two
    // fifths in the same way, so 8 orbs give 3.
    EXPECT_THAT(values(Orb::PENGUIN), ElementsAre(0, 0, 1, 2, 2, 4, 5, 5));
    EXPECT_THAT(values(Orb::GOD), ElementsAre(0, 0, 1, 1, 2, 3, 4, 4));
    EXPECT_THAT(values(Orb::ROD), ElementsAre(0, 0, 3, 12, 15, 24, 30, 30));
    EXPECT_THAT(values(Orb::CLOCK), ElementsAre(0, 0, 1, 4, 5, 8, 10, 10));
    // Reading the value also writes the limited count back, so the INT_MAX set last has become 10.
    EXPECT_EQ(sd.home_orb[Orb::CLOCK], 10);
    EXPECT_EQ(gd.getQuestSecond(), 90);
}

TEST_F(GameState, ALearnedTypeLendsItsAbilitiesToEveryHero) {
    gd.lib_bm.assign("merits", cells({"1000 a - 1 0 0 2", "1001 b - 10 0 0 0", "1002 c - 100 0 0 0"}));
    gd.getBraveData().ID = CharacterData::BRAVE2;
    EXPECT_EQ(gd.getMeritLucky(), 10);
    gd.learnMerit(CharacterData::BRAVE);
    gd.learnMerit(CharacterData::BRAVE2);
    // The hero's own type gives 10 and the learned BRAVE adds 1. BRAVE2 is learned as well but is
    // not counted twice, and the 100 of the unlearned third type stays out.
    EXPECT_EQ(gd.getMeritLucky(), 11);

    EXPECT_EQ(gd.getBraveMeritTextPlus(GameData::Merit::LUCKY, CharacterData::BRAVE2), "Lucky tap+10%");
    EXPECT_EQ(gd.getBraveMeritTextPlus(GameData::Merit::TAPLEVEL, CharacterData::BRAVE), "Tap level+2");
    EXPECT_EQ(gd.getBraveMeritTextPlus(GameData::Merit::GOD, CharacterData::BRAVE), std::nullopt);
}

TEST_F(GameState, RankingRewardsAreEarnedOnce) {
    EXPECT_THAT(gd.calcRankingMerit(1000), ElementsAre(true, true, true, false, false, false));
    EXPECT_EQ(gd.getQuestSecond(), 138);
    EXPECT_EQ(gd.getRankingMerit_QuestUpLevel(), 0.5f);
    // The first three are false now because the earlier call already granted them; the result
    // marks just what is new.
    EXPECT_THAT(gd.calcRankingMerit(9999), ElementsAre(false, false, false, true, true, false));
    EXPECT_EQ(gd.getRankingMerit_TapLevel(), 3);
    EXPECT_EQ(GameData::getRankingMeritText(static_cast<Reward>(6)), std::nullopt);
}

TEST_F(GameState, AnUnlockIsSavedAndAnnounced) {
    const auto function = SaveData::UnlockFunction::TIME_GODDESS;
    gd.unlockFunction(function);
    gd.showUnlockFunction(GameData::getUnlockFunctionStr(function) + "\n", true);

    std::vector<std::string> boxes;
    // The text passed in, with its line break, stands between the heading and the story line.
    world().find("CanvasHome").forEach<InfoWindow>([&](InfoWindow& box) { boxes.push_back(box.text_text->text()); });
    EXPECT_THAT(boxes, ElementsAre("<Unlocked function!>\nGoddess time\nUnlocked Story!"));
    EXPECT_THAT(game.audio.effects, ElementsAre("sound/se/ulock", "sound/se/notice"));
    // The test makes no save call of its own, so the unlock itself must have stored this.
    EXPECT_EQ(game.stored()["unlock_function"][11], true);
    EXPECT_TRUE(gd.storyNew && MenuBarRequests::upShow_on);
}

TEST_F(GameState, AHelpPageGetsItsTitleFromTheTable) {
    struct Pages : Component, TitledHelp {
        using Component::Component;
        void init(const std::string& text) override { title = text; }
        std::string title;
    };
    // The page is found by its number in the prefab's name, so 7 needs a prefab called Help7.
    world().resources.addPrefab("Prefabs/Help/Help7", [](Node& root) { root.add<Pages>(); });
    const Node& pages = gd.showHelp(7);
    EXPECT_EQ(pages.parent()->name, "CanvasHome");
    EXPECT_EQ(pages.get<Pages>().title, "Boss battles");
}

TEST_F(GameState, AnOKWindowSoundsAndCallsBack) {
    int calls = 0;
    gd.makeWindowOK("はい", "Yes", [&] { ++calls; });
    game.seconds(1);
    world().find("BannerCanvas").forEach<MyWindowCtr>([](MyWindowCtr& window) { window.okClick(); });
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(game.audio.effects, ElementsAre("sound/se/quib2"));
}

TEST_F(GameState, AFullCollectionGivesUpItsWeakestCommonCard) {
    // With 44 and 11 the collection holds 999 cards and is full. Then 45 takes the place of 11,
    // the last one, and 46 that of 44, just before it. The 10s and the cards from 45 up are not
    // given away, so 47 finds no place and is dropped.
    for (int i = 0; i < 997; ++i) gd.addMiniCardCard(10);
    for (int id : {44, 11, 45}) gd.addMiniCardCard(id);
    EXPECT_EQ(sd.minic_card[998], 45);
    for (int id : {46, 47}) gd.addMiniCardCard(id);
    EXPECT_EQ(sd.minic_card[997], 46);
    EXPECT_EQ(std::ranges::count(sd.minic_card, 47), 0);
    EXPECT_EQ(gd.getMiniCardCardNum(), 999);
}

TEST(MiniGameScale, LevelAndGoldRiseWithTheFloor) {
    // Levels rise by 4,000 a floor up to 50 and by 36,000 after it: 200,000 + 36,000 = 236,000.
    // Gold is the floor squared over 4, cut down but at least 1: 51 * 51 / 4 = 650.
    const std::array<int, 3> cases[] = {{1, 4000, 1},       {3, 12'000, 2},         {50, 200'000, 625},
                                        {51, 236'000, 650}, {100, 2'000'000, 2500}, {INT_MAX, INT_MAX, INT_MAX}};
    for (const auto& [floor, lv, gold] : cases) {
        EXPECT_EQ(GameData::makeMiniGameDefaultLv(floor), lv);
        EXPECT_EQ(GameData::makeGold(floor), gold);
    }
}

}  // namespace
}  // namespace quib
