/*
 * Keeps three displays in step with the game's state by polling it from update, with a FrameSkip
 * to thin out the work.
 */
#include "home/top_bar.h"

#include <fmt/core.h>

#include <utility>

namespace quib {

void MaoBarCtr::update(float /*dt*/) {
    if (upGauge_skip.isDue()) upGauge();
    // Clearing the flag while reading it serves each request once.
    if (std::exchange(upBraveIcon_on, false))
        icon->sprite = sprites_brave.at(upBraveIcon_braveID - CharacterData::BRAVE);
}

void MaoBarCtr::upGauge() {
    if (sindo != sindo_gauge) {
        // The bar climbs by one but drops at once: from 40 towards 43 it shows 41, from 40 towards
        // 0 it shows 0.
        sindo = std::min(safeAdd(sindo, 1), sindo_gauge);
        showSindo(sindo);
        icon_shake->enabled = true;
        icon_shake->setTime(1);
    }
    ob_hukidashi->setActive(sindo >= GameData::MAXSINDO);
}

void MaoBarCtr::showSindo(int progress) {
    progress = std::clamp(progress, 0, GameData::MAXSINDO);
    Node& bar = gauge->node();
    bar.size.x = static_cast<float>(progress) / GameData::MAXSINDO * WIDTH;
    rider->position.x = bar.position.x + bar.size.x;
    text_sindo->setText(fmt::format("{}/{}", progress, GameData::MAXSINDO));
}

void GoldCtr::update(float /*dt*/) {
    if (!skip.isDue() || gold == gd->getGold()) return;
    // The shown gold starts at -1, so even a purse of 0 gets drawn.
    gold += MyWork::numUp(gd->getGold(), gold);
    text->setText(std::to_string(gold));
}

void QuestNumBar::upNum() {
    if (upNum_skip.isDue()) show();
}

void QuestNumBar::show() {
    text->setText(fmt::format("{}/{}", gd->sd.questNum, gd->sd.questNumMax));
}

}  // namespace quib
