/*
 * Shows the hero's HP as the width of a bar and heals by comparing the clock with the saved
 * `braveHpTime`. Whole minutes since then are healed in one go, however long ago they began.
 * Nothing happens until `setBrave` has supplied the hero and the save data.
 */
#include "home/hp_ctr.h"

#include <ranges>

#include "state/cave_party.h"

namespace quib {
namespace {

constexpr int MINUTE = 60;
/// From this level on, a minute heals a little instead of everything.
constexpr int VETERAN_LEVEL = 200'000;
constexpr int VETERAN_PERCENT = 3;

}  // namespace

void HpCtr::setBrave(std::shared_ptr<BraveData> hero, GameData& data, bool clear) {
    bd = std::move(hero);
    gd = data;
    up(clear);
}

void HpCtr::up(bool clear) {
    setHp();
    if (clear) clearTime();
}

void HpCtr::setHp(int hp, int hpmax) {
    img_gauge->node().scale = {std::clamp(safeDiv(static_cast<float>(hp), static_cast<float>(hpmax)), 0.0f, 1.0f), 1};
}

void HpCtr::clearTime() {
    gd->sd.braveHpTime = MyWork::now();
    setTime(0);
    gd->save();
}

void HpCtr::setTime(int seconds) {
    num_min->setNum(std::min(seconds / MINUTE, 99));
    num_sec->setNum(seconds % MINUTE);
}

void HpCtr::recoverHpLoop() {
    if (recoverOff_on || !bd || !recoverHp_skip.isDue()) return;
    const DateTime now = MyWork::now();
    const double waited = now.secondsSince(gd->sd.braveHpTime);
    if (!bd->cData->isHpMax()) setTime(std::max(truncToInt(MINUTE - waited), 0));
    if (waited >= MINUTE) {
        heal(truncToInt(waited / MINUTE));
        // The stamp moves to now, not by whole minutes: after 150 seconds two minutes are healed
        // and the other 30 seconds are dropped.
        gd->sd.braveHpTime = now;
    }
    setHp();
}

void HpCtr::heal(int minutes) {
    // For a veteran, 10 minutes give 30 percent and 40 minutes stop at 100.
    const int percent = std::min(safeMul(minutes, bd->lv < VETERAN_LEVEL ? 100 : VETERAN_PERCENT), 100);
    bd->cData->recoverHpPer(percent);

    const auto& party = gd->sd.minid_party;
    if (party.size() <= 1) return;
    CaveParty::enableLvToParaParty(MiniDungeonMonsterDataLib(), gd->getLv(), party);
    for (const auto& monster : party | std::views::drop(1)) monster->recoverHpPer(percent);
}

}  // namespace quib
