/*
 * Runs the shop's counter, from the tap on an item to the delivery. The first tap selects and
 * describes an item; a second on the same one either gets a refusal or opens the confirmation.
 * While that is open, further taps on items are ignored, so selectnow still names the item on
 * offer when Buy is pressed. A purchase takes the gold, delivers, refreshes the display and saves.
 */
#include "menus/shop/shop.h"

#include "foundation/ui/motion.h"
#include "home/quests/quest_ctr.h"
#include "state/safe_math.h"

namespace quib::Shop {

void Shop::start() {
    showStock();
    setSerif({"オーブを売ってるよ。それぞれ最大10個まで買えるよ。", "I sale the orb. You can buy it to 10."});
}

void Shop::setSerif(const Phrase& str) {
    text_master->setText(str);
    anim_master->trigger("jump");
}

void Shop::showStock() {
    for (const auto& line : itembar) line->up(*gd);
    purse->setText(std::to_string(gd->getGold()));
}

void Shop::button_item(int x) {
    if (isConfirming()) return;
    // Since selectnow starts at -1, the first tap on an item can only select it.
    if (x != selectnow) return select(x);
    switch (refusalOf(x, *gd)) {
        case Refusal::NONE: return askToConfirm();
        case Refusal::SOLD_OUT: return refuse({"もうそのオーブは買えないよ。", "You can not buy that orb."});
        case Refusal::GOLD: return refuse({"ゴールドが足りないよ。", "Gold is not enough."});
        case Refusal::QUESTS_FULL: return refuse({"クエストが満タンだよ。", "Quest stock is full."});
    }
}

void Shop::select(int x) {
    gd->seSelect();
    selectnow = x;
    for (const auto& line : itembar) line->blinkOff();
    itembar.at(x)->blinkOn();
    setSerif(descriptionOf(x));
}

void Shop::refuse(const Phrase& reason) {
    gd->seCancel();
    setSerif(reason);
}

void Shop::askToConfirm() {
    gd->seOK();
    const int cost = priceOf(selectnow, gd->sd);
    offer.picture->sprite = pictureOf(selectnow);
    offer.name->setText(nameOf(selectnow));
    offer.price->setText(std::to_string(cost));
    offer.goldLeft->setText(std::to_string(gd->getGold() - cost));
    ob_buttonset_buy->show();
    ui::popIn(offer.picture->node());
}

void Shop::button_buy() {
    if (!isConfirming()) return;
    gd->seOK();
    setSerif({"まいどぉ♪", "Thank you."});
    // Gold is taken before delivery, because delivery raises the count that sets an orb's price.
    // With two owned the third costs 700; after delivery the same call would give 1000.
    gd->useGold(priceOf(selectnow, gd->sd));
    deliver(selectnow);
    showStock();
    ob_buttonset_buy->hide();
    ui::sparkle(node(), itembar.at(selectnow)->node().position);
    gd->save();
}

void Shop::deliver(int item) {
    int& count = gd->sd.home_orb[item];
    // A negative count is lifted to 0 first, so that the purchase brings it to 1.
    count = safeAdd(std::max(count, 0), 1);
    if (item == static_cast<int>(Orb::SHIELD)) gd->upQuestStockNum();
    if (item == LEVELS) gd->addLvAndHome(LEVELS_SOLD);
    if (item == QUEST) QuestCtr::find().makeQuest();
}

void Shop::button_buyCancel() {
    gd->seCancel();
    ob_buttonset_buy->hide();
}

void Shop::button_leave() {
    gd->seCancel();
    node().destroy();
}

}  // namespace quib::Shop
