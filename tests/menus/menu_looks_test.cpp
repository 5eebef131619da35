/*
 * Walks a game through the settings, new-hero, box, parameter and shop screens and expects the
 * look at each stop to report no overflow and nothing missing. The tour runs four times, in both
 * languages with a plain save and a filled one, because long lists and wide numbers strain a
 * layout that a beginner's save leaves roomy.
 */
#include <gmock/gmock.h>

#include "menus/menu_saves.h"
#include "menus/shop/wares.h"

namespace quib {
namespace {

void expectTidy(Driver& game) {
    const Look look = game.frames(2).look();
    EXPECT_THAT(look.overflow, testing::IsEmpty());
    EXPECT_THAT(look.missing, testing::IsEmpty());
}

void tourTheMenus(Game& game) {
    expectTidy(game.open(GameScene::CONFIG));
    game.press("backButton");
    expectTidy(game.open(GameScene::NEW));
    game.press("button_end");
    expectTidy(game.open(GameScene::BOX));

    game.press("button_set:0");
    while (game.offers("button_pageNext")) {
        expectTidy(game);
        game.press("button_pageNext");
    }
    game.press("button_end").press("button_braveParaShow");
    while (game.offers("button_pageNext")) {
        expectTidy(game);
        for (int i = 0; i < 16; ++i) expectTidy(game.drag({320, 800}, {320, 300}));  // Down the longest list.
        game.press("button_pageNext");
    }

    game.open(GameScene::SHOP);
    for (int item = 0; item < Shop::Wares::ITEMS; ++item) {
        const std::string line = "button_item:" + std::to_string(item);
        expectTidy(game.press(line));
        // The first press selects the item and the second asks to buy it. A refused item opens no
        // question, so there is then nothing to cancel.
        expectTidy(game.press(line));
        if (game.offers("button_buyCancel")) game.press("button_buyCancel");
    }
}

TEST(MenuScreens, FitInBothLanguagesForABeginnerAndAVeteran) {
    for (const bool english : {false, true}) {
        for (const bool veteran : {false, true}) {
            Game game{savedWith([=](SaveData& sd) {
                if (veteran) fillEverything(sd);
                SaveData::english = english;
            })};
            tourTheMenus(game);
        }
    }
}

}  // namespace
}  // namespace quib
