/*
 * Plays stories through the selection screen, by tapping the text window and the choice buttons,
 * and also feeds the script reader directly. Most player tests use play, which swaps a short
 * script in for story 1, while readOn taps on until the story ends or asks something. The skip
 * button's presence serves as the sign that a story is running. Layout tests go through the
 * packaged stories in both languages, and SaveData::english has to be set before the screen is
 * opened.
 */
#include "menus/story/story.h"
#include "menus/story/story_select.h"

#include <gmock/gmock.h>

#include "support/game.h"

namespace quib {
namespace {

using Story::Face;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 TEXT_WINDOW{320, 820};

bool isPlaying(Game& game) {
    return game.offers("button_skip");
}

/// Taps through the messages until the story ends or offers a choice, and checks that each fits.
void readOn(Game& game) {
    // The limit of 200 taps ends the loop even if a story never finishes. A pending choice also
    // stops it, because taps on the window do not answer one.
    for (int taps = 0; taps < 200 && isPlaying(game) && !game.offers("button_select:0"); ++taps) {
        game.tap(TEXT_WINDOW).seconds(0.4f);
        EXPECT_THAT(game.look().overflow, IsEmpty());
    }
}

/// Starts a script of the test's own as story 1.
Story::Story& play(Game& game, const std::string& script) {
    // The text has to be in place before the press that starts the story. The scene is opened only
    // when needed, so a second call goes on in the same visit and keeps state such as a skip.
    world().resources.addText("story/story1", script);
    if (game.scene() != GameScene::STORY) game.open(GameScene::STORY);
    game.press("button_tap:1");
    Story::Story* player = nullptr;
    game.root().forEach<Story::Story>([&](Story::Story& found) { player = &found; });
    return *player;
}

TEST(StoryScript, KeepsParametersAsWrittenAndOnlyJumpsAhead) {
    // The name of a command loses its spaces but its parameters keep them, and " 12 " still reads
    // as the number 12. The comma before the second colon leaves an empty third parameter, and
    // what follows that colon is dropped.
    Story::Script script("label:a;\n mes : x , 12 ,:dropped;label:b;end:");
    script.getCom();
    const CommandData& line = *script.getCom();
    EXPECT_EQ(line.com, "mes");
    EXPECT_THAT(line.paras, ElementsAre(" x ", " 12 ", ""));
    EXPECT_THAT(line.parai, ElementsAre(0, 12, 0));

    // Label a is already behind the reader, so the jump fails. After the jump to b the next
    // command is end, which has no parameters, and then the script is used up.
    EXPECT_FALSE(script.comGoto("a"));
    EXPECT_TRUE(script.comGoto("b"));
    EXPECT_THAT(script.getCom()->paras, IsEmpty());
    EXPECT_EQ(script.getCom(), nullptr);
}

TEST(Story, AStoryWithAChoiceIsReadAndIsNoLongerNewAfterARestart) {
    Game game{savedWith([](SaveData& sd) { sd.unlock_story[1] = true; })};
    const auto hasNewMark = [&] {
        const auto texts = game.look().texts;
        // The second search starts at the title, so a NEW that comes before it does not count. A
        // missing title makes that search empty and the result false.
        return std::ranges::find(std::ranges::find(texts, "The missing candles"), texts.end(), "NEW") != texts.end();
    };
    game.open(GameScene::STORY);
    EXPECT_TRUE(hasNewMark());
    EXPECT_FALSE(game.offers("button_tap:2") || game.look().shows("A thorny letter"));

    game.press("button_tap:1");
    EXPECT_FALSE(game.look().shows("The missing candles"));
    readOn(game);
    game.press("button_select:1").seconds(1);
    EXPECT_TRUE(game.look().shows("I shall buy them all"));
    readOn(game);
    game.press("button_end");
    game.untilScene(GameScene::LEVELUP).restart();

    EXPECT_EQ(game.saved().story_showNum[1], 1);
    game.open(GameScene::STORY);
    EXPECT_TRUE(game.look().shows("The missing candles"));
    EXPECT_FALSE(hasNewMark());
}

TEST(Story, EveryBranchOfEveryStoryFitsInBothLanguages) {
    Game game{savedWith(unlockEverything)};
    const Story::Select::Lib stories;
    for (const bool english : {false, true}) {
        SaveData::english = english;
        game.open(GameScene::STORY);
        EXPECT_THAT(game.look().overflow, IsEmpty());
        for (const int id : stories.ids()) {
            // The number of choices is known only once the story has asked. Starting at 1 lets the
            // first round run, and that round raises the limit to 2 or 3, so the story is replayed
            // once for each branch.
            for (int choice = 0, choices = 1; choice < choices; ++choice) {
                game.press("button_tap:" + std::to_string(id));
                readOn(game);
                choices = game.offers("button_select:2") ? 3 : 2;
                game.press("button_select:" + std::to_string(choice)).frames(2);
                readOn(game);
            }
        }
        game.press("button_end");
    }
    EXPECT_THAT(game.look().missing, IsEmpty());
}

TEST(StorySelect, NeitherMarkCoversTheFirstLineOfAnyTitleInEitherLanguage) {
    Game game{savedWith(unlockEverything)};
    for (const bool english : {false, true}) {
        SaveData::english = english;
        game.open(GameScene::STORY);
        int titles = 0;
        // Through a whole beat of the pulsing mark.
        for (int frame = 0; frame < 60; ++frame) {
            game.frames(1).root().forEach<Story::Select::Icon>([&](Story::Select::Icon& icon) {
                Text& title = *icon.text_title;
                const TextLayout& set = title.layout();
                ASSERT_FALSE(set.lines.empty());
                // The corner is the upper left of the line and y grows upwards, so the font size
                // is subtracted to reach the bottom. Both rectangles are turned into world
                // coordinates before they are compared.
                const Vec2 corner = title.lineCorner(0);
                const Rect first = title.node().toWorld().bounds(
                    {corner.x, corner.y - set.fontSize, set.lines.front().width, set.fontSize});
                const std::pair<const Node*, const char*> marks[]{{icon.ob_new.get(), "NEW"},
                                                                  {icon.text_number->node().parent(), "the number"}};
                for (const auto& [mark, name] : marks) {
                    ASSERT_TRUE(mark->isShown());
                    EXPECT_FALSE(mark->toWorld().bounds(mark->rect()).overlaps(first))
                        << '"' << set.lines.front().text << "\" under " << name << " at frame " << frame;
                }
                ++titles;
            });
        }
        // A failed assertion leaves only the callback, and a screen without icons would never
        // enter it. The count makes sure that each title was measured in each of the 60 frames.
        EXPECT_EQ(titles, 60 * Story::Select::Lib().rowCount());
        game.press("button_end");
    }
}

TEST(Story, TheWindowKeepsTheLastThreeMessagesAndChoicesKeepTheirLabels) {
    Game game{savedWith(unlockEverything)};
    // After three empty parameters, select takes three titles and then their three labels. X gets
    // no button, so Left becomes button 0, and it must still jump to left and not to x.
    play(game,
         "mes:,first;mes:,second;mes:,third;mes:,fourth;select:,,,X,Left,Right,x,left,right;"
         "label:x;mes:,went nowhere;label:left;mes:,went left;end;label:right;mes:,went right");
    readOn(game);
    const Look look = game.look();
    EXPECT_TRUE(!look.shows("first") && look.shows("second") && look.shows("fourth"));
    EXPECT_FALSE(look.offers("button_select:2")) << "a title of one character makes no button";

    game.press("button_select:0").seconds(5);
    EXPECT_TRUE(game.look().shows("went left"));
    game.tap(TEXT_WINDOW).frames(10);
    EXPECT_FALSE(isPlaying(game));
}

TEST(Story, PortraitsEnterFromTheirSideAndBalloonsGoByThemselves) {
    Game game{savedWith(unlockEverything)};
    Story::Story& story = play(game, "face:king,k,3,0,1;face_balloon:k,heart;mes:,wait");
    game.frames(10);
    const Face& king = *story.getFace("k");
    EXPECT_GT(king.node().position.x, 120);

    // The heart has slot 5 among the balloons. By the time it shows, the king has slid from beyond
    // 120 to his place at 0.
    const Node& heart = king.obs_balloon[5]->node();
    game.until([&] { return heart.isShown(); }, 1);
    EXPECT_EQ(king.node().position.x, 0);
    // No tap is made here, so the balloon has to hide while the message is still waiting.
    game.until([&] { return !heart.isShown(); }, 3);
}

TEST(Story, SkipReleasesTheMessageThatIsUpAndLastsIntoTheNextStory) {
    Game game{savedWith(unlockEverything)};
    play(game, "mes:,one;mes:,two;mes:,three;mes:,four");
    // The first message is already up when skip is pressed, and all four must pass without a tap.
    game.frames(3).press("button_skip").seconds(1);
    EXPECT_FALSE(isPlaying(game));

    // Skip is not pressed again. The carried-over skip passes the messages, but the choice still
    // waits for its button.
    play(game, "mes:,one;select:,,,Yes;mes:,two");
    game.press("button_select:0").seconds(0.5f);
    EXPECT_FALSE(isPlaying(game));
}

TEST(Story, FaultyCommandsNeitherCrashNorWait) {
    Game game{savedWith(unlockEverything)};
    // The commands are unknown, lack parameters, name faces that were never shown or carry extreme
    // numbers. The closing message appears in time only if each of them is passed over.
    play(game,
         "dance;face_move:ghost,3,0;face_jump:ghost;face_balloon:ghost,!;face;face:who,w,2147483647,-9,99;"
         "face_balloon:w,what;face_balloon:w;face_move;select;goto:nowhere;goto;bgm;se;item;switch_on;mes:,survived");
    game.until([&] { return game.look().shows("survived"); }, 2);
}

}  // namespace
}  // namespace quib
