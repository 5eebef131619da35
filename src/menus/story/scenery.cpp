/*
 * Draws the place of a story from one table row: a backdrop, a guest figure put together from
 * pictures, and drifting specks. The same row also gives the backdrop for a small frame and the
 * number of the heroes' look. Lookups by id go through settingOf, so the list, the scene and the
 * cast agree with each other. The cover needs no id and uses fixed pictures.
 */
#include "menus/story/scenery.h"

#include <span>

#include "engine/particles.h"
#include "foundation/my_work.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/motion.h"

namespace quib::Story {
namespace {

/// A picture at its place in a figure.
struct Part {
    const char* path;
    Vec2 at;
};

/// Somebody too large, or too minor, for a portrait.
struct Guest {
    // A view, not a copy: it points at the arrays below, which last as long as the program. A
    // guest left out of the table has no parts.
    std::span<const Part> parts;
    Vec2 at;
    float scale = 1;
};

struct Setting {
    const char* backdrop;
    /// Of the backdrop's centre: it puts the ground under the portraits' feet.
    float y;
    // Becomes the digit at the end of the heroes' sprite paths, so 2 gives "Sprites/brave1_2".
    int look;
    /// The colour of the specks that drift through the air.
    Color motes;
    Guest guest;
};

constexpr Part TURNIP_THIEF[]{{"img/enemyL/dan_e14@2x"}};
constexpr Part NIGHT_OWL[]{{"img/enemyL/dan_e18@2x"}};
constexpr Part SNOWBALL_HARE[]{{"img/enemyL/dan_e25@2x"}};
constexpr Part DEEP_DEVIL_LORD[]{{"img/Battle/daimao/body", {0, -21}},
                                 {"img/Battle/daimao/head", {0, 102}},
                                 {"img/Battle/daimao/sword_broken", {-221, 13}},
                                 {"img/Battle/daimao/shield_broken", {217, -71}}};
constexpr Part VELMO[]{{"img/Battle/velmo/wing_left", {-178, 67}},
                       {"img/Battle/velmo/wing_right", {178, 67}},
                       {"img/Battle/velmo/tail", {166, -142}},
                       {"img/Battle/velmo/body", {0, -45}},
                       {"img/Battle/velmo/head", {-8, 122}}};

constexpr const char* NIGHT = "img/story/back/night";

/// By story id, from 1.
constexpr Setting SETTINGS[]{
    {"img/story/back/palace", 70, 1, ui::PAPER},
    {"img/story/back/meadow", 70, 2, Color::hex(0xffc2dc), {TURNIP_THIEF, {-262, -50}, 0.42f}},
    {"img/story/back/forest", 70, 2, Color::hex(0xe6ff8a), {NIGHT_OWL, {-196, 258}, 0.55f}},
    {"img/story/back/desert", 70, 3, Color::hex(0xffe2a8)},
    {"img/story/back/peaks", 70, 3, ui::WHITE, {SNOWBALL_HARE, {-270, -40}, 0.38f}},
    {"img/Battle/mao/back", -40, 4, ui::SP},
    {"img/Battle/daimao/back", -40, 4, Color::hex(0xffa04a), {DEEP_DEVIL_LORD, {0, 110}, 0.9f}},
    {NIGHT, 73, 5, ui::GOLD, {VELMO, {0, 140}, 0.85f}},
};

// An id outside 1 to 8 falls back to the first row: 3 reads index 2, while 0 and 9 read index 0.
const Setting& settingOf(int story_id) {
    const bool listed = story_id >= 1 && story_id <= std::ssize(SETTINGS);
    return SETTINGS[listed ? story_id - 1 : 0];
}

// The parts hang from one node, so scale and breathing apply to the figure as a whole. Without
// parts the node stays empty.
void addGuest(Node& parent, const Guest& guest) {
    Node& figure = parent.addChild("guest", guest.at);
    figure.setScale(guest.scale);
    ui::breathe(figure);
    for (const Part& part : guest.parts) ui::picture(figure, part.path, {part.at});
}

// Specks fade to transparent in their own colour, so none changes its hue on the way out.
void addMotes(Node& parent, Color color) {
    parent.addChild("motes", {0, 80})
        .add<Particles>(ParticleStyle{.sprite = MyWork::loadRSprite("ui/fx/dot"),
                                      .burst = 12,
                                      .rate = 5,
                                      .life = {2, 4},
                                      .area = {640, 560},
                                      .direction = {200, 260},
                                      .speed = {12, 36},
                                      .size = {6, 13},
                                      .startColor = color,
                                      .endColor = color.withAlpha(0)});
}

}  // namespace

void addScenery(Node& parent, int story_id) {
    const Setting& setting = settingOf(story_id);
    ui::picture(parent, setting.backdrop, {{0, setting.y}});
    addGuest(parent, setting.guest);
    addMotes(parent, setting.motes);
}

void addGlimpse(Node& frame, int story_id) {
    frame.clips = true;
    Image& glimpse = ui::picture(frame, settingOf(story_id).backdrop);
    // Shrinks the backdrop by the ratio of frame to canvas width; clipping cuts off what is still
    // too tall. The frame must have its size by now.
    glimpse.node().setScale(frame.size.x / CANVAS_SIZE.x);
    glimpse.color = Color::hex(0xb4accc);
}

void addCover(Node& frame) {
    ui::picture(frame, NIGHT);
    const Part heroes[]{
        {"Sprites/brave2_3", {-176, -278}}, {"Sprites/brave3_3", {176, -278}}, {"Sprites/brave1_3", {0, -290}}};
    for (const Part& hero : heroes) {
        Node& figure = ui::picture(frame, hero.path, {hero.at, {208, 240}}).node();
        // With the pivot at the bottom, the y of a hero is where the feet stand, and they stay
        // there while the figure breathes.
        figure.pivot.y = 0;
        ui::breathe(figure);
    }
    addMotes(frame, ui::GOLD);
}

int heroLook(int story_id) {
    return settingOf(story_id).look;
}

}  // namespace quib::Story
