/*
 * Fills the row of commands and shows the description of one of them. `init` has to come before
 * the descriptions, which read the game data and the stock that it stores. `open` and `close` just
 * start animations; `update` hides the bar once the folding has ended.
 */
#include "battle/view/skill_bar.h"

#include <algorithm>

#include "battle/rules/commands.h"
#include "battle/view/face_icon.h"

namespace quib::Battle {
namespace {

// Equals the width that `buildSkillIcon` gives an icon, so that they stand side by side.
constexpr float ICON_STEP = 85;
/// So that the last icon can be scrolled to the middle.
constexpr float SCROLL_TAIL = 305;

}  // namespace

void SkillBarIcon::init(int iconImgID, int itemID, MyWork::ClickMethodInt method) {
    item_ = itemID;
    // Icon numbers count from 1. Zero or less leaves the picture as it is, and a number past the
    // end throws.
    if (iconImgID > 0) img_icon->sprite = sprites.at(iconImgID - 1);
    button->name = "command_skill_tap:" + std::to_string(itemID);
    MyWork::setButtonClick(*button, std::move(method), itemID);
}

void SkillBar::init(GameData& game, std::vector<BattleItemData> itemdatas, const MyWork::ClickMethodInt& iconTap,
                    int sp) {
    gd = game;
    itemDatas = std::move(itemdatas);
    // Otherwise a closing still under way would hide the newly filled bar.
    close_on = false;
    scroll->content().destroyChildren();
    list_icons.clear();

    float offset = 0;
    for (const int id : usableCommands(gd->lib_item, itemDatas, sp)) {
        Node& made = scroll->content().instantiate(ob_skillIcon_base, "icon");
        made.position.x += offset;
        offset += ICON_STEP;
        list_icons.emplace_back(made.get<SkillBarIcon>());
        list_icons.back()->init(gd->lib_item.get(id, ItemDataLib::Para::ICONID), id, iconTap);
    }
    // Three icons give 3 * 85 + 305 = 560.
    scroll->length = offset + SCROLL_TAIL;
    scroll->scrollTo(0);
}

void SkillBar::onDescriptionWindow(int itemid) {
    const ItemDataLib& lib_i = gd->lib_item;
    std::string description = lib_i.description(itemid);
    if (const int cost = costOf(lib_i, itemid); cost > 0) description += " SP" + std::to_string(cost);
    if (const int count = getItemNum(itemid); count > 0 && !lib_i.isSkill(itemid)) description += countSuffix(count);
    text_description_name->setText(lib_i.name(itemid));
    text_description_des->setText(description);
    ob_description->show();
    // Goes through all the icons, so that the former choice loses its mark.
    for (const auto& icon : list_icons) icon->ob_chosen->setActive(icon->item() == itemid);
}

void SkillBar::offDescriptionWindow() {
    ob_description->hide();
    for (const auto& icon : list_icons) icon->ob_chosen->hide();
}

int SkillBar::getItemNum(int itemid) const {
    const auto found = std::ranges::find(itemDatas, itemid, &BattleItemData::ID);
    return found == itemDatas.end() ? 0 : found->num;
}

void SkillBar::open() {
    animator->trigger("open");
    // Opening again during the folding calls off the hiding.
    close_on = false;
}

void SkillBar::close() {
    animator->trigger("close");
    close_on = true;
}

void SkillBar::update(float /*dt*/) {
    if (!close_on || !MyWork::isAnimatorEnd(*animator, CLOSE_STATE)) return;
    close_on = false;
    node().hide();
}

}  // namespace quib::Battle
