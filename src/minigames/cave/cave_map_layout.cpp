/*
 * Builds the map view: the layers that tiles go into, the hero, the darkness, the battle zoom and
 * the anchors for effects on enemies. `MiniDungeonMap` receives two functions that build a plain
 * tile and an enemy tile, and `MiniDungeon` receives the parts it drives itself. Hero, enemies
 * and, from another layout, party members share the states of `animateFigure`.
 */
#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "minigames/cave/cave_layout.h"
#include "minigames/cave/mini_dungeon.h"

namespace quib::cave_layout {
namespace {

constexpr Vec2 TILE{MiniDungeonMap::tileSizeW, MiniDungeonMap::tileSizeH};
/// How much larger the map is drawn during a battle.
constexpr float BATTLE_ZOOM = 1.75f;
constexpr float ZOOM_SECONDS = 0.3f;

void buildTile(Node& root) {
    // A hair larger than its cell, so that no seam shows between neighbours at any scale.
    root.size = TILE + Vec2{0.6f, 0.6f};
    root.add<MiniDungeonMapTipCtr>().img_self = root.add<Image>();
}

// The root holds the gauge and the marks, and the child "figure" alone is animated, so a jump or a
// fall does not carry the gauge along.
void buildEnemyTile(Node& root) {
    root.setOrder(1);
    auto& tile = root.add<MiniDungeonMapTipCtr>();
    // Placed on the lower edge of the cell, with the picture's pivot at its foot, so that
    // squashing brings the figure down to the ground and not towards its middle.
    Node& figure = root.addChild("figure", {0, -TILE.y / 2});
    tile.img_self = ui::picture(figure, "", {{}, TILE * 1.08f});
    tile.img_self->node().pivot.y = 0;
    tile.anime = animateFigure(figure);

    tile.gauge = ui::gauge(root, {{4, -22}, {34, 7}}, ui::RED);
    tile.img_element = ui::picture(root, "", {{-19, -20}, {14, 14}});
    tile.ob_boss = ui::picture(root, "img/MiniDungeon/boss_mark", {{24, -17}, {18, 18}}).node();
    ui::bob(*tile.ob_boss, 2);
    for (int i = 0; i < CAVE_POWER_UP_MAX; ++i) {
        // The markers run downwards from the top, 12 apart: 26, 14, 2 and so on. They start
        // hidden.
        const Vec2 at{24, 26 - 12 * static_cast<float>(i)};
        Node& marker = ui::picture(root, "img/MiniDungeon/power_up", {at, {13, 13}}).node();
        marker.hide();
        tile.obs_up.emplace_back(marker);
    }
}

}  // namespace

Animator& animateFigure(Node& figure) {
    auto& animator = figure.add<Animator>();
    animator.state("idle", 1.6f).loop().track(figure, Channel::SCALE_Y, {{0, 1}, {0.5f, 1.05f}, {1, 1}});
    // A random starting point in the cycle keeps figures built together from breathing in unison.
    animator.setNormalizedTime(world().decorRandom.real(0, 1));
    animator.state("step", 0.14f).track(figure, Channel::Y, {{0, 0}, {0.5f, 6}, {1, 0}});
    animator.state("attack", 0.3f)
        .track(figure, Channel::Y, {{0, 0}, {0.35f, 14}, {1, 0}})
        .track(figure, Channel::SCALE, {{0, 1}, {0.35f, 1.2f}, {1, 1}});
    animator.state("damage", 0.35f)
        .track(figure, Channel::X, {{0, 0}, {0.15f, -6}, {0.4f, 5}, {0.7f, -3}, {1, 0}})
        .track(figure, Channel::BRIGHTNESS, {{0, 2}, {1, 1}});
    // Lasts as long as the flag "dead" is set; the hold keeps the figure flattened, dark and
    // slightly transparent once the fall has played.
    animator.state("fallen", 0.35f)
        .whileFlag("dead")
        .hold()
        .track(figure, Channel::SCALE_Y, {{0, 1}, {1, 0.55f}})
        .track(figure, Channel::BRIGHTNESS, {{0, 2}, {1, 0.55f}})
        .track(figure, Channel::ALPHA, {{0, 1}, {1, 0.75f}});
    return animator;
}

void mapView(Node& parent, const ui::Box& box, MiniDungeon& cave) {
    Node& viewport = parent.addChild("viewport", box.at, box.size);
    // The battle zoom makes the view larger than the box, and without clipping it would spill over
    // the header and the party.
    viewport.clips = true;

    Node& view = viewport.addChild("map");
    // The whole window fills the width of the box.
    const float fit = box.size.x / (TILE.x * MiniDungeonMap::tileW);
    view.setScale(fit);
    auto& map = view.add<MiniDungeonMap>();
    map.this_rect = view.addChild("scroll");
    // Ground, swamps and objects are added in the order in which they are to be stacked.
    map.rect_layer_map = map.this_rect->addChild("ground");
    map.rect_layer_mapUp = map.this_rect->addChild("swamps");
    map.rect_layer_objects = map.this_rect->addChild("objects");
    map.ob_base_maptip = buildTile;
    map.ob_base_enemytip = buildEnemyTile;
    cave.mapctr = map;

    // Attached to the view and not to "scroll", so moving that node shifts the map beneath the
    // hero while he stays in the middle.
    map.ob_brave = view.addChild("brave", {0, -TILE.y / 2});
    cave.img_brave = ui::picture(*map.ob_brave, "", {{}, TILE * 1.08f});
    cave.img_brave->node().pivot.y = 0;
    cave.animator_brave = animateFigure(*map.ob_brave);

    cave.darkCtr = ui::picture(view, "img/MiniDungeon/darkness").node().add<MiniDungeonDarkCtr>();
    cave.darkCtr->node().hide();

    auto& zoom = view.add<Animator>();
    zoom.state("idle");
    // Holds its last frame, so the map stays enlarged until "far" brings it back to 1.
    zoom.state("near", ZOOM_SECONDS).hold().track(view, Channel::SCALE, {{0, 1}, {1, BATTLE_ZOOM}});
    zoom.state("far", ZOOM_SECONDS).track(view, Channel::SCALE, {{0, BATTLE_ZOOM}, {1, 1}});
    cave.animator_zoom = zoom;

    for (std::size_t side = 0; side < cave.rect_pos_particle_enemy.size(); ++side) {
        const auto direction = static_cast<MyWork::Direction>(side);
        const Vec2 step{static_cast<float>(MyWork::Dir::xUI(direction)),
                        static_cast<float>(MyWork::Dir::yUI(direction))};
        // These anchors belong to the viewport, which does not zoom, so the offset is worked out
        // for the enlarged map: one tile in the given direction, times 1.75, times the fit.
        cave.rect_pos_particle_enemy[side] = viewport.addChild("enemy", step * TILE * (BATTLE_ZOOM * fit));
    }
}

}  // namespace quib::cave_layout
