/*
 * Plays a user's input into the widgets and checks what they report and show: taps, scrolling,
 * sliding, typing, the layout of text and the drawing of pictures. The Driver posts the events and
 * runs the frames, and its look method tells which texts, buttons and overflows are on show.
 * Pointer positions are canvas pixels with y going down, while nodes are placed from the centre
 * with y going up.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/platform/desktop.h"
#include "engine/platform/font.h"
#include "engine/platform/offscreen.h"
#include "foundation/ui/controls.h"
#include "support/driver.h"

namespace quib {
namespace {

using testing::ElementsAre;

constexpr Vec2 CENTRE{320, 480};

TEST(Pointer, TheTopmostTargetTakesATapAndABlockerKeepsIt) {
    Driver stage;
    std::string taps;
    ui::tapArea(stage.root(), {{}, {200, 200}}).onClick("under", [&] { taps += "u"; });
    Button& over = ui::tapArea(stage.root(), {{}, {100, 100}}).onClick("over", [&] { taps += "o"; });

    // The later sibling lies on top, so the tap adds "o"; press goes by the name and adds "u".
    stage.tap(CENTRE).press("under");
    stage.drag(CENTRE, CENTRE + Vec2{80, 0});  // Let go elsewhere: no click.
    // A disabled button still takes the taps at its place, so "under" gets nothing through it.
    over.interactable = false;
    stage.tap(CENTRE);
    ui::blocker(stage.root());
    // This point is outside the upper button, which reaches 50 from the centre, but inside the
    // lower one. Only the blocker is in the way.
    stage.tap(CENTRE + Vec2{80, 0});
    EXPECT_EQ(taps, "ou");
    EXPECT_TRUE(stage.look().buttons.empty());
}

TEST(Pointer, TwoTapsInOneFrameAreTakenOneAFrameOnAnyScreen) {
    Driver stage;
    stage.world().viewport.screen = {1920, 480};
    int clicks = 0;
    ui::tapArea(stage.root(), {{300, 460}, {40, 40}}).onClick([&] { ++clicks; });
    for (int i = 0; i < 2; ++i) {
        // The screen's height halves the scale and its middle is at (960, 240). The area's centre
        // is thus at 960 + 300 / 2 = 1110 and 240 - 460 / 2 = 10.
        stage.world().post({InputEvent::Kind::PRESS, {1110, 10}});
        stage.world().post({InputEvent::Kind::RELEASE, {1110, 10}});
    }
    // Both taps are already waiting, yet one frame takes only the first.
    stage.frames(1);
    EXPECT_EQ(clicks, 1);
    stage.frames(1);
    EXPECT_EQ(clicks, 2);
}

TEST(ScrollView, ADragOrTheWheelScrollsWithoutClickingAndHiddenRowsCannotBeTapped) {
    Driver stage;
    ScrollView& view = ui::scrollView(stage.root(), {{}, {200, 200}});
    view.length = 1000;
    std::vector<int> clicked;
    for (int row = 0; row < 10; ++row) {
        ui::tapArea(view.content(), {{0, -50 - 100.0f * row}, {200, 100}}).onClick([&, row] {
            clicked.push_back(row);
        });
    }

    // Row 2 lies here, but the view ends 100 below the centre, so the row is cut off and must not
    // be clicked.
    stage.tap(CENTRE + Vec2{0, 150});
    stage.drag(CENTRE + Vec2{0, 50}, CENTRE - Vec2{0, 50});
    EXPECT_GE(view.offset(), 100);
    stage.world().post({.kind = InputEvent::Kind::WHEEL, .wheel = {0, -100}});
    stage.frames(1).tap(CENTRE + Vec2{0, 50});
    // The wheel cannot pass the end: 1000 of content less the 200 in view. The tap, 150 below the
    // view's top, then falls at 950, in row 9.
    EXPECT_EQ(view.offset(), 800);
    EXPECT_THAT(clicked, ElementsAre(9));
}

TEST(Slider, FollowsThePointerWithinItsRail) {
    Driver stage;
    std::vector<float> values;
    ui::slider(stage.root(), {{}, {252, 80}}).changed = [&](float value) { values.push_back(value); };
    stage.drag(CENTRE + Vec2{50, 0}, CENTRE + Vec2{300, 0});
    // The values fit a rail of 200 within the 252: 0.5 + 50 / 200 = 0.75. Past the rail's end the
    // value stays at 1.
    EXPECT_THAT(values, ElementsAre(0.75f, 0.875f, 1));
}

TEST(TextInput, ComposesAndEditsWholeCharacters) {
    Driver stage;
    TextInput& field = ui::textField(stage.root(), {{}, {400, 80}});
    // "lost" is typed before the field has the focus. The tab is dropped, and the erasing takes
    // the emoji whole, which leaves the cursor between "a" and "b".
    stage.type("lost").press("input").type("a\t😀b").key(Key::LEFT).key(Key::ERASE);
    stage.world().post({.kind = InputEvent::Kind::COMPOSITION, .text = "ゆう"});
    // During a composition the key leaves the field's own text alone. The composition is shown at
    // the cursor but is not part of text().
    stage.key(Key::ERASE);
    EXPECT_THAT(stage.look().texts, ElementsAre("aゆうb"));
    EXPECT_EQ(field.text(), "ab");
    stage.type("勇");
    EXPECT_THAT(stage.look().texts, ElementsAre("a勇b"));
}

TEST(Text, WrapsByTheRulesOfEachLanguage) {
    Driver stage;
    // At size 20 a line of 100 holds ten narrow characters or five wide ones. A full stop may not
    // begin a line, so it takes the character before it along, and an opening bracket may not end
    // one. A newline at the very end adds no line.
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"one two three", {"one two", "three"}},    {"abcdefghijklm", {"abcdefghij", "klm"}},
        {"あいうえおかき", {"あいうえお", "かき"}}, {"あいうえお。か", {"あいうえ", "お。か"}},
        {"あいうえ「お」", {"あいうえ", "「お」"}}, {"a\n\nb\n", {"a", "", "b"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        for (const auto& line : layOutText(text, {.fontSize = 20}, {100, 0}, stage.world().font).lines) {
            lines.push_back(line.text);
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST(Text, ShrinksToFitAndIsReportedWhenItCannot) {
    Driver stage;
    Text& text = ui::label(stage.root(), "0123456789", {.size = {100, 30}, .font = 30});
    // At 30 the ten digits would be 150 wide; at 20 they are exactly 100.
    EXPECT_EQ(text.layout().fontSize, 20);
    EXPECT_TRUE(stage.look().overflow.empty());
    text.setText("0123456789 too long");
    EXPECT_THAT(stage.look().overflow, ElementsAre("0123456789 too long"));
}

TEST(Text, IsOnlyRasterisedWhenItChanges) {
    Driver stage;
    Text& text = ui::label(stage.root(), "Level 1", {.font = 30});
    const long first = stage.draw().linesRasterised();
    // Small changes of scale and shifts of part of a pixel, as effects make them, must reuse the
    // line already rasterised.
    for (const float scale : {1.0f, 1.0f, 1.02f, 1.05f, 0.97f}) {
        text.node().setScale(scale);
        text.node().position.x += 0.3f;
        EXPECT_EQ(stage.draw().linesRasterised(), first);
    }
    text.setText("Level 2");
    EXPECT_GT(stage.draw().linesRasterised(), first);
}

TEST(Picture, ABigOneShowsAsADraftAndThenSharp) {
    Driver stage;
    ui::picture(stage.root(), "img/online/welcome");
    const std::string file = stage.dataDir() + "/shot.png";
    // Frames are compared by the bytes of their PNG files.
    const auto shotOf = [&](Offscreen& screen) {
        screen.render(stage.world());
        screen.savePng(file);
        std::ifstream png(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(png), {});
    };
    const std::string sharp = shotOf(stage.draw());

    Font font(findAssets() + "/font.ttf");
    Offscreen hurried(font, Loading::DRAFT);
    // Counts the frames that differ from the sharp one. There must be at least one, and the limit
    // ends the test if the sharp picture does not come.
    int drafts = 0;
    while (shotOf(hurried) != sharp) ASSERT_LT(++drafts, 200);
    EXPECT_GT(drafts, 0);
}

}  // namespace
}  // namespace quib
