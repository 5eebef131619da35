/*
 * Builds the home screen under one canvas and wires it to `GameMain`. The driver is created first
 * because the hero and the buttons need it as the target of their handlers. The layers then follow
 * from back to front, and the driver keeps references to those it has to control. Places are in
 * canvas units with y upwards, except under the map and the clouds, whose nodes are scaled by 2.
 */
#include "home/home_layout.h"

#include <fmt/core.h>

#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "foundation/ui_canvas.h"
#include "foundation/ui_text_jp_or_en.h"
#include "home/hero_layout.h"
#include "home/map_walk.h"
#include "home/menu_layout.h"
#include "home/quests/quests_layout.h"
#include "home/special_time/special_time_layout.h"
#include "home/top_bar.h"

namespace quib {
namespace {

/// The road that is drawn on the map, from its centre, in the pictures' own units. Five markers to a land.
constexpr Vec2 ROUTE[]{
    {-120, -1120}, {20, -1090}, {160, -1020}, {230, -900},  {160, -790},   // meadows
    {50, -630},    {-90, -585}, {-220, -520}, {-240, -400}, {-135, -315},  // forest
    {-20, -155},   {120, -120}, {240, -50},   {240, 70},    {120, 150},    // desert
    {0, 290},      {-140, 330}, {-250, 420},  {-230, 540},  {-100, 605},   // peaks
    {40, 760},     {180, 795},  {270, 890},   {210, 1000},  {60, 1040},    // waste
};
// The height of the row of counters; the quest board is lined up with it too.
constexpr float COUNTERS_Y = 268;

MapWalk& addMap(Node& canvas) {
    // Covers the whole canvas, so there is a background even while the map is hidden.
    ui::fill(canvas, {{}, CANVAS_SIZE}, ui::PANEL);
    // With its origin at the feet, moving the map by the negative of a marker brings that marker
    // under the hero.
    Node& root = canvas.addChild("Map", HERO_FEET);
    auto& walk = root.add<MapWalk>();
    // The map's node doubles everything in it, so the markers are stored at half size: {-120,
    // -1120} becomes {-60, -560}. `MapWalk::makePos` multiplies by the scale again. `ROUTE` may
    // not hold more markers than `routePoint` has room for, 25, as nothing checks the end.
    std::ranges::transform(ROUTE, walk.routePoint.begin(), [](Vec2 marker) { return marker / MapWalk::MAP_SCALE; });

    Node& map = root.addChild("map");
    walk.tra_map = map;
    map.setScale(MapWalk::MAP_SCALE);
    // Stays hidden until `MapWalk::init` has placed it and fades it in.
    map.hide();
    const auto& strips = MyWork::loadRSprites("img/home/map");
    // Centres the stack: four strips get the rows -1.5, -0.5, 0.5 and 1.5, the first one lowest.
    // The strips must be equally high, since each one's place is worked out from its own height.
    float row = (1 - static_cast<float>(strips.size())) / 2;
    for (const Sprite& strip : strips) {
        const Vec2 size = strip.size() / MapWalk::MAP_SCALE;
        map.addChild("strip", {0, row++ * size.y}, size).add<Image>(strip);
    }
    return walk;
}

void addClouds(Node& canvas) {
    Node& sky = canvas.addChild("Clouds");
    // The places below and the limits in `CloudMove` count in these doubled units, so its range of
    // 205 is 410 on the canvas.
    sky.setScale(2);
    int count = 0;
    for (const Vec2 at : {Vec2{-110, 88}, Vec2{120, 52}, Vec2{-170, -35}, Vec2{150, -135}}) {
        // The pictures run 1, 2, 3, 1 and the directions alternate, starting to the right. `count`
        // may only go up in the later line, after the picture has been chosen.
        Image& cloud = ui::picture(sky, fmt::format("img/home/cloud{}", count % 3 + 1), {at, {90, 40}});
        cloud.color.a = 0.7f;
        cloud.node().add<CloudMove>(count++ % 2 == 0 ? MyWork::Direction::RIGHT : MyWork::Direction::LEFT);
    }
}

/// An icon and a value in a hollow.
Text& addCounter(Node& bar, const char* icon, float left, float width, Color color) {
    Node& well = ui::panel(bar, {{left + width / 2, COUNTERS_Y}, {width, 48}}, ui::Skin::WELL);
    // The icon ends 43 from the left edge. The text starts at 44 and stops 12 short of the right
    // edge, whatever the width of the well.
    ui::picture(well, icon, {{22 - width / 2, 0}, {42, 42}});
    return ui::text(well,
                    {.at = {16, 0}, .size = {width - 56, 32}, .color = color, .align = Align::RIGHT, .wrap = false});
}

void addRoad(Node& bar) {
    constexpr float LEFT = -288;
    Node& road = bar.addChild("MaoBar", {0, 338});
    auto& progress = road.add<MaoBarCtr>();
    // The 8 extra units leave a rim of 4 at either end, so the fill itself is `WIDTH` long.
    Gauge& gauge = ui::gauge(road, {{LEFT + MaoBarCtr::WIDTH / 2, 0}, {MaoBarCtr::WIDTH + 8, 28}}, ui::SP);
    gauge.enabled = false;
    progress.gauge = gauge.image;

    // The kings and the castle stand on the hollow, where the bar's own places count.
    Node& hollow = *gauge.node().parent();
    // Gives the x from the middle of the bar: no progress lies at `-WIDTH / 2`, half of it at 0
    // and `MAXSINDO` at `WIDTH / 2`. The cast keeps the division from being done in whole numbers,
    // which would put everything short of the end at the start.
    const auto placeOf = [](int sindo) {
        return MaoBarCtr::WIDTH * (static_cast<float>(sindo) / GameData::MAXSINDO - 0.5f);
    };
    // One king for each full area. The loop stops before `MAXSINDO`, where the castle stands.
    for (int sindo = GameData::AREASINDO; sindo < GameData::MAXSINDO; sindo += GameData::AREASINDO) {
        ui::picture(hollow, "img/home/king", {{placeOf(sindo), 3}, {36, 36}});
    }
    ui::picture(hollow, "img/home/castle", {{placeOf(GameData::MAXSINDO) + 18, 8}});

    // Follows the kings and the castle, so that the hero's face passes in front of them.
    progress.rider = hollow.addChild("rider");
    progress.icon = ui::picture(*progress.rider, "", {{0, 6}, {56, 56}});
    for (std::size_t type = 0; type < progress.sprites_brave.size(); ++type) {
        progress.sprites_brave[type] = MyWork::loadRSprite(fmt::format("Sprites/face{}_3", type + 1));
    }
    progress.icon_shake = progress.icon->node().add<GOEffectShake>();
    progress.icon_shake->range = 8;
    progress.icon_shake->speed = 60;
    progress.icon_shake->enabled = false;

    // The bubble and the text in it are both flipped below. The second flip cancels the first, so
    // the words still read the right way round.
    Text& cry = ui::speech(*progress.rider, {{-140, 4}, {190, 48}}, 22);
    progress.ob_hukidashi = cry.node().parent();
    progress.ob_hukidashi->hide();
    // Mirrored, for the tail to point at the hero.
    progress.ob_hukidashi->scale.x = cry.node().scale.x = -1;
    cry.node().size = {170, 32};
    cry.align = Align::CENTER;
    cry.node().add<UITextJpOrEn>(Phrase{"魔王城に到着！", "The castle!"});

    progress.text_sindo = addCounter(bar, "img/home/progress", -142, 144, ui::SP);
}

Node& addTopBar(Node& canvas) {
    Node& bar = canvas.addChild("TopBar");
    // The bar fills whatever is left between its fixed lower edge and the top of the page.
    const float height = ui::PAGE_TOP - TOP_BAR_BOTTOM;
    ui::fill(bar, {{0, TOP_BAR_BOTTOM - 6}, {CANVAS_SIZE.x, 8}}, ui::INK.withAlpha(0.25f));
    ui::fill(bar, {{0, TOP_BAR_BOTTOM + height / 2}, {CANVAS_SIZE.x, height}}, ui::PANEL).add<PointerTarget>();
    ui::fill(bar, {{0, TOP_BAR_BOTTOM}, {CANVAS_SIZE.x, 4}}, ui::GOLD);
    addRoad(bar);
    addCounter(bar, "img/home/coin", -310, 160, ui::GOLD).node().add<GoldCtr>();
    addCounter(bar, "img/home/quest", 10, 122, ui::WHITE).node().add<QuestNumBar>();
    return bar;
}

void addButtons(Node& canvas, GameMain& main) {
    const auto style = [](float x, ui::Tone tone, const char* icon) {
        return ui::ButtonStyle{.at = {x, -388}, .size = {204, 92}, .tone = tone, .font = 28, .icon = icon};
    };
    Node& row = canvas.addChild("Buttons");
    ui::button(row, {"メニュー", "Menu"}, style(-210, ui::Tone::MAIN, "img/home/menu_tower"))
        .onClick("buttonMenu", main, &GameMain::buttonMenu);
    ui::button(row, {"つよさ", "Status"}, style(0, ui::Tone::USUAL, "img/home/item"))
        .onClick("button_braveParaShow", main, &GameMain::button_braveParaShow);
    Button& story = ui::button(row, {"物語", "Story"}, style(210, ui::Tone::MAGIC, "img/home/story"))
                        .onClick("buttonStory", main, &GameMain::buttonStory);
    // The driver keeps the mark so that it can show it later; until then it is hidden.
    main.ob_storyNew = addNewMark(story.node(), {56, 44});
    main.ob_storyNew->hide();
}

}  // namespace

// The mark comes back visible and pulsing. Callers that don't want it yet have to hide it, as
// `addButtons` does at once and `MenuIconCtr` does when it starts.
Node& addNewMark(Node& button, Vec2 at) {
    Node& mark = ui::panel(button, {at, {76, 38}}, ui::Skin::CARD, ui::GOLD);
    mark.rotation = 8;
    ui::label(mark, "NEW", {.at = {0, 2}, .size = {64, 26}, .color = ui::INK, .wrap = false});
    ui::pulse(mark, 0.12f);
    return mark;
}

void buildHome(Node& root) {
    auto& main = root.addChild("GameCtr").add<GameMain>();
    Node& canvas = root.addChild("CanvasHome");
    canvas.add<UICanvasSetCamera>();
    main.mainCanvas = canvas;

    // From the back to the front.
    main.mapWalk = addMap(canvas);
    addClouds(canvas);
    // Scenery for the special times. It is created here to get its place behind the hero, and
    // handed over further down.
    Node& scenery = canvas.addChild("Scenery");
    main.questsGO = canvas.addChild("Quests");
    main.braveCtr = addHero(canvas, main);
    main.braveGO = main.braveCtr->node();
    // The counterpart of `Quests`, which lies behind the hero; this one lies in front.
    main.quest_front = canvas.addChild("QuestsFront");
    Node& top_bar = addTopBar(canvas);
    addQuestBoard(main, top_bar, {225, COUNTERS_Y + 2});
    addButtons(canvas, main);
    main.specialTime = SpecialTime::addSpecialTimes(canvas, scenery, main);
    addBottomBar(canvas);
    // Coming last, the menu dims and covers the layers before it, apart from those with a higher
    // order of their own.
    main.menuCtr = addMenu(canvas);
}

}  // namespace quib
