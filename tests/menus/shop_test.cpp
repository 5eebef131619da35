/*
 * Buys orbs and services through the shop's taps and compares the gold, the counts and the
 * shopkeeper's words with exact sums. Item numbers 0 to 6 are the orb kinds, and 7 and 8 are the
 * services for levels and for a quest. Prices are probed at their edges, with just enough gold or
 * one coin too little.
 */
#include <gmock/gmock.h>

#include "menus/menu_player.h"

namespace quib {
namespace {

using testing::ElementsAre;

// The first press selects the item and shows its description; the second opens the confirmation or
// brings the refusal.
Game& askFor(Game& game, int item) {
    const std::string line = "button_item:" + std::to_string(item);
    game.press(line).press(line);
    return game;
}

TEST(Shop, ExactPriceBuysAnOrbAndLeavesNoGold) {
    Game game{savedWith([](SaveData& sd) {
        // The sixth SHIELD orb costs 4500, so the purchase must succeed and leave 0.
        sd.gold = 4500;
        sd.home_orb[Orb::SHIELD] = 5;
    })};
    game.open(GameScene::SHOP).press("button_item:5");
    EXPECT_TRUE(game.look().shows("That orb is increase stock space of quest."));
    EXPECT_FALSE(game.offers("button_buy"));

    game.press("button_item:5").press("button_buyCancel");
    EXPECT_EQ(game.data().getGold(), 4500);

    game.press("button_item:5").press("button_buy");
    EXPECT_EQ(game.data().sd.questNumMax, 44);
    EXPECT_TRUE(game.look().shows("6/10"));
    game.kill();
    game.start();
    EXPECT_EQ(game.saved().home_orb[Orb::SHIELD], 6);
    EXPECT_EQ(game.saved().gold, 0);
}

TEST(Shop, ConfirmationCoversTheItemsAndBuysOnce) {
    Game game{savedWith([](SaveData& sd) { sd.gold = 50'000; })};
    askFor(game.open(GameScene::SHOP), 0);
    std::vector<std::string> reachable;
    for (const auto& button : game.look().buttons) {
        // The item buttons share this prefix, so any that could still be reached under the
        // confirmation would join the list and fail the match.
        if (button.name.starts_with("button_")) reachable.push_back(button.name);
    }
    EXPECT_THAT(reachable, ElementsAre("button_buyCancel", "button_buy"));

    // The place is remembered because the button is gone after the first tap. The two later taps
    // must not buy again: 50,000 less one price of 300 is 49,700.
    const Vec2 buy = findButton(game.world(), "button_buy").value();
    game.tap(buy).tap(buy).tap(buy);
    EXPECT_EQ(game.data().sd.home_orb[Orb::BIRD], 1);
    EXPECT_EQ(game.data().getGold(), 49'700);
}

TEST(Shop, RefusalsAreSpokenAndChangeNothing) {
    // Item 0 is refused at the maximum count despite plenty of gold. Item 8 at 499 gold meets both
    // a full quest stock and a short purse, and the gold is named first; one coin more brings the
    // other reason.
    const struct {
        int item;
        int gold;
        const char* speech;
    } cases[]{
        {0, 99'999, "You can not buy that orb."}, {1, 299, "Gold is not enough."},  {7, 9999, "Gold is not enough."},
        {8, 499, "Gold is not enough."},          {8, 500, "Quest stock is full."},
    };
    for (const auto& [item, gold, speech] : cases) {
        Game game{savedWith([gold = gold](SaveData& sd) {
            sd.gold = gold;
            sd.home_orb[Orb::BIRD] = ORB_MAX;
        })};
        game.open(GameScene::SHOP);
        game.data().sd.questNum = game.data().sd.questNumMax;
        const Look look = askFor(game, item).look();
        EXPECT_TRUE(look.shows(speech)) << item;
        EXPECT_TRUE(look.shows("-----"));
        EXPECT_FALSE(look.offers("button_buy")) << item;
        EXPECT_EQ(game.data().getGold(), gold);
    }
}

TEST(Shop, ServicesGiveLevelsAndAQuestAtOnce) {
    Game game{savedWith([](SaveData& sd) {
        unlockEverything(sd);
        // Levels cost 10,000 and a quest 500, which leaves 100. The hero goes from level 1 to
        // 10,001.
        sd.gold = 10'600;
    })};
    game.open(GameScene::SHOP);
    const int quests = game.data().sd.questNum;
    askFor(game, 7).press("button_buy");
    askFor(game, 8).press("button_buy");
    EXPECT_TRUE(game.look().shows("Bought 1"));

    const SaveData saved = game.saved();
    EXPECT_EQ(saved.brave[0]->lv, 10'001);
    EXPECT_EQ(saved.questNum, quests + 1);
    EXPECT_EQ(saved.gold, 100);
}

TEST(Shop, AFullSetOfOrbsCosts282100) {
    // The extra 50,000 shows that buying stops because every orb is at its maximum, not because
    // the gold ran out.
    Game game{savedWith([](SaveData& sd) { sd.gold = 282'100 + 50'000; })};
    EXPECT_EQ(MenuPlayer(game.open(GameScene::SHOP)).buyOrbs(), ORB_KINDS * ORB_MAX);
    EXPECT_EQ(game.saved().gold, 50'000);
}

}  // namespace
}  // namespace quib
