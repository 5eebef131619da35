/*
 * Drives the shared interface pieces frame by frame and checks what a player would see, tap or
 * hear. Message boxes run inside a whole Game, while the text window, gauge, number, label, sound
 * players and fading screen are attached to a bare Driver's root. In both cases nothing moves
 * until frames or seconds are played, so the exact counts between checks are part of what is
 * tested. A Ref that turns false shows that its object has been destroyed.
 */
#include <gmock/gmock.h>

#include "foundation/fade_out.h"
#include "foundation/step_queue.h"
#include "foundation/ui/controls.h"
#include "foundation/ui_text_jp_or_en.h"
#include "support/game.h"

namespace quib {
namespace {

using testing::ElementsAre;

TEST(MessageBox, AQuestionWaitsToBePolledAndANoticeClosesItselfWhateverCameAfterIt) {
    Game game{savedWith()};
    game.untilScene(GameScene::LEVELUP);
    const Ref<InfoWindow> notice = InfoWindow::makeOK("Done.");
    const Ref<InfoWindow> question = InfoWindow::make({"いい？", "Sure?"});
    EXPECT_EQ(question->getOK(), InfoWindow::OK::NONE);

    // The question was made last and takes the first press. A second later it is still on screen,
    // because nobody has read its answer yet.
    game.frames(1).press("button_cancel").seconds(1);
    EXPECT_TRUE(game.look().shows("Sure?"));
    EXPECT_EQ(game.audio.effects.back(), "sound/se/cancel");
    // Reading the answer lets the question go, and the next press then reaches the notice
    // underneath.
    EXPECT_EQ(question->getOK(), InfoWindow::OK::CANCEL);
    game.seconds(0.2f).press("button_ok").seconds(0.2f);
    EXPECT_FALSE(question || notice);
}

TEST(MessageBox, TheNoticeWindowGrowsWithItsCommentAndActsOnce) {
    Game game{savedWith()};
    int calls = 0;
    // The twelve comment lines must make the window grow, or the overflow check below would list
    // text that does not fit.
    game.data().makeWindowOK("題", "本文", "Title", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12", [&] { ++calls; });
    game.seconds(0.5f);
    EXPECT_TRUE(game.look().shows("Title"));
    EXPECT_TRUE(game.look().overflow.empty());
    // The second press arrives while the window is closing and must not run the callback again.
    game.press("okClick").press("okClick").seconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.root().findDescendant("MyWindow"));
}

TEST(TextWindow, TypesACharacterAFrameWaitsForTapsAndScrollsForAFourthRow) {
    Driver stage;
    TextWindowCtr& window = ui::messageWindow(stage.root(), {}, 620);
    for (const char* line : {"あ😀c", "2", "3", "4"}) window.addText(line);

    // The emoji is typed as one character, never as half of one.
    EXPECT_THAT(stage.frames(3).look().texts, ElementsAre("あ😀"));
    EXPECT_THAT(stage.seconds(1).look().texts, ElementsAre("あ😀c\n"));
    // Three rows fit. The third tap asks for the fourth row, which starts a scroll, so the window
    // is not at its end until the top row has gone.
    EXPECT_THAT(stage.tap({}).tap({}).tap({}).look().texts, ElementsAre("あ😀c\n2\n3\n"));
    EXPECT_FALSE(window.isEnd());
    EXPECT_THAT(stage.seconds(0.3f).look().texts, ElementsAre("2\n3\n4\n"));
    EXPECT_TRUE(window.isEnd());

    window.addText("cut short");
    stage.frames(3);
    // The reset drops the half-typed line. With taps off, "b" then follows "a" without waiting.
    window.reset();
    window.tapOff();
    window.addText("a");
    window.addText("b");
    EXPECT_THAT(stage.frames(5).look().texts, ElementsAre("a\nb\n"));
}

TEST(Gauge, EasesTowardsItsValueKeepsASliverAndHidesWhenEmpty) {
    Driver stage;
    Gauge& gauge = ui::gauge(stage.root(), {{}, {200, 20}});
    gauge.setInit(1000, 1000);
    gauge.addNum(-999);
    stage.frames(25);
    // The target is 1 of 1000, yet the bar is only halfway after 25 frames, which fits a move of
    // 0.02 a frame.
    EXPECT_FLOAT_EQ(gauge.node().scale.x, 0.5f);
    stage.frames(26);
    // The true share is 0.001, but while anything is left the bar stops at 0.02 so that it stays
    // visible.
    EXPECT_FLOAT_EQ(gauge.node().scale.x, 0.02f);
    gauge.addNum(-5);
    stage.frames(1);
    EXPECT_FALSE(gauge.image->enabled);
}

TEST(Number, ClampsFillsAndAligns) {
    Driver stage;
    MyUIImageNum& number = ui::number(stage.root(), {.digits = 3, .rightAligned = true});
    number.gauge = ui::gauge(stage.root(), {{}, {200, 20}});
    number.initGauge(5000, 0);
    const auto shown = [&](int value) {
        number.setNum(value);
        stage.frames(1);
        std::string digits;
        // Each digit sprite's path ends in its digit, so the last characters spell the number
        // shown.
        for (const auto& image : number.makeImages) digits += image->sprite.path().back();
        // The count falls from three digits to one and rises again, so images of the previous
        // number must not stay behind.
        EXPECT_EQ(number.node().children().size(), digits.size() + 1);
        // Right alignment keeps the last digit's centre half a step left of the origin, however
        // many digits there are.
        EXPECT_NEAR(number.makeImages.back()->node().position.x, -number.digitStep() / 2, 0.01);
        return digits;
    };
    EXPECT_EQ(shown(1234), "999");
    // The gauge receives the clamped value, not the 1234 that was asked for.
    EXPECT_EQ(number.gauge->getNowNum(), 999);
    EXPECT_EQ(shown(-5), "0");
    number.zero = true;
    EXPECT_EQ(shown(42), "042");
}

TEST(Label, FollowsTheLanguageAndTheSharedFontOffset) {
    Driver stage;
    const Text& text = ui::label(stage.root(), {"お店", "Shop"}, {.font = 30});
    stage.frames(1);
    language::english = true;
    UITextJpOrEn::addFontSize(-2);
    // This makes 199 frames in all. The font offset already shows, but the label changes its
    // language only on the 200th.
    stage.frames(198);
    EXPECT_EQ(text.text(), "お店");
    EXPECT_EQ(text.format.fontSize, 28);
    UITextJpOrEn::resetFontSize();
    stage.frames(1);
    EXPECT_EQ(text.text(), "Shop");
    EXPECT_EQ(text.format.fontSize, 30);
}

TEST(Sound, ATuneBelongsToThePlayerThatStartedItLast) {
    Driver stage;
    auto& shared = stage.root().addChild().add<MySound>();
    auto& screen = stage.root().addChild().add<MySound>();
    shared.setOff();
    shared.bgm2("story/calm");
    shared.se("sound/se/ok");
    EXPECT_TRUE(stage.audio.tune.empty() && stage.audio.effects.empty());
    // The tune asked for while the player was off is remembered and starts now.
    shared.setOn();
    EXPECT_EQ(stage.audio.tune, "sound/bgm/story/calm");

    screen.init(0.5f, 1);
    screen.bgm2("story/tense");
    // The tune now belongs to the other player, so neither this stop nor the volume of 0 may reach
    // it.
    shared.bgmStop();
    shared.setVolumeBgm(0);
    EXPECT_EQ(stage.audio.tune, "sound/bgm/story/tense");
    EXPECT_EQ(stage.audio.musicVolume, 0.5f);
    // Destroying the player that owns the tune also silences it.
    screen.node().destroy();
    stage.frames(1);
    EXPECT_EQ(stage.audio.tune, "");
    EXPECT_THROW(shared.se(30), std::runtime_error);
}

TEST(Screens, StepsPlayOneAFrameWithTheirPausesAndAFadingScreenTakesNoTaps) {
    StepQueue<char> queue;
    queue.append(std::string("abc"));
    std::string frames;
    for (int frame = 0; !queue.isEnd(); ++frame) {
        // The dot marks a frame without a step, and a step played in that frame overwrites it.
        frames += '.';
        queue.play(0.25f, [&](char step) {
            frames.back() = step;
            if (step == 'a') queue.wait(0.75f);
            if (step == 'b') queue.waitUntil([&] { return frame == 6; });
        });
    }
    // A wait of 0.75 at 0.25 a frame puts b on frame 3, and the condition holds c back until frame
    // 6.
    EXPECT_EQ(frames, "a..b..c");

    Driver stage;
    const Ref<Node> screen = stage.root().addChild();
    ui::tapArea(*screen, {{}, {100, 100}}).name = "button";
    FadeOut::begin(*screen);
    // Beginning twice must still end in a single removal, after frame 11 and by frame 13.
    FadeOut::begin(*screen);
    EXPECT_FALSE(stage.frames(11).offers("button"));
    EXPECT_TRUE(screen);
    stage.frames(2);
    EXPECT_FALSE(screen);
}

}  // namespace
}  // namespace quib
