/*
 * Runs the hero box by polling its windows from update. A tap on a filled slot opens the parameter
 * window and records whose it is in parawindow_index. The two hero buttons then put a question
 * into `info`, and infoCheck turns a later OK into an exchange or a deletion. Both end by
 * rebuilding the whole row, because the slots keep the indices and looks they were given in init.
 */
#include "menus/box/box_ctr.h"

#include <fmt/core.h>

#include "engine/world.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/motion.h"
#include "home/brave_ctr.h"
#include "home/quests/quest_ctr.h"

namespace quib::BraveBox {

void BoxCtr::start() {
    showHeroButtons(false);
    init();
    // Brings the active hero near the middle of the view: for index 4 the slot's middle is about
    // 4.5 * 260 = 1170, less half the view.
    row->scrollTo((static_cast<float>(gd->sd.braveActiveIndex) + 0.5f) * SLOT_PITCH - row->viewLength() / 2);
}

void BoxCtr::init() {
    const int heroes = static_cast<int>(gd->sd.brave.size());
    for (int i = 0; i < GameData::BRAVE_BOX_MAX; ++i) {
        auto& slot = row->content().instantiate(set_base).get<SetCtr>();
        // Added to the position that the prefab sets, which is already that of the first place.
        slot.node().position.x += SLOT_PITCH * static_cast<float>(i);
        slot.number->setText(std::to_string(i + 1));
        if (i < heroes) {
            gd->getBraveData(i).cData->enableLvToPara();
            slot.init(i, [this](int braveindex) { button_set(braveindex); });
        }
        list_set.emplace_back(slot);
    }
    headCount->setText(fmt::format("{}/{}", heroes, GameData::BRAVE_BOX_MAX));
}

void BoxCtr::removeall() {
    for (const auto& slot : list_set) slot->node().destroy();
    list_set.clear();
}

void BoxCtr::update(float /*dt*/) {
    // The flag is still set but the window is gone, so it has just closed. Its hero may have a new
    // name by now.
    if (parawindow_on && !parawindow) {
        parawindow_on = false;
        upName();
        showHeroButtons(false);
    }
    infoCheck();
}

void BoxCtr::button_set(int braveindex) {
    // One window at a time, so that parawindow_index keeps naming the hero on show.
    if (parawindow_on) return;
    gd->seOK();
    parawindow = world().instantiate("Prefabs/ParaWindow", *layer_parawindow).get<ParaWindow::ParaWindow>();
    parawindow->setBoxMode(braveindex);
    parawindow_on = true;
    parawindow_index = braveindex;
    showHeroButtons(braveindex != gd->sd.braveActiveIndex);
}

void BoxCtr::showHeroButtons(bool shown) {
    button_change->setActive(shown);
    button_del->setActive(shown);
}

void BoxCtr::endParaWindow() {
    if (parawindow) parawindow->end();
}

void BoxCtr::upName() {
    // After a deletion the index may belong to another hero or to an empty slot. SetCtr::setName
    // copes with both.
    if (parawindow_index >= 0 && parawindow_index < std::ssize(list_set)) list_set[parawindow_index]->setName();
}

void BoxCtr::button_bravechange() {
    ask(/*change=*/true, {"この勇者に変更します。現在の勇者が魔王を倒していない場合は変更できません。"
                          "変更すると現在のｸｴｽﾄが全て削除されます。",
                          "Exchange this brave. Can not change this when this brave don't kill devil lord. "
                          "Remove all quest when change."});
}

void BoxCtr::button_bravedel() {
    ask(/*change=*/false, {"勇者を削除します。一度削除すると二度と使うことが出来ません！",
                           "Delete this brave. Can not use this when delete!"});
}

void BoxCtr::ask(bool change, const Phrase& question) {
    if (info || !parawindow) return;
    gd->seOK();
    info_change = change;
    info = InfoWindow::make(question, node());
}

void BoxCtr::infoCheck() {
    const auto answer = info ? info->getOK() : InfoWindow::OK::NONE;
    if (answer == InfoWindow::OK::NONE) return;
    // Dropped before acting, so that one answer is not handled again in the next frame.
    info = nullptr;
    if (answer != InfoWindow::OK::OK) return;
    if (info_change) {
        exchangeHero();
    } else {
        deleteHero();
    }
}

void BoxCtr::exchangeHero() {
    if (!gd->sd.kill_mao) {
        // This notice is not kept in `info`, since its answer changes nothing.
        InfoWindow::makeOK({"現在の勇者が、まだ魔王を倒していないので変更できません！",
                            "Can not change, because active brave don't kill devil lord!"},
                           node());
        return;
    }
    endParaWindow();
    BraveCtr::find().changeBrave(parawindow_index);
    removeall();
    init();
    QuestCtr::find().removeAllQuests();
    ui::sparkle(list_set.at(parawindow_index)->node(), {}, ui::GOLD, 180);
}

void BoxCtr::deleteHero() {
    // button_set hides the delete button for the active hero, so the index here is that of another
    // one.
    endParaWindow();
    gd->removeBrave(parawindow_index);
    removeall();
    init();
}

}  // namespace quib::BraveBox
