/*
 * Builds the hero as a chain of nodes for the picture and a panel for level, HP and name, and
 * leaves what the home driver needs in `BraveCtr`. Taps on the picture go straight to
 * `GameMain::braveQuib`. The three gain builders fill a node they are given with a number and its
 * decoration, then hand the number to `LviconEf`, which centres it, lifts it and destroys the node
 * at the end.
 */
#include "home/hero_layout.h"

#include "foundation/effects/rotate_effects.h"
#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "home/home_layout.h"
#include "home/lv_ctr.h"

namespace quib {
namespace {

// Keys pair a point between 0 and 1 in the state's run with a value. Width and height move against
// each other, so the body seems to keep its volume. Every track ends on the neutral value, 1 or,
// for the rotation, 0, so nothing is left deformed when a state is over.
void animateHero(Animator& animator, Node& body) {
    using enum Channel;
    animator.state("rest").loop();
    animator.state("normal", 0.26f)
        .track(body, SCALE_X, {{0, 1.1f}, {0.35f, 0.95f}, {0.7f, 1.02f}, {1, 1}})
        .track(body, SCALE_Y, {{0, 0.88f}, {0.35f, 1.08f}, {0.7f, 0.98f}, {1, 1}});
    animator.state("lucky", 0.4f)
        .track(body, SCALE_X, {{0, 1.16f}, {0.3f, 0.92f}, {0.75f, 1.05f}, {1, 1}})
        .track(body, SCALE_Y, {{0, 0.82f}, {0.3f, 1.13f}, {0.75f, 0.95f}, {1, 1}})
        .track(body, ROTATION, {{0, 0}, {0.25f, 6}, {0.6f, -4}, {1, 0}});
    animator.state("god", 0.5f)
        .track(body, SCALE_X, {{0, 1.22f}, {0.3f, 1}, {0.75f, 1.08f}, {1, 1}})
        .track(body, SCALE_Y, {{0, 0.78f}, {0.3f, 1.22f}, {0.75f, 0.94f}, {1, 1}})
        .track(body, BRIGHTNESS, {{0, 1.7f}, {1, 1}});
    animator.state("transform", 1.1f)
        .track(body, SCALE, {{0, 0.75f}, {0.25f, 1.25f}, {0.65f, 1.2f}, {0.85f, 0.95f}, {1, 1}})
        .track(body, BRIGHTNESS, {{0, 2}, {0.3f, 2}, {0.7f, 1}, {1, 1}});
}

void addPicture(BraveCtr& brave, GameMain& main) {
    // Breathing, bouncing and being pressed each have a node of their own at the feet, so that they add up.
    Node& breath = brave.node().addChild("breath", HERO_FEET - HERO_CENTRE);
    Node& bounce = breath.addChild("bounce");
    Node& squash = bounce.addChild("squash");
    ui::breathe(breath);
    brave.animator = bounce.add<Animator>();
    animateHero(*brave.animator, bounce);

    // The feet lie 132 below the centre, and this offset of +132 undoes the one on `breath`. The
    // picture is back on the root, while scaling any of the three nodes leaves the feet where they
    // are.
    brave.braveImg = ui::picture(squash.addChild("figure", HERO_CENTRE - HERO_FEET), "");
    // The picture takes the taps but `squash` shows the press, which therefore never fights with
    // the scale that the animator writes to `bounce`.
    brave.braveImg->node().add<Button>().onClick("braveQuib", main, &GameMain::braveQuib).face = squash;
}

void addLevel(Node& panel) {
    constexpr float LABEL_WIDTH = 44;
    Node& line = panel.addChild("level");
    line.pivot.x = 0;
    ui::label(line, "Lv", {.at = {18, -6}, .size = {36, 32}, .font = 30, .color = ui::GOLD, .wrap = false});
    auto& number = ui::number(line, {.at = {LABEL_WIDTH, 0}, .height = 46, .digits = 9});
    // Must come before `LvCtr` is added: its constructor takes this width as that of a single
    // digit.
    line.size = {LABEL_WIDTH + number.digitStep(), 46};
    line.add<LvCtr>(number);
}

HpCtr& addHp(Node& panel) {
    Node& line = panel.addChild("hp", {0, -40});
    auto& hp = line.add<HpCtr>();
    Gauge& bar = ui::gauge(line, {{-26, 0}, {176, 22}});
    // `HpCtr` scales the fill itself, so the gauge's own component is switched off.
    bar.enabled = false;
    hp.img_gauge = bar.image;
    ui::picture(line, "img/home/heart", {{-118, 0}, {34, 34}});

    hp.num_min = ui::number(line, {.at = {94, 0}, .height = 24, .digits = 2, .rightAligned = true, .color = ui::QUIET});
    ui::label(line, ":", {.at = {99, 1}, .font = 20, .color = ui::QUIET});
    hp.num_sec = ui::number(line, {.at = {104, 0}, .height = 24, .digits = 2, .color = ui::QUIET});
    hp.num_sec->zero = true;
    // Writes to both numbers, so it has to follow their assignment.
    hp.setTime(0);
    return hp;
}

/// "+" and the digits, popping in.
void addGain(Node& root, float height, Color color) {
    ui::popIn(root);
    auto& number = ui::number(root, {.height = height, .digits = 9, .color = color});
    // A child of the number's node, so that it moves along when `LviconEf::init` shifts the number
    // to centre it.
    Text& plus =
        ui::text(number.node(), {.at = {-height / 4, 0}, .font = height * 0.9f, .color = color, .outlined = true});
    plus.setText("+");
    root.add<LviconEf>().num = number;
}

void addShout(Node& root, const Phrase& word, float y, float font, Color color) {
    ui::text(root, {.at = {0, y}, .font = font, .color = color, .outlined = true}).setText(word);
}

}  // namespace

BraveCtr& addHero(Node& canvas, GameMain& main) {
    Node& root = canvas.addChild("Brave", HERO_CENTRE);
    auto& brave = root.add<BraveCtr>();
    // Added ahead of the picture in order to lie behind it.
    brave.backdrop = root.addChild("backdrop");
    addPicture(brave, main);

    Node& panel = root.addChild("para");
    brave.braveParaRect = panel;
    ui::panel(panel, {{0, -28}, {304, 132}}).add<PointerTarget>();
    addLevel(panel);
    brave.hpctr = addHp(panel);
    brave.text_name = ui::text(panel, {.at = {0, -68}, .size = {264, 28}, .font = 22, .wrap = false});
    return brave;
}

void buildNormalGain(Node& root) {
    addGain(root, 54, ui::WHITE);
}

void buildLuckyGain(Node& root) {
    constexpr Color LIME = Color::hex(0xc8ff5c);
    root.setOrder(1);
    ui::picture(root, "ui/fx/glow", {{0, 12}, {230, 230}}).color = Color::hex(0x1f9e4a);
    addGain(root, 68, LIME);
    addShout(root, {"ラッキー！", "LUCKY!"}, 50, 28, LIME);
}

void buildGodGain(Node& root) {
    // God gains are drawn over lucky ones, which have order 1.
    root.setOrder(2);
    Image& blaze = ui::picture(root, "ui/fx/impact", {{0, 16}, {260, 260}});
    blaze.color = Color::hex(0xff7a2e);
    auto& spin = blaze.node().add<GOEffectRotate>();
    // Turning about z instead of y keeps the blaze flat on the screen.
    spin.y = false;
    spin.z = true;
    spin.speed = 120;
    addGain(root, 88, Color::hex(0xffe95c));
    addShout(root, {"ゴッド！！", "GOD!!"}, 66, 38, ui::WHITE);
}

}  // namespace quib
