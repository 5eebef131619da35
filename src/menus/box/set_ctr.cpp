/*
 * Puts a hero into a slot, and later refreshes the name alone if it was changed.
 */
#include "menus/box/set_ctr.h"

#include "menus/portraits.h"

namespace quib::BraveBox {

void SetCtr::init(int braveindex, MyWork::ClickMethodInt method) {
    const SaveData& sd = GameData::find().sd;
    // Shared ownership keeps the data alive for setName even if the hero leaves the box first.
    bd = sd.brave.at(braveindex);
    img_chara->setNativeSprite(Portraits::getBraveSprite(*bd));
    text_lv->setText("Lv" + std::to_string(bd->lv));
    ob_active->setActive(braveindex == sd.braveActiveIndex);
    setName();
    MyWork::setButtonClick(*button_select, std::move(method), braveindex);
    ob_none->hide();
    ob_normal->show();
}

void SetCtr::setName() {
    if (isChangeName()) text_name->setText(bd->cData->nameMemo);
}

}  // namespace quib::BraveBox
