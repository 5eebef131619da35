/*
 * Dresses one card view from a `PubCard` and routes its taps. `init` fills in everything that
 * stays fixed, then `handCard` or `tableauCard` decides the size and which callback `button`
 * calls. A view can go from hand to table without being rebuilt: `tableauCard` changes `mode`, and
 * the old hand callback is no longer reached. Later changes of HP come through `up`.
 */
#include "minigames/pub/mini_card_card_ctr.h"

#include <algorithm>
#include <array>

#include "minigames/elements.h"
#include "minigames/pictures.h"

namespace quib {
namespace {

/// From rarity 1 up.
constexpr std::array PLATE_COLORS{MyWork::newColor(193, 255, 204), MyWork::newColor(216, 187, 218),
                                  MyWork::newColor(255, 118, 118), MyWork::newColor(219, 219, 219),
                                  MyWork::newColor(255, 236, 150), MyWork::newColor(94, 142, 255)};
constexpr int FIRST_SHINY_RARITY = 4;
constexpr float BADGE_PITCH = 15;
/// How far a selected card stands out of the hand.
constexpr float SELECTED_LIFT = 14;

/// A channel of a plate's shine, from 0 to 255. It stops short of white, so that the rarity can always be told.
int paler(float channel) {
    // A channel runs from 0 to 1 here: 0.5 becomes 0.7 and gives 178, while 0.9 is capped at 1 and
    // gives 255.
    constexpr float LIFT = 0.2f;
    return static_cast<int>(255 * std::min(channel + LIFT, 1.0f));
}

Color sceneryColor(Element element) {
    switch (element) {
        case Element::FIRE: return Color::hex(0xffc29a);
        case Element::WATER: return Color::hex(0xaadcff);
        case Element::GROUND: return Color::hex(0xd9e69c);
        case Element::LIGHT: return Color::hex(0xfff3b0);
        case Element::DARK: return Color::hex(0xb7a4e6);
        default: return Color::hex(0xfff7e2);
    }
}

}  // namespace

void MiniCardCardCtr::init(const PubCard& card) {
    img_chara->setNativeSprite(monsterPicture(card.id));
    img_scenery->color = sceneryColor(card.element);
    const std::string icon = elementIcon(card.element);
    ob_element->setActive(!icon.empty());
    if (!icon.empty()) img_element->sprite = MyWork::loadRSprite(icon);

    // Guards the index below: rarity 1 takes entry 0, so `PLATE_COLORS` needs at least
    // `MAX_RARITY` entries. A card outside the range keeps the plate's present colour and does not
    // shine.
    const bool ranked = card.rare >= 1 && card.rare <= PubCard::MAX_RARITY;
    if (ranked) img_back->color = PLATE_COLORS[card.rare - 1];
    auto& shine = img_back->node().get<UIImageEffectBlinkColor>();
    shine.enabled = ranked && card.rare >= FIRST_SHINY_RARITY;
    // Derived from the plate's colour, so it has to be set after that.
    shine.rgba = {paler(img_back->color.r), paler(img_back->color.g), paler(img_back->color.b), 255};
    int stars = 0;
    // Counts from 1: with rarity 3 the first three stars are shown and the rest hidden.
    for (const auto& star : ob_stars->children()) star->setActive(++stars <= card.rare);

    ob_ability->setActive(card.ability != PubAbility::NONE);
    text_name->setText(card.name);
    text_power->setText(std::to_string(card.power));
    gauge_hp->setInit(card.hpMax, card.hp);
    // Hidden until `tableauCard` shows it, as a card in the hand or from the draw machine starts
    // without it.
    ob_hpgauge->hide();
    up(card);
}

void MiniCardCardCtr::handCard(int pos, MyWork::ClickMethodInt click) {
    node().setScale(HAND_SCALE);
    handPos = pos;
    mode = Mode::HAND;
    button_hand = std::move(click);
    // The place is part of the name, which keeps the hand's buttons apart: place 2 is
    // "game_tap_card:2".
    button_self->name = "game_tap_card:" + std::to_string(pos);
}

void MiniCardCardCtr::tableauCard(MyWork::ClickMethod click) {
    node().setScale(1);
    ob_hpgauge->show();
    mode = Mode::TABLE;
    button_table = std::move(click);
    button_self->name = "game_tap_buttonTable";
    // Tests the member, not `click`, which has been moved from by now.
    if (!button_table) tapOff();
}

void MiniCardCardCtr::button() {
    if (mode == Mode::TABLE && button_table) button_table();
    if (mode == Mode::HAND && button_hand) button_hand(handPos);
}

void MiniCardCardCtr::tapOff() {
    // Switched off whole, because a card that merely waits must not take a button's disabled look.
    button_self->enabled = false;
    // Clears the pose the face was in, since the button may be switched off in the middle of a
    // tap.
    button_self->face->pose = {};
}

void MiniCardCardCtr::up(const PubCard& card) {
    // The gauge eases to the new value while the number beside it changes at once.
    gauge_hp->setNum(card.hp);
    text_hp->setText(std::to_string(card.hp));
    card.samecard ? sameEfOn() : sameEfOff();
}

void MiniCardCardCtr::blink() {
    ef_blink->enabled = true;
    ef_blink->play();
    ef_blink->node().show();
    // Set, not added, so a second call does not lift the card further and `blinkOff` can simply
    // return to 0.
    node().pose.offset.y = SELECTED_LIFT;
    node().bringToFront();
}

void MiniCardCardCtr::blinkOff() {
    ef_blink->stop();
    ef_blink->node().hide();
    node().pose.offset.y = 0;
}

void MiniCardCardCtr::addUpEf() {
    // Counted before the new badge is added: with two badges there already, the third sits 30
    // above the prefab's own position.
    const auto below = static_cast<float>(ob_badges->children().size());
    ob_badges->instantiate(ob_up_base).position.y += BADGE_PITCH * below;
}

}  // namespace quib
