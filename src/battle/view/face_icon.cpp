/*
 * Fills a hero's card and keeps it up to date. Setting it up chooses the face, starts the gauges
 * and then uses the same setters as later changes do. Carried items become pages of text, of which
 * the window shows one at a time.
 */
#include "battle/view/face_icon.h"

#include <algorithm>

#include "state/game_data.h"

namespace quib::Battle {
namespace {

constexpr std::size_t LINES_PER_PAGE = 6;
constexpr int LOOKS = 5;

}  // namespace

std::string countSuffix(int count) {
    return " " + std::to_string(count) + Phrase{"ｺ", " left"}.str();
}

void FaceIcon::init(CharacterData::BraveID braveid, int braveImgType, int hp, int hpmax, int sp,
                    const std::vector<BattleItemData>& carried, MyWork::ClickMethodInt button_method, int index) {
    const int type = CharacterData::isBraveID(braveid) ? braveid - CharacterData::BRAVE : 0;
    // Looks lie in blocks of six for each type: look 3 of type 2 is sprite 3 + 12 = 15. A look out
    // of range is clamped to 0 to 4.
    img_face->sprite = sprites.at(std::clamp(braveImgType, 0, LOOKS - 1) + PLACES_PER_TYPE * type);
    imgnum_hp->initGauge(hpmax, hp);
    imgnum_sp->initGauge(sp, sp);
    setHp(hp);
    setSp(sp);
    setItems(carried);
    button_face->name = "command_chara_tap:" + std::to_string(index);
    MyWork::setButtonClick(*button_face, std::move(button_method), index);
}

void FaceIcon::setHp(int x) {
    imgnum_hp->setNum(x);
    if (x <= 0) {
        efDead();
    } else if (img_face->color.g <= 0) {
        // Green is 0 in the red of a dead hero; a tint with some green is left alone.
        offDead();
    }
}

void FaceIcon::onBlink() {
    ef_blink->enabled = true;
    ef_blink->play();
    ob_chosen->show();
}

void FaceIcon::offBlink() {
    ef_blink->stop();
    ob_chosen->hide();
}

void FaceIcon::setItems(const std::vector<BattleItemData>& carried) {
    const ItemDataLib& lib_i = GameData::find().lib_item;
    items.clear();
    std::size_t lines = 0;
    for (const BattleItemData& item : carried) {
        // A name without a count reads as the last one, so what is used up has no line.
        if (item.num < 1 && !lib_i.isSkill(item.ID) && !lib_i.isEquipment(item.ID)) continue;
        if (lines++ % LINES_PER_PAGE == 0) items.emplace_back();
        items.back() += lib_i.name(item.ID).str() + (item.num >= 2 ? countSuffix(item.num) : "") + "\n";
    }
    ob_morePages->setActive(items.size() > 1);
}

void FaceIcon::showItemWindow() {
    ob_itemw->setActive(!items.empty());
    if (items.empty()) return;
    // Taps just count the page up, so it is wrapped here, which also covers a list that has become
    // shorter. The empty case has to leave first, as this would divide by zero.
    items_page %= items.size();
    text_items->setText(items[items_page]);
}

void FaceIcon::button_itemWindow() {
    GameData::find().seSelect();
    ++items_page;
    showItemWindow();
}

void FaceIcon::setSkillIcon(int itemid) {
    skillicon->init(GameData::find().lib_item.get(itemid, ItemDataLib::Para::ICONID) - 1);
}

}  // namespace quib::Battle
