/*
 * Builds the node trees of the battle display: the hero cards, the skill bar with its icons, and
 * the target markers. A builder adds the component to a node, hangs pictures, texts and buttons
 * below it, and stores references to them in the component's fields, through which the component
 * drives them later. Parts that wait for an event start hidden or disabled. Movements are layered
 * by nesting nodes, so that a card can hop while its portrait breathes.
 */
#include "battle/view/hud_layout.h"

#include "battle/view/face_icon.h"
#include "battle/view/target_icon.h"
#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"

namespace quib::Battle {
namespace {

constexpr const char* ICONS = "img/Battle/icons";
constexpr Vec2 CARD{98, 164};

// The sprites lie in blocks of `PLACES_PER_TYPE`, one block for each type. File names count from 1
// and the list from 0, so face2_1 is at index `PLACES_PER_TYPE`.
std::vector<Sprite> faceSprites() {
    std::vector<Sprite> sprites;
    for (std::size_t type = 1; type <= std::size(CharacterData::BRAVE_TYPES); ++type) {
        for (int look = 1; look < FaceIcon::PLACES_PER_TYPE; ++look) {
            sprites.push_back(MyWork::loadRSprite("Sprites/face" + std::to_string(type) + "_" + std::to_string(look)));
        }
        // The inner loop stops one short of a full block. This blank fills the last place; without
        // it the sprites of each later type would shift.
        sprites.emplace_back();
    }
    return sprites;
}

/// A gauge with its name and its number written on it.
MyUIImageNum& meter(Node& card, float y, const char* name, Color color) {
    Gauge& gauge = ui::gauge(card, {{0, y - 11}, {86, 12}}, color);
    ui::label(card, name, {.at = {-33, y + 4}, .font = 18, .color = color, .outlined = true, .wrap = false});
    MyUIImageNum& number = ui::number(card, {.at = {44, y + 4}, .height = 21, .digits = 7, .rightAligned = true});
    // The caller gets just the number, and the gauge is reached through it.
    number.gauge = gauge;
    return number;
}

// Returns the node it hides, so that a part can be built, hidden and stored in one expression.
Node& hidden(Node& node) {
    node.hide();
    return node;
}

// The window hangs from `parent` and not from the card, so the two are tied by references alone:
// the face holds the window, and a tap on the window calls the face.
void addItemWindow(FaceIcon& face, Node& parent) {
    Node& window = hidden(ui::panel(parent, {{-192, 240}, {248, 160}}, ui::Skin::PAPER, ui::WHITE.withAlpha(0.94f)));
    window.add<Button>().onClick("button_itemWindow", face, &FaceIcon::button_itemWindow);
    face.ob_itemw = window;
    face.text_items = ui::text(window, {.size = {224, 138},
                                        .font = 18,
                                        .color = ui::INK,
                                        .align = Align::LEFT,
                                        .valign = VAlign::TOP,
                                        .wrap = false,
                                        .minFont = 13});
    Image& more = ui::picture(window, "ui/arrow", {{116, -70}, {36, 36}});
    more.color = ui::GOLD;
    ui::pulse(more.node(), 0.15f);
    face.ob_morePages = more.node();
}

// The badges hang from the card's plate, so they move along with it.
void addCommandBadges(FaceIcon& face, Node& card) {
    Node& order = hidden(ui::panel(card, {{-32, 72}, {34, 36}}, ui::Skin::CARD, ui::RED));
    face.ob_order = order;
    face.num_order = ui::number(order, {.at = {-7, 0}, .height = 26, .digits = 1});

    Node& command = hidden(ui::panel(card, {{24, 72}, {50, 50}}, ui::Skin::PAPER));
    face.skillicon = command.add<FaceIconSkillIcon>();
    face.skillicon->sprite = MyWork::loadRSprites(ICONS);
    face.skillicon->img = ui::picture(command, "", {{}, {40, 40}});

    Image& arrow = ui::picture(card, "ui/arrow", {{0, 92}, {40, 40}});
    arrow.color = ui::GOLD;
    arrow.node().rotation = -90;
    ui::bob(arrow.node(), 4, 0.7f);
    face.ob_waiting = hidden(arrow.node());
}

// The state declared first is where the animator starts and rests, so "idle" must stay first. It
// has no tracks, which leaves the card in its neutral pose.
Animator& animateCard(Node& card) {
    auto& animator = card.add<Animator>();
    animator.state("idle");
    animator.state("attack", 0.35f)
        .track(card, Channel::Y, {{0, 0}, {0.3f, 34}, {1, 0}})
        .track(card, Channel::SCALE, {{0, 1}, {0.3f, 1.1f}, {1, 1}});
    addFlinch(animator, "damage", card, 9);
    // The last keyframe is at 0.8, so each round of 0.55 seconds ends with a rest of 0.11 seconds.
    // It loops until another state is entered.
    animator.state("cheer", 0.55f).loop().track(card, Channel::Y, {{0, 0}, {0.4f, 14}, {0.8f, 0}});
    // Held, so that the card stays 220 below its place instead of springing back.
    animator.state("flee", 0.5f).hold().track(card, Channel::Y, {{0, 0}, {0.3f, 16}, {1, -220}});
    return animator;
}

// The prefab that `SkillBar::init` instantiates for each command. It sets the place of the first
// icon, and the bar adds 85 for each one before it: the third stands at 45 + 170 = 215.
void buildSkillIcon(Node& root) {
    root.position = {45, 3};
    root.size = {85, 96};
    auto& icon = root.add<SkillBarIcon>();
    icon.button = root.add<Button>();
    ui::panel(root, {{}, {80, 84}}, ui::Skin::ROW);
    icon.ob_chosen = hidden(ui::panel(root, {{}, {84, 88}}, ui::Skin::CARD, ui::GOLD));
    icon.sprites = MyWork::loadRSprites(ICONS);
    icon.img_icon = ui::picture(root, "", {{0, 2}, {66, 66}});
}

}  // namespace

// The two slots differ in nothing but their place.
void addAilmentSlots(CombatantView& view, Node& parent, Vec2 first, Vec2 second) {
    const auto slot = [&](Vec2 at) -> AbnormalIcon& {
        Node& node = ui::picture(parent, "", {at, {38, 38}}).node();
        ui::pulse(node, 0.12f);
        auto& icon = node.add<AbnormalIcon>();
        icon.sprites = MyWork::loadRSprites("img/Battle/ailments");
        icon.sprites2 = {MyWork::loadRSprite("img/Battle/wet")};
        return icon;
    };
    view.abnormalIcon = slot(first);
    view.abnormalIcon2 = slot(second);
}

// The swing dies down: with a reach of 9 it goes to 9, -9, 5.4, -2.7 and 0. Both tracks end on
// their neutral values, so the return to the resting state shows no jump.
void addFlinch(Animator& animator, const char* trigger, Node& target, float reach) {
    animator.state(trigger, 0.4f)
        .track(target, Channel::BRIGHTNESS, {{0, 2}, {0.2f, 2}, {0.35f, 0.7f}, {0.5f, 1.5f}, {1, 1}})
        .track(target, Channel::X,
               {{0, 0}, {0.1f, reach}, {0.28f, -reach}, {0.5f, reach * 0.6f}, {0.75f, reach * -0.3f}, {1, 0}});
}

// The button sits on the card, but the animator drives the child `look`, so the card's own node
// stays in place during a hop, a flinch or a flight.
void buildFaceIcon(Node& card, Node& item_windows) {
    auto& face = card.add<FaceIcon>();
    card.size = CARD;
    face.button_face = card.add<Button>();
    Node& look = card.addChild("look");
    face.animator = animateCard(look);
    face.button_face->face = ui::panel(look, {{}, CARD}, ui::Skin::ROW);
    Node& plate = *face.button_face->face;
    // Four larger than the plate each way, so that 2 show on every side.
    face.ob_chosen = hidden(ui::panel(plate, {{}, CARD + Vec2{4, 4}}, ui::Skin::FRAME, ui::GOLD));

    face.sprites = faceSprites();
    face.img_face = ui::picture(plate, "", {{0, 35}, {88, 88}});
    // Runs on the portrait's own node, apart from `look`, whose pose the card's animator writes.
    ui::breathe(face.img_face->node());
    face.ef_blink = face.img_face->node().add<UIImageEffectBlinkColor>();
    face.ef_blink->rgba = {255, 205, 110, 255};
    face.ef_blink->enabled = false;

    face.imgnum_hp = meter(plate, -22, "HP", ui::HP);
    face.imgnum_sp = meter(plate, -55, "SP", ui::SP);
    addAilmentSlots(face, plate, {-31, 12}, {31, 12});
    addCommandBadges(face, plate);
    addItemWindow(face, item_windows);
}

// `SkillBar::open` plays an animation but does not show the node, so the caller has to show the
// bar itself.
SkillBar& buildSkillBar(Node& parent, const ui::Box& box) {
    Node& root = hidden(ui::panel(parent, box));
    auto& bar = root.add<SkillBar>();
    // Six and a half icons wide, which shows that there are more.
    bar.scroll = ui::scrollView(root, {{}, {566, box.size.y - 22}}, ScrollView::Axis::HORIZONTAL);
    bar.ob_skillIcon_base = buildSkillIcon;

    // A child of the bar, so it folds and hides with it. Its centre is 50 beyond the bar's edge
    // and half its height is 48, which leaves a gap of 2.
    Node& note = hidden(ui::panel(root, {{0, box.size.y / 2 + 50}, {box.size.x, 96}}, ui::Skin::PAPER));
    bar.ob_description = note;
    bar.text_description_name = ui::text(
        note, {.at = {-112, 20}, .size = {360, 36}, .font = 28, .color = ui::INK, .align = Align::LEFT, .wrap = false});
    ui::label(note, {"もう一度タップで決定", "Tap again to use"},
              {.at = {186, 20}, .size = {212, 30}, .font = 20, .color = ui::PURPLE, .align = Align::RIGHT});
    bar.text_description_des = ui::text(
        note, {.at = {0, -20}, .size = {584, 34}, .font = 24, .color = ui::INK, .align = Align::LEFT, .wrap = false});

    bar.animator = root.add<Animator>();
    bar.animator->state("idle");
    Node& icons = bar.scroll->node();
    bar.animator->state("open", 0.12f).track(icons, Channel::ALPHA, {{0, 0.2f}, {1, 1}});
    // The state bears the name that `SkillBar::update` waits for, while `close()` fires the
    // shorter trigger. It must hold: a return to "idle" would unfold the bar and change the
    // state's name before the bar is hidden.
    bar.animator->state(SkillBar::CLOSE_STATE, 0.12f)
        .onTrigger("close")
        .hold()
        .track(root, Channel::SCALE_Y, {{0, 1}, {1, 0.1f}});
    return bar;
}

// The button is on the marker and the effects are on the child `sight`, so shaking and pulsing
// leave the button's node alone.
void buildTargetIcon(Node& marker) {
    marker.size = {98, 98};
    auto& icon = marker.add<TargetIcon>();
    icon.button = marker.add<Button>();
    Node& sight = marker.addChild("sight");
    ui::picture(sight, "ui/fx/glow", {{}, {190, 190}}).color = ui::GOLD;
    ui::picture(sight, "img/Battle/target");
    ui::popIn(sight);
    icon.ef_shake = sight.add<GOEffectShake>();
    icon.ef_shake->range = 8;
    icon.ef_shake->speed = 26;
    icon.ef_bigsmall = sight.add<GOEffectBigSmall>();
    icon.ef_bigsmall->range = 0.18f;
    icon.ef_bigsmall->speed = 2;
    // Must start off: `TargetIcon::select` switches it on, and `TargetIcon::update` reads it to
    // tell a chosen marker from one passed over.
    icon.ef_bigsmall->enabled = false;
}

}  // namespace quib::Battle
