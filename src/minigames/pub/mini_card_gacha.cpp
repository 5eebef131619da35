/*
 * Runs the draw machine, where tips buy cards or are changed into gold. The button handlers do
 * nothing outside `Scene::GACHA`. A purchase or an exchange is saved before its result is shown,
 * and `upGachaCounts` then brings the counters in line with the save data. At most one drawn card
 * is on display, held in `gacha_ob_gacha`.
 */
#include "foundation/ui/motion.h"
#include "minigames/pub/mini_card.h"
#include "minigames/pub/pub_texts.h"
#include "minigames/reward_effects.h"

namespace quib {

void MiniCard::gachaInit() {
    ob_space->hide();
    ob_yahahuda->hide();
    cleanBattleEnd();
    textw->tapOff();
    // Comes before the two lines of help, which it would otherwise wipe.
    textw->reset();
    textw->addText({"1ﾁｯﾌﾟで一回ガチャができます", "You play gacha by 1 tip"});
    textw->addText({"1ﾁｯﾌﾟ10ｺﾞｰﾙﾄﾞで換金できます", "1 tip is 10 gold"});
    upGachaCounts();
    clearDrawnCard();
    ob_button_gacha->show();
    ui::popIn(*ob_button_gacha);
}

void MiniCard::gacha_button_gacha() {
    if (!isIn(Scene::GACHA)) return;
    const std::optional<int> id = run_.buyCard();
    // No id means that nothing was bought, so nothing is saved or shown.
    if (!id) return gd.seCancel();
    gd.save();

    const PubCard card(run_.lib_c, *id, gd.getLv());
    const std::string rare = std::to_string(card.rare);
    s.se("sound/se/minicard/rare" + rare);
    textw->addText({card.name.japanese + "を入手！！★" + rare, "Get " + card.name.english + "!! Rare" + rare});
    upGachaCounts();

    // Also puts the waiting text back, so it has to run before the new card's ability is written.
    clearDrawnCard();
    gacha_ob_gacha = makeCard(card, *ob_layer_gacha, {});
    gacha_ob_gacha->tableauCard();
    text_gachaAbility->setText(PubGuide::describeAbility(card));
    ani_gacha->trigger("turn");
    ui::popIn(gacha_ob_gacha->node());
    // The last value grows with rarity: 54 at rarity 1 and 82 at rarity 3.
    ui::sparkle(gacha_ob_gacha->node(), {}, gacha_ob_gacha->img_back->color, 40 + 14 * static_cast<float>(card.rare));
}

void MiniCard::gacha_button_gold() {
    if (!isIn(Scene::GACHA)) return;
    if (gd.sd.minic_tip <= 0) return gd.seCancel();
    gd.seOK();
    const int gold = run_.exchangeTips();
    gd.save();
    upGachaCounts();
    say(exchangeTexts(gold));
    clearDrawnCard();
    showCoins(node(), ob_layer_gacha->position);
}

void MiniCard::gacha_button_next() {
    if (!isIn(Scene::GACHA)) return;
    gd.seOK();
    ob_button_gacha->hide();
    changeScene(Scene::TIP);
    clearDrawnCard();
}

void MiniCard::gacha_button_end() {
    if (!isIn(Scene::GACHA)) return;
    gd.seOK();
    changeScene(Scene::END);
}

void MiniCard::upGachaCounts() {
    topbar->setTip(gd.sd.minic_tip);
    topbar->setCardNum(gd.getMiniCardCardNum());
    // Dimmed when there are no tips left to spend.
    ob_gachaSpending->pose.brightness = gd.sd.minic_tip > 0 ? 1 : DEAR_BRIGHTNESS;
}

void MiniCard::clearDrawnCard() {
    if (gacha_ob_gacha) gacha_ob_gacha->node().destroy();
    text_gachaAbility->setText(Phrase{"どんなカードが出るかな？", "Which card will it be?"});
}

}  // namespace quib
