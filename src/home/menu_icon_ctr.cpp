/*
 * Shows a menu button as locked or unlocked. `start` sets the first state, and `up` can unlock it
 * later but never locks it again.
 */
#include "home/menu_icon_ctr.h"

namespace quib {

SaveData::UnlockFunction MenuIconCtr::typeToUnlockFunction(Type type) {
    using enum SaveData::UnlockFunction;
    // Indexed by `Type`, so the order must match the enum. The first entry merely fills the place
    // of `NONE`. `CONFIG` is 8, one past the end, and makes `at` throw.
    constexpr std::array unlockf{MINIGAME1, MINIGAME1, MINIGAME2, MINIGAME3, SHOP, RANKING, BRAVENEW, BRAVEBOX};
    return unlockf.at(static_cast<std::size_t>(type));
}

bool MenuIconCtr::isCleared(Type type, const SaveData& sd) {
    return (type == Type::TOWER && sd.minib_clear) || (type == Type::CAVE && sd.minid_clear) ||
           (type == Type::PUB && sd.minic_clear);
}

void MenuIconCtr::start() {
    type == Type::CONFIG ? setUnlock() : setLock();
    up();
}

void MenuIconCtr::up() {
    if (type == Type::CONFIG || !gd->isUnlockFunction(typeToUnlockFunction(type))) return;
    setUnlock();
    // Must follow `setUnlock`, which hides the mark.
    ob_new->setActive(!gd->isUnlockFunctionNewComp(typeToUnlockFunction(type)));
    if (!isMiniGame(type)) return;

    const SaveData& sd = gd->sd;
    const int floor = type == Type::TOWER ? sd.minib_f : type == Type::CAVE ? sd.minid_f : sd.minic_f;
    text_f->setText(isCleared(type, sd) ? Phrase{"ｸﾘｱ!", "Comp!"} : Phrase(std::to_string(floor)));
}

void MenuIconCtr::setLock() {
    ob_lock->show();
    ob_new->hide();
    ob_f->hide();
    ob_title->hide();
}

void MenuIconCtr::setUnlock() {
    ob_lock->hide();
    ob_new->hide();
    ob_f->setActive(isMiniGame(type));
    ob_title->show();
}

}  // namespace quib
