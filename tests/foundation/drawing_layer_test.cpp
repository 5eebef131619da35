/*
 * Tests the layer that draws and reads touches in a logical screen of 320 by 480, which is half
 * the canvas in each direction. The fixture sets up a camera and an AlertScreen, whose touch and
 * alert the tests use directly. Taps go in through the Driver. What was painted comes out through
 * Overlay, a Painter that records quads and texts instead of drawing them.
 */
#include <gmock/gmock.h>

#include "engine/painter.h"
#include "foundation/drawing/my_alert.h"
#include "foundation/drawing/my_camera.h"
#include "foundation/drawing/my_fade.h"
#include "foundation/drawing/my_image_num.h"
#include "support/driver.h"

namespace quib {
namespace {

using testing::ElementsAre;

constexpr Rect EVERYWHERE{0, 0, 320, 480};

/// Writes down what the frame's overlay paints.
struct Overlay : Painter {
    // Replays the world's overlay into this painter, so making an Overlay takes a record of what
    // is painted at that moment.
    Overlay() {
        for (const auto& step : world().overlay) step(*this);
    }
    void clip(const Rect&) override {}
    void quad(const Affine&, const Quad& quad) override { quads.push_back(quad); }
    void text(const Affine&, const TextRun& run) override { texts.emplace_back(run.text); }

    std::vector<Quad> quads;
    std::vector<std::string> texts;
};

/// A screen that uses the layer as it is meant to be used.
struct AlertScreen : Component {
    using Component::Component;

    // The order matters: the touch is brought up to date first, then the alert reacts to it, and
    // the drawing shows the result in the same frame.
    void update(float) override {
        touch.task();
        alert.tap();
        alert.draw();
    }

    MyTouch touch;
    // Must stay below touch, which it is built from.
    MyAlert alert{touch};
};

class DrawingLayer : public testing::Test {
protected:
    DrawingLayer() { game.root().addChild().add<MyCamera>(); }

    /// At a point of the logical screen.
    void tap(float x, float y) { game.tap(Vec2{x, y} * 2); }
    void post(InputEvent::Kind kind, Vec2 pixel) {
        game.world().post({kind, pixel});
        game.frames(1);
    }
    // Reading the answer uses it up: a second isEndInfo has nothing to give.
    MyAlertInfo answer() {
        game.until([&] { return alert.isEnd(); }, 0.2f);
        return alert.isEndInfo().value();
    }

    Driver game;
    // Made from game, so it has to be declared after it; the references below depend on it in
    // turn.
    AlertScreen& screen = game.root().addChild().add<AlertScreen>();
    MyTouch& touch = screen.touch;
    MyAlert& alert = screen.alert;
};

TEST_F(DrawingLayer, CameraFollowsTheWindowsSize) {
    // The scale is the smaller of width / 320 and height / 480, and the rest is split between two
    // margins. For 1080 by 1920 it is 3.375, which leaves (1920 - 480 * 3.375) / 2 = 150 above.
    // For 1536 by 2048 the side margin of 85.33 is cut to 85.
    const struct {
        Vec2 device;
        int baseX;
        int baseY;
        float scale;
    } cases[]{{{1536, 2048}, 85, 0, 2048 / 480.0f}, {{1080, 1920}, 0, 150, 3.375f}, {{640, 960}, 0, 0, 2}};
    for (const auto& [device, baseX, baseY, scale] : cases) {
        game.world().viewport.screen = device;
        game.frames(1);
        tap(40, 100);
        EXPECT_EQ(MyCamera::baseX, baseX);
        EXPECT_EQ(MyCamera::baseY, baseY);
        EXPECT_FLOAT_EQ(MyCamera::scale, scale);
        // The margin's lost fraction shifts the position a little: 0.33 / 4.27 is about 0.08.
        EXPECT_LT((MyCamera::getMousePos() - Vec2{40, 100}).length(), 0.1f);
    }
}

TEST_F(DrawingLayer, ShortSwipeIsATapAndALongOneAFlick) {
    // In logical units this goes from (100, 100) to (130, 100). The first area holds only the end
    // and the second only the beginning. The tap is used up once it has been taken.
    game.drag({200, 200}, {260, 200});
    EXPECT_FALSE(touch.tap({110, 0, 100, 480})) << "a tap belongs where it began";
    EXPECT_TRUE(touch.tap({90, 90, 20, 20}));
    EXPECT_FALSE(touch.tap());

    using enum MyWork::Direction;
    // The longer axis decides, and an even diagonal counts as vertical. The shortest of these is
    // 70 pixels, against the 60 above that still made a tap.
    const std::pair<Vec2, MyWork::Direction> flicks[]{
        {{80, 0}, RIGHT}, {{-80, 20}, LEFT}, {{0, -70}, UP}, {{80, 80}, DOWN}};
    for (const auto& [step, direction] : flicks) {
        game.drag({200, 200}, Vec2{200, 200} + step);
        // Asking for the wrong direction must not use the flick up.
        EXPECT_FALSE(touch.flick(direction == UP ? DOWN : UP, EVERYWHERE));
        EXPECT_TRUE(touch.flick(direction, EVERYWHERE));
    }
}

TEST_F(DrawingLayer, HoldIsReportedInItsTwentiethFrameAndNotAtTheRelease) {
    // The press runs a frame itself, so the first check is in frame 19 and the second in frame 20.
    post(InputEvent::Kind::PRESS, {100, 100});
    game.frames(18);
    EXPECT_FALSE(touch.hold(EVERYWHERE));
    game.frames(1);
    EXPECT_TRUE(touch.hold(EVERYWHERE));
    game.frames(5);
    post(InputEvent::Kind::RELEASE, {100, 100});
    EXPECT_EQ(touch.touchGroup, MyTouch::TAPRESET);
}

TEST_F(DrawingLayer, QuestionIgnoresTapsWhileOpeningAndAnswersOnce) {
    for (const bool ok : {true, false}) {
        // `ok` has two uses: here it picks the language of the cancel button, and below it picks
        // the button to tap.
        alert.show("Really?\nTruly?", 7, MyAlert::MODE_OKCANCEL, ok);
        // This hits the OK button's place too early and must leave no answer behind.
        tap(90, 255);
        game.frames(8);
        EXPECT_THAT(Overlay().texts, ElementsAre("Really?", "Truly?", "OK", ok ? "Cancel" : "キャンセル"));
        EXPECT_FALSE(alert.isEndInfo());

        tap(ok ? 90 : 230, 255);
        const MyAlertInfo info = answer();
        EXPECT_EQ(info.tag, 7);
        EXPECT_EQ(info.ok, ok);
        EXPECT_FALSE(alert.isEndInfo());
    }
}

TEST_F(DrawingLayer, PickersDigitsWrapWithoutCarrying) {
    alert.showNum(9, 2, 1);
    game.frames(10);
    // Raises the ones from 9 to 0 without touching the tens; the next tap lowers the tens from 0
    // to 9, which makes 90. The third confirms.
    tap(180, 175);
    tap(140, 255);
    tap(160, 300);
    const MyAlertInfo picked = answer();
    EXPECT_EQ(picked.num, 90);
    EXPECT_TRUE(picked.ok);

    alert.showNum(9, 2, 1);
    game.frames(10);
    // A tap outside closes the picker without an OK.
    tap(10, 10);
    EXPECT_FALSE(answer().ok);
}

TEST_F(DrawingLayer, ImageNumberFillsItsPlacesFromTheRight) {
    MyImageNum number;
    number.load("sys/selectnumber");
    // The picture holds ten digits side by side, and a logical unit is two canvas pixels.
    const float place_width = MyWork::loadRSprite("sys/selectnumber").size().x / 10 * 2;
    const auto drawn = [&] {
        std::string places;
        for (const Quad& quad : Overlay().quads) {
            // Pads with spaces up to the digit's place, so gaps on the left show in the result.
            // The digit itself follows from which tenth of the picture is drawn.
            places.resize(std::lround((quad.rect.x + CANVAS_SIZE.x / 2) / place_width), ' ');
            places += std::to_string(std::lround(quad.part.x * 10));
        }
        game.frames(1);
        return places;
    };
    number.draw(905, 0, 0);
    EXPECT_EQ(drawn(), "905");
    number.draw(123, 0, 0, 5);
    EXPECT_EQ(drawn(), "  123");
    // Two places are too few for 123, so the hundreds are dropped.
    number.draw(123, 0, 0, 2);
    EXPECT_EQ(drawn(), "23");
    number.drawZero(7, 0, 0, 3);
    EXPECT_EQ(drawn(), "007");
}

TEST_F(DrawingLayer, FadeSwapsTheSceneInTheDarkAndThenGoes) {
    const Ref<Node> old_scene = screen.node();
    game.world().resources.addPrefab("Next", [](Node& root) { root.addChild("next"); });
    MyFade::start("Next");
    game.frames(9 + 14);
    // The old scene must stay for as long as it can still be seen.
    EXPECT_TRUE(old_scene);

    game.frames(2);
    // The swap has happened, and the overlay is fully opaque over it.
    EXPECT_FALSE(old_scene);
    EXPECT_TRUE(MyFade::isActive());
    EXPECT_FLOAT_EQ(Overlay().quads.at(0).color.a, 1);

    game.frames(14);
    EXPECT_FALSE(MyFade::isActive());
    // Only what the prefab made is left; the camera and the alert's node went with the old scene.
    ASSERT_EQ(game.root().children().size(), 1u);
    EXPECT_EQ(game.root().children()[0]->name, "next");
    EXPECT_THAT(game.look().missing, testing::IsEmpty());
}

}  // namespace
}  // namespace quib
