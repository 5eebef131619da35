/*
 * Lays out the screen for choosing a new hero, with one card per type in equal rows. Each card is
 * built in two looks, open and shut, that lie on the same spot. `BraveNewCtr::init` later decides
 * which one shows, and each card fills in its own ability texts when it starts.
 */
#include "menus/new_hero/new_hero_layout.h"

#include "menus/new_hero/brave_new_ctr.h"
#include "menus/page_layout.h"
#include "menus/portraits.h"

namespace quib {
namespace {

using namespace menu_page;
using BraveNew::BraveNewCard;
using BraveNew::BraveNewCtr;

constexpr int TYPES = SaveData::Length::BRAVE_TYPES;
// Taking 6 off the height of a row leaves a gap of 6 between cards.
constexpr Vec2 CARD_SIZE{WIDTH, BODY.size.y / TYPES - 6};
/// The middle of the right-hand column, which holds the button or the lock.
constexpr float ACTION_X = 216;

/// What both looks show. Returns the text for the abilities.
Text& addProfile(Node& look, const BraveNewCard& card, int number, bool locked) {
    const Color shade = locked ? Color::grey(0.3f) : ui::WHITE;
    Image& stage = ui::picture(look, "img/menus/stage", {{-212, 2}, {168, 183}});
    stage.color = shade;
    Image& hero = figure(look, "", {-212, -72}, {156, 180});
    hero.sprite = Portraits::getBraveSprite(number, 1);
    // Tinted with grey 0, the locked hero is a black shape: its outline shows, but not its look.
    if (locked) hero.color = Color::grey(0);

    ui::text(look, lineFrom({-112, 68}, 250, 34, locked ? ui::QUIET : ui::GOLD))
        .setText(CharacterData::getBraveTypeName(card.braveID));
    Node& well = ui::panel(look, {{6, -25}, {244, 130}}, ui::Skin::WELL);
    // The text is returned empty; `setAbilityText` fills it for both looks.
    return ui::text(well, {.size = {220, 112}, .font = 28, .color = locked ? ui::QUIET : ui::WHITE, .wrap = false});
}

BraveNewCard& addCard(Node& page, BraveNewCtr& screen, int index) {
    // `number` counts from 1, as `button_ok` expects, while `index` counts from 0.
    const int number = index + 1;
    Node& root = page.addChild("card", {0, rowY(index, TYPES)});
    auto& card = root.add<BraveNewCard>(CharacterData::BRAVE_TYPES[index]);

    Node& open = ui::panel(root, {{}, CARD_SIZE}, ui::Skin::ROW);
    card.ob_normal = open;
    card.text_ability = addProfile(open, card, number, /*locked=*/false);
    ui::button(open, {"はじめる", "Start"}, {.at = {ACTION_X, -25}, .size = {160, 130}, .tone = ui::Tone::MAIN})
        .onClick("button_ok", screen, &BraveNewCtr::button_ok, number);

    Node& shut = ui::panel(root, {{}, CARD_SIZE}, ui::Skin::CARD, ui::PANEL);
    card.ob_lock = shut;
    card.text_ability_lock = addProfile(shut, card, number, /*locked=*/true);
    ui::picture(shut, "img/home/lock", {{ACTION_X, 36}, {80, 80}});
    // The second type needs one kill and the third needs two. The first needs none, so its shut
    // look is built but does not show.
    const Phrase condition = card.killsNeeded() > 1 ? Phrase{"魔王を2回\n倒すと解放", "Beat the devil lord twice"}
                                                    : Phrase{"魔王を\n倒すと解放", "Beat the devil lord"};
    ui::label(shut, condition, {.at = {ACTION_X, -44}, .size = {160, 64}, .font = 22, .color = ui::QUIET});
    return card;
}

}  // namespace

void buildNewBraveSelect(Node& root) {
    auto& screen = root.add<BraveNewCtr>();
    Node& page = ui::modalWindow(root, {"新しい勇者", "New brave"});
    // The order matters, because `button_ok` and `checkInfo` find a card by its number less 1.
    // `init` visits every slot, so the array must be full before the screen starts.
    for (int index = 0; index < TYPES; ++index) screen.cards[index] = addCard(page, screen, index);

    // The button covers x from -308 to -108. The note beside it covers -98 to 306, which is the
    // middle and right thirds of the foot row.
    footButton(page, {"とじる", "Close"}, -1).onClick("button_end", screen, &BraveNewCtr::button_end);
    Node& note = ui::panel(page, {{104, ui::FOOT_Y}, {404, 76}}, ui::Skin::WELL);
    ui::picture(note, "img/home/menu_box", {{-156, 2}, {64, 64}});
    ui::label(note, {"今の勇者は勇者BOXで\nひと休みします。", "Your present brave takes\na rest in the box."},
              {.at = {38, 0}, .size = {300, 56}, .font = 22, .color = ui::QUIET, .align = Align::LEFT});
}

}  // namespace quib
