/*
 * Builds the shop screen and hands its parts to the Shop component, which fills in the gold, the
 * counts and the shopkeeper's words. Each tile carries its item's index, which its button passes
 * to the shop and its ItemBar uses for price and count. The confirmation is built last, over the
 * items and the purse, and stays hidden until the shop offers a purchase.
 */
#include "menus/shop/shop_layout.h"

#include "foundation/ui/motion.h"
#include "menus/page_layout.h"
#include "menus/shop/shop.h"

namespace quib {
namespace {

using namespace menu_page;
using Shop::ItemBar;
using Shop::Wares;

/// Where the items lie, three by three.
constexpr ui::Box COUNTER{{0, -182}, {624, 330}};

void addShopkeeper(Node& page, Shop::Shop& shop) {
    ui::picture(page, "img/shop/back", {{0, 170}});
    Node& jumper = page.addChild("shopkeeper", {0, 70});
    figure(jumper, "img/shop/shopkeeper", {}, {204, 238});
    shop.anim_master = jumper.add<Animator>();
    shop.anim_master->state("idle");
    // The shop triggers this state whenever the shopkeeper speaks. The figure starts squashed to
    // 0.92, stretches to 1.03 on the way up, lands at 0.8 squashed to 0.95 and ends at its normal
    // height.
    shop.anim_master->state("jump", 0.36f)
        .track(jumper, Channel::Y, {{0, 0}, {0.4f, 20}, {0.8f, 0}})
        .track(jumper, Channel::SCALE_Y, {{0, 0.92f}, {0.3f, 1.03f}, {0.8f, 0.95f}, {1, 1}});

    Node& balloon = ui::panel(page, {{0, 25}, {WIDTH, 80}}, ui::Skin::PAPER);
    ui::picture(balloon, "ui/speech_tail", {{-96, 47}}).node().rotation = -90;
    shop.text_master =
        ui::text(balloon, {.at = {0, 2}, .size = {584, 60}, .font = 28, .color = ui::INK, .wrap = false});
}

/// A coin and a right-aligned amount.
Text& addGold(Node& parent, const ui::Box& box, float font) {
    // The coin takes the left end of the box and the amount gets the rest. For a box 108 wide and
    // a font of 26, the coin is 32.5 wide and leaves 75.5 for the text.
    const float coin = font * 1.25f;
    ui::picture(parent, "img/home/coin", {box.at + Vec2{(coin - box.size.x) / 2, 0}, {coin, coin}});
    return ui::text(parent, {.at = box.at + Vec2{coin / 2, 0},
                             .size = box.size - Vec2{coin, 0},
                             .font = font,
                             .color = ui::GOLD,
                             .align = Align::RIGHT,
                             .wrap = false});
}

ItemBar& addItem(Node& page, Shop::Shop& shop, int index) {
    const Vec2 pitch = COUNTER.size / 3;
    // Turns the index into steps from the middle tile, with row 0 at the top. Index 5 gives column
    // 1 and row 0, so its tile lies one pitch of 208 to the right of the counter's centre.
    const Vec2 cell{static_cast<float>(index % 3 - 1), static_cast<float>(1 - index / 3)};
    const Color tint = Color::hex(Wares::isOrb(index) ? 0x51428a : 0x34589c);
    Node& tile = ui::panel(page, {COUNTER.at + pitch * cell, pitch - Vec2{4, 2}}, ui::Skin::CARD, tint);
    tile.add<Button>().onClick("button_item", shop, &Shop::Shop::button_item, index);

    auto& line = tile.add<ItemBar>(index);
    line.blink = tile.add<UIImageEffectBlinkColor>();
    line.blink->rgba = {141, 91, 196, 255};
    line.blink->time = 0.45f;
    // Blink and frame both start off, as no item is selected yet; blinkOn turns them on together.
    line.blink->enabled = false;
    line.frame = ui::panel(tile, {{}, tile.size}, ui::Skin::FRAME, ui::GOLD);
    line.frame->hide();

    ui::label(tile, Wares::nameOf(index), {.at = {0, 33}, .size = {184, 26}, .font = 21, .wrap = false});
    ui::picture(tile, "", {{-60, -12}, {64, 64}}).sprite = Wares::pictureOf(index);
    line.text_gold = addGold(tile, {{34, 2}, {108, 30}}, 26);
    line.text_num = ui::text(
        tile,
        {.at = {31, -28}, .size = {114, 24}, .font = 20, .color = ui::QUIET, .align = Align::RIGHT, .wrap = false});
    return line;
}

void addConfirmation(Node& page, Shop::Shop& shop) {
    Node& cover = page.addChild("confirmation");
    shop.ob_buttonset_buy = cover;
    ui::blocker(cover);
    // Reaches from -480 up to -16, just above the counter's top edge at -17. The speech balloon
    // ends at -15, so the shopkeeper's words stay clear of the shade.
    ui::fill(cover, {{0, -248}, {CANVAS_SIZE.x, 464}}, ui::INK.withAlpha(0.85f));

    Node& panel = ui::panel(cover, COUNTER);
    ui::pulse(glow(panel, {-180, -30}, 260, ui::GOLD.withAlpha(0.6f)));
    ui::label(panel, {"これを買いますか？", "Buy this?"}, {.at = {0, 116}, .size = {540, 44}, .font = 34});
    shop.offer.picture = ui::picture(panel, "", {{-180, -30}, {144, 144}});
    shop.offer.name = ui::text(panel, lineFrom({-60, 44}, 336, 36, ui::GOLD));
    // The return type is spelled out because a plain lambda would return a copy of the Text, not
    // the one on the screen that the offer has to refer to.
    const auto addSum = [&panel](float y, const Phrase& name) -> Text& {
        Node& well = ui::panel(panel, {{106, y}, {344, 60}}, ui::Skin::WELL);
        ui::label(well, name, lineFrom({-154, 0}, 130, 22, ui::QUIET));
        return addGold(well, {{70, 0}, {168, 36}}, 30);
    };
    shop.offer.price = addSum(-28, {"ねだん", "Price"});
    shop.offer.goldLeft = addSum(-96, {"のこり", "Left after"});

    // Buy lies over the purse, so that a second tap on it lands on nothing.
    footButton(cover, {"やめる", "Cancel"}, -1).onClick("button_buyCancel", shop, &Shop::Shop::button_buyCancel);
    ui::button(cover, {"買う", "Buy"},
               {.at = {104, ui::FOOT_Y}, .size = {408, ui::FOOT_HEIGHT}, .tone = ui::Tone::MAIN})
        .onClick("button_buy", shop, &Shop::Shop::button_buy);
    // Must start hidden: the shop takes a visible cover to mean that a purchase is being
    // confirmed, and would ignore taps on the items.
    cover.hide();
}

}  // namespace

void buildShop(Node& root) {
    auto& shop = root.add<Shop::Shop>();
    Node& page = ui::modalWindow(root, {"オーブのお店", "Orb shop"});
    addShopkeeper(page, shop);
    // The place in itembar has to equal the tile's index, because the shop looks up the tapped
    // item's bar by that number.
    for (int index = 0; index < Wares::ITEMS; ++index) shop.itembar[index] = addItem(page, shop, index);

    footButton(page, {"出る", "Leave"}, -1).onClick("button_leave", shop, &Shop::Shop::button_leave);
    Node& purse = ui::panel(page, {{104, ui::FOOT_Y}, {404, 76}}, ui::Skin::WELL);
    ui::label(purse, {"所持金", "Your gold"}, lineFrom({-180, 0}, 130, 24, ui::QUIET));
    shop.purse = addGold(purse, {{72, 0}, {216, 46}}, 38);
    addConfirmation(page, shop);
}

}  // namespace quib
