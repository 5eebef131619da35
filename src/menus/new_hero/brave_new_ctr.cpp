/*
 * Runs the screen that starts a new run. Opening it locks or unlocks the cards, and a card's
 * button either gets a refusal or opens a question. Every update polls that question, and a yes
 * adds the hero, makes it active, resets the run and saves.
 */
#include "menus/new_hero/brave_new_ctr.h"

#include "home/brave_ctr.h"

namespace quib::BraveNew {

void BraveNewCtr::init() {
    // A negative count is taken as 0, so the first type, which needs 0 kills, stays open.
    const int kills = std::max(gd->sd.kill_mao_num, 0);
    for (const auto& card : cards) {
        if (kills >= card->killsNeeded()) {
            card->setUnlock();
        } else {
            card->setLock();
        }
    }
}

void BraveNewCtr::button_ok(int braveid) {
    // While a question is open, further taps must not change `selectbrave`.
    if (info) return;
    gd->seSelect();
    if (std::ssize(gd->sd.brave) >= GameData::BRAVE_BOX_MAX) {
        InfoWindow::makeOK({"勇者BOXがいっぱいです！BOXの勇者を一人削除すると新しく始めることができます。",
                            "Brave box is full! Can new start by remove brave in box."},
                           node());
    } else if (!gd->sd.kill_mao) {
        InfoWindow::makeOK({"現在の勇者が、まだ魔王を倒していないので新しく始めることができません！",
                            "Can not new start, because active brave don't kill devil lord!"},
                           node());
    } else {
        info = InfoWindow::make(
            {"選択した勇者で新しく始めると、魔王までの道のりと、ミニゲームがリセットされます。新しく始めますか？",
             "Start new brave, then reset devil lord and minimum games. Do you start new brave?"},
            node());
        selectbrave = braveid;
    }
}

void BraveNewCtr::checkInfo() {
    const auto answer = info ? info->getOK() : InfoWindow::OK::NONE;
    if (answer == InfoWindow::OK::NONE) return;
    if (answer == InfoWindow::OK::OK) {
        // Types count from 1 and cards from 0: type 2 is `cards[1]`.
        startRun(cards.at(selectbrave - 1)->braveID);
        end();
    } else {
        gd->seCancel();
    }
    info = nullptr;
    selectbrave = -1;
}

void BraveNewCtr::startRun(CharacterData::BraveID type) {
    gd->se("quib3");
    gd->addBrave(GameData::makeNewBraveData(type));
    // The new hero was added at the end of the box.
    BraveCtr::find().changeBrave(static_cast<int>(gd->sd.brave.size()) - 1);
    gd->resetWhenNewBrave();  // It clears the quest board too.
    gd->save();
}

void BraveNewCtr::button_end() {
    gd->seCancel();
    end();
}

}  // namespace quib::BraveNew
