/*
 * Builds the node tree of the tower screen, and the node of a single hand sign. buildTower adds
 * the MiniBattle component first; the builders after it hang their nodes under the root and store
 * references in that component, which the battle code then works through. Animators are driven by
 * name, so flags and triggers such as "blink", "dead2" and "close" have to match the battle code.
 * Key times run from 0 to 1 over the length of a state, and X and Y keys are offsets from where
 * the node was placed.
 */
#include "minigames/tower/tower_layout.h"

#include "foundation/ui/motion.h"
#include "minigames/frame_layout.h"
#include "minigames/tower/hand_signs.h"
#include "minigames/tower/mini_battle.h"

namespace quib {
namespace {

using Command = MiniBattle::Command;
using minigame::MIN_FONT;

/// Where the monster and the box stand.
constexpr Vec2 FEET{0, -38};
// The panel, the special and the escape button form one row. The panel, 320 wide around -82, ends
// at 78; the special button spans 80 to 160 and the escape button 162 to 242.
constexpr Vec2 HERO_PANEL{-82, -96};
constexpr Vec2 HERO_FACE{-194, -92};
constexpr float SPECIAL_X = 120;
constexpr float BUTTON_ROW = -206;
/// The two hand signs face each other across the monster.
constexpr Vec2 MONSTER_SIGN{166, 46};
constexpr Vec2 HERO_SIGN{-166, 46};

// The list is indexed by the number of the sign, so its order has to match `TowerTe`; a list that
// is too short throws in at().
Image& signPicture(Node& parent, TowerTe te, const ui::Box& box) {
    Image& image = ui::picture(parent, "", box);
    image.sprite = MyWork::loadRSprites(MiniBattle::SIGN_PICTURES).at(static_cast<std::size_t>(te));
    return image;
}

// The reaction to a hit, shared by hero and monster because playHpChange triggers it by name on
// either. The tracks end at brightness 1 and offset 0, which leaves the body as it was.
void addBlink(Animator& animator, Node& body) {
    animator.state("blink", 0.45f)
        .track(body, Channel::BRIGHTNESS, {{0, 2}, {0.2f, 0.6f}, {0.4f, 2}, {0.6f, 0.7f}, {0.8f, 1}}, Ease::STEP)
        .track(body, Channel::X, {{0, 0}, {0.1f, 11}, {0.3f, -9}, {0.5f, 6}, {0.75f, -3}, {1, 0}});
}

void buildRoom(Node& root, MiniBattle& tower) {
    // It reaches up behind the header, so that the floor begins above the monster's feet.
    tower.img_room = ui::picture(root, "img/MiniBattle/room", {{0, -14}, {minigame::PAGE.size.x, 712}});
    // Lets the picture stretch to fill the whole box instead of keeping its proportions.
    tower.img_room->keepAspect = false;
    Node& room = tower.img_room->node();
    room.hide();
    for (const float x : {-131.0f, 131.0f}) {
        Image& torchlight = ui::picture(room, "ui/fx/glow", {{x, 208}, {110, 110}});
        torchlight.color = ui::GOLD.withAlpha(0.4f);
        ui::pulse(torchlight.node(), 0.3f, 0.7f);
    }
}

void buildMonster(Node& root, MiniBattle& tower) {
    tower.ob_enemy = root.addChild("enemy", FEET);
    tower.ob_enemy->setScale(1.12f);
    tower.ob_enemy->hide();
    tower.img_enemy = ui::picture(*tower.ob_enemy, "");
    Node& body = tower.img_enemy->node();
    // With the pivot at the feet, breathing and the death squash scale the body from the floor and
    // not around its middle.
    body.pivot.y = 0;

    Animator& animator = *(tower.ani_enemy = body.add<Animator>());
    animator.state("still");
    animator.state("bigsmall", 1.6f)
        .whileFlag("bigsmall")
        .loop()
        .track(body, Channel::SCALE_X, {{0, 1}, {0.5f, 0.985f}, {1, 1}})
        .track(body, Channel::SCALE_Y, {{0, 1}, {0.5f, 1.035f}, {1, 1}});
    addBlink(animator, body);
    // The body hops, is squashed to a tenth of its height and fades out from 0.55 on. The hold
    // keeps that end pose while the battle waits out the fall.
    animator.state("dead", 1.3f)
        .whileFlag("dead")
        .hold()
        .track(body, Channel::Y, {{0, 0}, {0.15f, 26}, {0.35f, 0}})
        .track(body, Channel::SCALE_Y, {{0, 1}, {0.15f, 1.1f}, {0.4f, 0.45f}, {0.5f, 0.55f}, {1, 0.1f}})
        .track(body, Channel::SCALE_X, {{0, 1}, {0.15f, 0.92f}, {0.4f, 1.25f}, {1, 1.4f}})
        .track(body, Channel::ALPHA, {{0.55f, 1}, {1, 0}});

    std::vector<Keyframe> tremble;
    // Makes 31 keys that alternate between -7 and 7. Even ones are -7, so the shake starts and
    // ends on the left.
    for (int i = 0; i <= 30; ++i) tremble.push_back({static_cast<float>(i) / 30, i % 2 == 0 ? -7.0f : 7.0f});
    animator.state("dead2", 1.9f)
        .whileFlag("dead2")
        .hold()
        .track(body, Channel::X, tremble)
        .track(body, Channel::BRIGHTNESS, {{0, 2}, {0.15f, 0.4f}, {0.3f, 2}, {0.45f, 0.4f}, {0.6f, 2}})
        .track(body, Channel::SCALE_X, {{0.6f, 1}, {1, 0.05f}})
        .track(body, Channel::SCALE_Y, {{0.6f, 1}, {1, 1.6f}})
        .track(body, Channel::ALPHA, {{0.75f, 1}, {1, 0}});

    Node& plate = *(tower.ob_hpbar = ui::panel(root, {{0, 211}, {228, 58}}, ui::Skin::WELL));
    plate.hide();
    tower.text_hpbar_enemy =
        ui::text(plate, {.at = {0, 11}, .size = {204, 26}, .font = 20, .wrap = false, .minFont = MIN_FONT});
    tower.gauge_enemy = ui::gauge(plate, {{0, -12}, {200, 18}}, ui::RED);
}

void buildHero(Node& root, MiniBattle& tower) {
    Node& side = *(tower.ob_brave = root.addChild("brave"));
    side.hide();
    Node& plate = ui::panel(side, {HERO_PANEL, {320, 92}});
    // Used for two lines of text, so it carries no position; each node is placed after it is made.
    const ui::TextStyle line{.size = {200, 24}, .font = 19, .align = Align::LEFT, .wrap = false, .minFont = MIN_FONT};
    tower.text_hpbar_bravehp = ui::text(plate, line);
    tower.text_hpbar_bravehp->node().position = {40, 22};
    tower.gauge_brave = ui::gauge(plate, {{38, 0}, {204, 18}});
    tower.text_hpbar_bravepower = ui::text(plate, line);
    tower.text_hpbar_bravepower->node().position = {40, -22};
    tower.text_hpbar_bravepower->color = ui::GOLD;

    tower.img_braveface = ui::picture(side, "", {HERO_FACE, {88, 88}});
    Node& face = tower.img_braveface->node();
    Animator& animator = *(tower.ani_brave = face.add<Animator>());
    animator.state("idle", 2).loop().track(face, Channel::Y, {{0, 0}, {0.5f, 2.5f}, {1, 0}});
    addBlink(animator, face);
    // The face tips to 84, settles back to 78 and is held there while the flag is up.
    animator.state("dead", 0.6f)
        .whileFlag("dead")
        .hold()
        .track(face, Channel::ROTATION, {{0, 0}, {0.2f, -12}, {0.8f, 84}, {1, 78}})
        .track(face, Channel::Y, {{0, 0}, {0.3f, 14}, {0.8f, -8}})
        .track(face, Channel::BRIGHTNESS, {{0, 2}, {1, 0.6f}});
}

// The two pictures lie on the same spot, so a state shows one by taking the other's alpha to 0:
// "closed" and "start" hide the open box, and "open" hides the closed one.
void buildBox(Node& root, MiniBattle& tower) {
    Node& box = *(tower.ob_box = root.addChild("box", FEET + Vec2{0, 80}));
    box.hide();
    Node& closed = ui::picture(box, "img/MiniBattle/box_closed").node();
    Node& open = ui::picture(box, "img/MiniBattle/box_open").node();

    Animator& animator = *(tower.ani_box = box.add<Animator>());
    // The box sits still for the first 0.7 of each 1.8 cycle, then rocks 3 to either side and is
    // at rest again by 0.94.
    animator.state("closed", 1.8f)
        .loop()
        .track(open, Channel::ALPHA, {{0, 0}})
        .track(box, Channel::ROTATION, {{0.7f, 0}, {0.78f, 3}, {0.86f, -3}, {0.94f, 0}});
    // Drops in from 130 above, lands halfway through and bounces once, up to 18.
    animator.state("start", 0.5f)
        .track(open, Channel::ALPHA, {{0, 0}})
        .track(box, Channel::ALPHA, {{0, 0}, {0.2f, 1}})
        .track(box, Channel::Y, {{0, 130}, {0.5f, 0}, {0.75f, 18}, {1, 0}});
    animator.state("open", 0.3f)
        .whileFlag("open")
        .hold()
        .track(closed, Channel::ALPHA, {{0, 0}})
        .track(box, Channel::SCALE, {{0, 0.9f}, {0.5f, 1.12f}, {1, 1}});
}

/// A sign with its name, and under them the sign that it beats.
void signButton(Node& panel, MiniBattle& tower, TowerTe te, const Phrase& name, float x, ui::Tone tone) {
    Button& button = ui::button(panel, {}, {.at = {x, BUTTON_ROW}, .size = {158, 118}, .tone = tone});
    button.onClick("buttonCommand", tower, &MiniBattle::buttonCommand, static_cast<Command>(te));
    Node& face = button.node();
    signPicture(face, te, {{-38, 21}, {66, 66}});
    ui::label(face, name, {.at = {33, 19}, .size = {76, 32}, .font = 22, .outlined = true, .wrap = false});

    Node& hint = ui::panel(face, {{0, -28}, {132, 30}}, ui::Skin::PLATE, ui::INK.withAlpha(0.6f));
    // English puts the word before the sign and Japanese puts it after. The picture goes to 32 and
    // the label to -20 in English, and to -32 and 20 in Japanese.
    const float side = language::english ? 1 : -1;
    signPicture(hint, loserTo(te), {{32 * side, 0}, {34, 34}});
    ui::label(hint, {"に勝つ", "beats"}, {.at = {-20 * side, 0}, .size = {64, 26}, .font = 18, .wrap = false});
}

// The y follows the hero's panel, but the height of 92 is written in both places and has to change
// in both to keep the row even.
Button& smallButton(Node& panel, MiniBattle& tower, Command command, const Phrase& name, float x, ui::Tone tone) {
    Button& button = ui::button(panel, {}, {.at = {x, HERO_PANEL.y}, .size = {80, 92}, .tone = tone});
    ui::label(button.node(), name,
              {.at = {0, -22}, .size = {68, 22}, .font = 17, .outlined = true, .wrap = false, .minFont = MIN_FONT});
    return button.onClick("buttonCommand", tower, &MiniBattle::buttonCommand, command);
}

void buildCommands(Node& root, MiniBattle& tower) {
    Node& panel = *(tower.ob_command = root.addChild("command"));
    panel.hide();
    signButton(panel, tower, TowerTe::ATTACK, {"攻撃", "Attack"}, -163, ui::Tone::MAIN);
    signButton(panel, tower, TowerTe::GUARD, {"防御", "Guard"}, 0, ui::Tone::USUAL);
    signButton(panel, tower, TowerTe::MAGIC, {"呪文", "Magic"}, 163, ui::Tone::MAGIC);

    const ui::Box icon{{0, 14}, {52, 52}};
    // The empty slot shows until the special is earned and its button lights up.
    ui::panel(panel, {{SPECIAL_X, HERO_PANEL.y}, {76, 88}}, ui::Skin::CARD, Color::hex(0x7a6fa8));
    // commandInit shows or hides this button's own picture and swaps the sign on every turn, so
    // `SUPER` is only a starting value.
    tower.button_hissatu = smallButton(panel, tower, Command::SPECIAL, {"必殺", "Special"}, SPECIAL_X, ui::Tone::GOLD);
    tower.img_hissatu = signPicture(tower.button_hissatu->node(), TowerTe::SUPER, icon);
    auto& blink = tower.img_hissatu->node().add<UIImageEffectBlinkColor>();
    blink.rgba = {70, 130, 255, 255};
    blink.enabled = false;
    Button& escape = smallButton(panel, tower, Command::ESCAPE, {"逃げる", "Escape"}, SPECIAL_X + 82, ui::Tone::USUAL);
    ui::picture(escape.node(), "img/MiniBattle/escape", icon);

    Animator& animator = *(tower.ani_command = panel.add<Animator>());
    animator.state("wait");
    animator.state("tower_command", 0.15f)
        .onTrigger("open")
        .track(panel, Channel::Y, {{0, -30}, {1, 0}})
        .track(panel, Channel::ALPHA, {{0, 0}, {1, 1}});
    // The panel is hidden once the fade has ended, so commandInit has to show it again before
    // opening it. The callback can hold a reference to the panel because the animator sits on that
    // same node.
    animator.state("close", 0.15f)
        .whileFlag("close")
        .hold()
        .track(panel, Channel::Y, {{0, 0}, {1, -30}})
        .track(panel, Channel::ALPHA, {{0, 1}, {1, 0}})
        .onEnd([&panel] { panel.hide(); });
}

/// One answer of a choice between two, `x` from the middle; the bold one is on the right.
Button& answer(Node& choice, const Phrase& wording, float x, float width) {
    const ui::Tone tone = x > 0 ? ui::Tone::MAIN : ui::Tone::USUAL;
    return ui::button(choice, wording, {.at = {x, 0}, .size = {width, 84}, .tone = tone, .font = 26});
}

void buildChoices(Node& root, MiniBattle& tower) {
    // On either side of the box, so that a double tap on "Leave it" does not land on "Go home".
    Node& box = *(tower.ob_buttonSet_box = root.addChild("boxButtons", {0, 22}));
    answer(box, {"開ける", "Open"}, 164, 152).onClick("button_box_open", tower, &MiniBattle::button_box_open);
    answer(box, {"開けない", "Leave it"}, -164, 152)
        .onClick("button_box_cancel", tower, &MiniBattle::button_box_cancel);
    box.hide();

    Node& next = *(tower.ob_buttonSet_nextFloor = root.addChild("nextButtons", {0, BUTTON_ROW}));
    answer(next, {"上の階へ", "Climb on"}, 118, 224).onClick("button_next_up", tower, &MiniBattle::button_next_up);
    answer(next, {"塔を出る", "Go home"}, -118, 224)
        .onClick("button_next_cancel", tower, &MiniBattle::button_next_cancel);
    // The arrow is placed 300 above a row that is itself at -206, so it floats at 94 on the
    // screen.
    ui::bob(ui::picture(next, "img/MiniBattleEffect/up", {{0, 300}, {50, 60}}).node(), 6);
    next.hide();
}

// The sign's place is kept as an offset, and playSign adds the two up again. For the hero, (-194,
// -92) and an offset of (28, 138) give (-166, 46).
Node& anchor(Node& root, Vec2 at, Vec2 sign_at) {
    Node& made = root.addChild("target", at);
    made.addChild("sign", sign_at - at);
    return made;
}

}  // namespace

void buildTower(Node& root) {
    minigame::backdrop(root);
    auto& tower = root.add<MiniBattle>();
    buildRoom(root, tower);
    tower.ob_tower = minigame::arrivalPicture(root, "img/MiniBattle/tower");
    buildMonster(root, tower);
    buildBox(root, tower);
    buildHero(root, tower);
    buildCommands(root, tower);
    buildChoices(root, tower);

    // Effects, numbers and hand signs are created under this layer at positions read from the two
    // anchors. The layer and the anchors share a parent, so moving the layer would shift
    // everything shown in it away from them.
    tower.ob_particleLayer = root.addChild("particles");
    tower.ob_targetBrave = anchor(root, HERO_FACE, HERO_SIGN);
    // At (0, 62), so hits land on the monster's body and not at its feet.
    tower.ob_targetEnemy = anchor(root, FEET + Vec2{0, 100}, MONSTER_SIGN);
    tower.topbar = minigame::topBar(root);
    tower.textw = minigame::messageWindow(root);
}

void buildHandSign(Node& root) {
    auto& sign = root.add<EfTe>();
    // The whole set is loaded, since the sign to show is known only when playSign calls init.
    sign.sprites = MyWork::loadRSprites(MiniBattle::SIGN_PICTURES);
    sign.img = root.add<Image>();
    sign.outline = {ui::GOLD, 6};
    sign.ef_bigsmall = root.add<GOEffectBigSmall>();
    sign.ef_biglost = root.add<GOEffectBigLost>();
    sign.ef_biglost->frame = 60;
    sign.ef_biglost->size = 1.15f;
    sign.ef_outline = root.add<MyLibrary::UIEffect::OutLineBlinkColor>();
    sign.ef_shake = root.add<GOEffectShake>();
    sign.ef_shake->x = true;
    sign.ef_shake->y = false;
    sign.ef_shake->range = 10;
    sign.ef_shake->speed = 200;
    // These three start switched off. ef_bigsmall is not among them and keeps the setting it was
    // made with.
    sign.ef_biglost->enabled = sign.ef_outline->enabled = sign.ef_shake->enabled = false;
    ui::popIn(root);
}

}  // namespace quib
