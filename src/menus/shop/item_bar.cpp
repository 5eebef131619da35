/*
 * Shows one item's price and count from the save data, and turns its highlight on and off as the
 * shop selects it.
 */
#include "menus/shop/item_bar.h"

#include <fmt/core.h>

#include "foundation/ui/kit.h"
#include "menus/shop/wares.h"

namespace quib::Shop {
namespace {

constexpr int MOST_SHOWN = 99'999;

}  // namespace

void ItemBar::up(const GameData& gd) {
    const int gold = Wares::priceOf(index, gd.sd);
    // A price of 0 means that no more are sold, so dashes stand in for it.
    text_gold->setText(gold > 0 ? std::to_string(gold) : "-----");
    text_gold->color = gd.isUseGold(gold) ? ui::GOLD : ui::WARNING;

    // Keeps a negative or huge count from the save within what the line can show.
    const int num = std::clamp(gd.sd.home_orb[index], 0, MOST_SHOWN);
    if (Wares::isOrb(index)) {
        text_num->setText(fmt::format("{}{}/{}", Phrase{"所持数", ""}.str(), num, ORB_MAX));
    } else {
        text_num->setText(Phrase{"購入数", "Bought "}.str() + std::to_string(num));
    }
}

void ItemBar::blinkOn() {
    blink->enabled = true;
    blink->play();
    frame->show();
}

void ItemBar::blinkOff() {
    if (blink->enabled) blink->stop();
    frame->hide();
}

}  // namespace quib::Shop
