/*
 * Opens the help in a running game and pages through it by its buttons. One test visits each page
 * of each set in both languages, another goes through the index, and the last checks how the help
 * treats the screen it is opened on. All start from `homeCanvas`, as the help needs a canvas to be
 * attached to.
 */
#include <gmock/gmock.h>

#include "foundation/ui/kit.h"
#include "menus/help/page_sets.h"
#include "support/game.h"

namespace quib {
namespace {

using testing::IsEmpty;

Node& homeCanvas(Game& game) {
    game.untilScene(GameScene::LEVELUP);
    return world().find("CanvasHome");
}

TEST(Help, EveryPageOfEverySetFitsInBothLanguages) {
    for (const bool english : {false, true}) {
        Game game{savedWith()};
        Node& canvas = homeCanvas(game);
        SaveData::english = english;
        const Help::DataLib titles;
        for (const int id : titles.ids()) {
            // A set without pages must stop the test here, because the loop below dereferences the
            // pointer.
            ASSERT_NE(Help::findPageSet(id), nullptr) << "help " << id << " has no pages";
            game.data().showHelp(id, canvas);
            game.seconds(0.3f);
            for (const Help::Page& page : Help::findPageSet(id)->pages()) {
                SCOPED_TRACE(page.heading.english);
                const Look look = game.look();
                EXPECT_TRUE(look.shows(titles.name(id).str()) && look.shows(page.text.str()));
                EXPECT_THAT(look.overflow, IsEmpty());
                EXPECT_THAT(look.missing, IsEmpty());
                EXPECT_EQ(look.buttons.size(), 3) << "only back, next and close can be tapped";
                // This is pressed on the last page too, where it has no further page to turn to.
                game.press("button_next");
            }
            game.press("button_end");
        }
    }
}

TEST(Help, TheIndexOpensASetThatStopsAtBothEnds) {
    Game game{savedWith()};
    // The reference turns false once the node is destroyed, which the end of the test relies on.
    const Ref<Node> index = world().instantiate("Prefabs/Help", homeCanvas(game));
    const std::size_t count = Help::firstStepsPages().size();
    const auto counterIs = [&](std::size_t page) {
        return game.look().shows(std::to_string(page) + "/" + std::to_string(count));
    };

    // Going back on the first page must neither leave it nor wrap round to the last.
    game.press("button_line:1").press("button_back");
    EXPECT_TRUE(counterIs(1));
    EXPECT_FALSE(game.look().shows("The tower"));
    // This presses count + 1 times although count - 1 would reach the last page, so the surplus
    // shows that it stops there.
    for (std::size_t taps = 0; taps <= count; ++taps) game.press("button_next");
    EXPECT_TRUE(counterIs(count));

    game.press("button_end").frames(1).drag({320, 800}, {320, 200}).seconds(1).press("button_line:11").frames(20);
    EXPECT_TRUE(game.look().shows("Goddess time"));
    // The first press closes the set and the second the index beneath it.
    game.press("button_end").press("button_end");
    EXPECT_FALSE(index);
}

TEST(Help, KeepsItsSizeInAnEnlargedScreenAndShrinksLabelsOnlyWhileOpen) {
    Game game{savedWith()};
    Node& enlarged = homeCanvas(game).addChild();
    enlarged.setScale(1.3f);
    const Text& label = ui::label(enlarged, "label", {.font = 24});

    Node& pages = game.data().showHelp(1, enlarged);
    game.frames(3);
    // The parent enlarges by 1.3, so a world scale of 1 means that the help has cancelled it out.
    EXPECT_FLOAT_EQ(pages.findDescendant("stage")->toWorld().right.x, 1);
    EXPECT_EQ(label.format.fontSize, 22);
    game.press("button_end").frames(1);
    // The label was at 22 while the help was open, and one frame after closing it has its own 24
    // back.
    EXPECT_EQ(label.format.fontSize, 24);
}

}  // namespace
}  // namespace quib
