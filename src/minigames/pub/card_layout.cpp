/*
 * Builds the node tree of a pub card and hands the parts to its `MiniCardCardCtr`. What is seen
 * hangs from one `body` inside the tap area, and the animator moves that body. The root's own
 * position stays free for whoever deals or slides the card, so a flight and a shake do not
 * overwrite each other.
 */
#include "minigames/pub/card_layout.h"

#include "foundation/effects/quest_power_ef.h"
#include "foundation/ui/motion.h"
#include "minigames/frame_layout.h"
#include "minigames/pub/card_effects.h"
#include "minigames/pub/mini_card_card_ctr.h"

namespace quib {
namespace {

constexpr Vec2 WINDOW_AT{0, 14};

void buildBadge(Node& root) {
    ui::popIn(ui::picture(root, "img/MiniCard/badge_up").node());
}

void buildSameCardRing(Node& root) {
    root.size = {56, 56};
    root.add<Image>(MyWork::loadRSprite("ui/fx/ring")).color = Color::hex(0xff4fa8);
    root.add<QuestPowerEf>();
}

void addPicture(Node& body, MiniCardCardCtr& card) {
    card.img_back = ui::picture(body, "img/MiniCard/card_plate");
    auto& shine = card.img_back->node().add<UIImageEffectBlinkColor>();
    shine.time = 0.7f;
    shine.enabled = false;

    card.img_scenery = ui::picture(body, "img/MiniCard/card_scenery", {WINDOW_AT});
    card.img_chara = ui::picture(body, "", {WINDOW_AT - Vec2{0, 44}});
    Node& monster = card.img_chara->node();
    // With the pivot at the bottom, the feet stand at y 14 - 44 = -30, and a change of scale grows
    // the monster upwards from there.
    monster.pivot.y = 0;
    monster.setScale(0.46f);
    ui::breathe(monster);
}

void addMarks(Node& body, MiniCardCardCtr& card) {
    card.ob_stars = body.addChild("stars", {46, 67});
    for (int star = 0; star < PubCard::MAX_RARITY; ++star) {
        // The stars run left from x 46 in steps of 14, so the third sits at 18. The card's rarity
        // is not known here, so as many are built as the highest one needs.
        ui::picture(*card.ob_stars, "img/MiniCard/star", {{-14.0f * static_cast<float>(star), 0}});
    }
    card.ob_element = ui::picture(body, "img/MiniCard/element_seal", {{-43, 63}}).node();
    card.img_element = ui::picture(*card.ob_element, "", {{}, {27, 27}});
    card.ob_ability = ui::picture(body, "img/MiniCard/ability", {{-43, -15}}).node();
}

/// An icon and a number. The font still reads at the size of a hand card.
Text& stat(Node& parent, float y, const std::string& icon) {
    ui::picture(parent, icon, {{-38, y}, {18, 18}});
    // The box is 74 wide around x 8, so it begins at -29, where the icon ends, and right-aligned
    // digits end at 45.
    return ui::text(parent, {.at = {8, y},
                             .size = {74, 22},
                             .font = 18,
                             .align = Align::RIGHT,
                             .outlined = true,
                             .wrap = false,
                             .minFont = minigame::MIN_FONT});
}

void addStats(Node& body, MiniCardCardCtr& card) {
    ui::picture(body, "img/MiniCard/card_stats", {{0, -50}});
    // The gauge and the name plate share this parent, so they can be shown or hidden together. The
    // two numbers hang from `body` and stay.
    card.ob_hpgauge = body.addChild("table");
    Node& bar = ui::picture(*card.ob_hpgauge, "img/MiniCard/card_gauge", {{-28, -59.5f}}).node();
    // With the pivot on the left edge, -28 is where the bar begins, and that end stays put when
    // its width changes.
    bar.pivot.x = 0;
    card.gauge_hp = bar.add<Gauge>();
    card.gauge_hp->speedFrame = 30;
    card.text_power = stat(body, -40.5f, "img/MiniCard/power");
    card.text_hp = stat(body, -59.5f, "img/home/heart");

    Node& plate = ui::panel(*card.ob_hpgauge, {{0, -92}, {132, 28}}, ui::Skin::PLATE, ui::INK);
    card.text_name = ui::text(plate, {.size = {124, 22}, .font = 16, .wrap = false, .minFont = minigame::MIN_FONT});
}

Animator& animate(Node& body) {
    auto& anime = body.add<Animator>();
    anime.state("idle");
    // Key times are fractions of the state's length: the peak at 0.5 comes 0.2 seconds in. The
    // last keys are the resting values, so the card ends where it began.
    anime.state("attack", 0.4f)
        .track(body, Channel::Y, {{0, 0}, {0.15f, -5}, {0.5f, 22}, {0.85f, -2}, {1, 0}})
        .track(body, Channel::SCALE, {{0, 1}, {0.5f, 1.12f}, {1, 1}});
    anime.state("damage", 0.35f)
        .track(body, Channel::X, {{0, 0}, {0.12f, -10}, {0.35f, 9}, {0.6f, -6}, {0.8f, 3}, {1, 0}})
        .track(body, Channel::BRIGHTNESS, {{0, 2}, {1, 1}});
    // This state ends away from the resting values, so it holds its last frame; otherwise a beaten
    // card would come back into view. The fade begins at 0.4, which is 0.2 seconds in.
    anime.state("fallen", 0.5f)
        .whileFlag("dead")
        .hold()
        .track(body, Channel::ROTATION, {{0, 0}, {1, -16}})
        .track(body, Channel::SCALE, {{0, 1}, {1, 0.7f}})
        .track(body, Channel::BRIGHTNESS, {{0, 1}, {0.5f, 0.35f}})
        .track(body, Channel::ALPHA, {{0.4f, 1}, {1, 0}});
    return anime;
}

}  // namespace

void buildPubCard(Node& root) {
    auto& card = root.add<MiniCardCardCtr>();
    card.button_self = ui::tapArea(root, {{}, CARD_SIZE}).onClick("button", card, &MiniCardCardCtr::button);
    Node& body = card.button_self->node().addChild("body");
    card.anime = animate(body);
    addPicture(body, card);
    addMarks(body, card);
    addStats(body, card);

    card.ob_badges = body.addChild("badges", {60, -52});
    // The builder itself is stored, as for the ring below, so no badge exists yet.
    card.ob_up_base = buildBadge;
    card.ob_same_ef = body.addChild("same", WINDOW_AT);
    card.ob_same_ef->add<SameCardEf>().qpe_base = buildSameCardRing;

    // The frame measures 132 by 172, so 6 units stick out on every side of the card. It starts
    // hidden, as a new card is not selected.
    Node& selection = ui::panel(body, {{}, CARD_SIZE + Vec2{12, 12}}, ui::Skin::FRAME, ui::GOLD);
    selection.hide();
    card.ef_blink = selection.add<UIImageEffectBlinkColor>();
}

}  // namespace quib
