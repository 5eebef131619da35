/*
 * Fills the pages of the parameter window with text from the game data. The hero's pages ask
 * `ParaWindow::shownHero` whom to show, so box mode must be set before they start. Several texts
 * are single blocks whose lines lie on slabs drawn by the layout, so the number and order of lines
 * here must match the slabs there.
 */
#include "menus/parameters/pages.h"

#include <fmt/core.h>

#include "menus/abilities.h"
#include "menus/parameters/para_window.h"
#include "menus/portraits.h"
#include "menus/shop/shop.h"
#include "state/safe_math.h"

namespace quib {
namespace {

/// `pattern` has one "{}" in each language.
std::string withNumber(const Phrase& pattern, int number) {
    // The language picks the pattern at run time, so fmt cannot check it when compiling. A pattern
    // that asks for a second value would throw.
    return fmt::format(fmt::runtime(pattern.str()), number);
}

std::string describeOrb(Orb orb, int value) {
    switch (orb) {
        case Orb::BIRD: return withNumber({"ﾀｯﾌﾟで上がるLv+{}", "Tap Lv +{}"}, value);
        case Orb::PENGUIN: return withNumber({"ﾗｯｷｰﾀｯﾌﾟ発生確率+{}%", "Lucky tap probability +{}%"}, value);
        case Orb::GOD: return withNumber({"ｺﾞｯﾄﾞﾀｯﾌﾟ発生確率+{}%", "God tap probability +{}%"}, value);
        // This is the one orb whose shown number differs from its value: a value of 2 reads as 3.
        case Orb::SWORD: return withNumber({"ｸｴｽﾄで獲得できるLv量を+{}倍", "Getting Lv in Quest +{}times"}, value + 1);
        case Orb::ROD: return withNumber({"ｸｴｽﾄの成功率+{}%", "Quest success probability +{}%"}, value);
        case Orb::SHIELD: return withNumber({"ｸｴｽﾄのｽﾄｯｸ数+{}", "Stock of Quest +{}"}, value);
        case Orb::CLOCK: return withNumber({"ｸｴｽﾄの発生量+{}", "Quest +{}"}, value);
    }
    // Reached only with a number that is no `Orb`, since `PageOrb` casts its index; the
    // description is then empty.
    return {};
}

/// The active hero's own abilities and the learned ones, whoever is being shown.
std::string abilitiesInEffect(const GameData& gd) {
    std::string lines;
    for (const auto type : CharacterData::BRAVE_TYPES) {
        // One test for both reasons, so a type that is active and also learned is listed once.
        if (type == gd.getBraveData().getBraveID() || gd.isMeritOK(type)) lines += abilityLines(gd, type);
    }
    return lines;
}

}  // namespace

namespace ParaWindow {

void PagePara::up() {
    using enum CharacterData::Para;
    const GameData& gd = GameData::find();
    const BraveData& hero = ParaWindow::shownHero(gd);
    const CharacterData& c = *hero.cData;
    input_name->setText(c.nameMemo);
    portrait->sprite = Portraits::getBraveSprite(hero);
    // The five lines lie on the five slabs of `addParameters`, whose icons are level, heart,
    // sword, guard and boots. Change the order in both places.
    text_para->setText(fmt::format("Lv:{}\nHp:{}/{}\n力:{}\n守:{}\n早:{}\n", c.getPara(LV), c.getHp(), c.getPara(HPMAX),
                                   c.getPara(POWER), c.getPara(GUARD), c.getPara(SPEED)));
    text_ability->setText(abilitiesInEffect(gd));

    // Exactly one of the two notes shows, and only that one gets its text below.
    roadNote->setActive(!ParaWindow::boxmode);
    boxNote->setActive(ParaWindow::boxmode);
    if (ParaWindow::boxmode) {
        if (gd.lib_b.has(hero.ID)) typeName->setText(gd.lib_b.name(hero.ID));
    } else {
        const int left = safeSub(GameData::MAXSINDO, gd.getSindo());
        text_mao->setText(withNumber({"魔王城まであと{}", "Devil lord Castle {}"}, left));
    }
}

void PageItems::up() {
    const GameData& gd = GameData::find();
    std::string lines;
    for (const BattleItemData& item : ParaWindow::shownHero(gd).items) {
        // An unknown item must be skipped before both the line and the slab are added. Otherwise
        // every later name would lie on the wrong slab.
        if (!gd.lib_item.has(item.ID)) continue;
        lines += fmt::format("{}x{}\n", gd.lib_item.name(item.ID).str(), item.num);
        addRow(item.ID);
    }
    text_text->setText(lines);
    emptyNote->setActive(lines.empty());
}

void PageRankingMerit::setText() {
    const GameData& gd = GameData::find();
    std::string lines;
    // Each reward gives one line, earned or not, so line `i` stays on slab `i` of the rewards
    // page.
    for (int i = 0; i < GameData::getRankingMeritEntryNumMax(); ++i) {
        const auto reward = static_cast<GameData::RankingMerit>(i);
        lines += gd.isRankingMerit(reward) ? GameData::getRankingMeritText(reward).value()
                                           : withNumber({"?????:参加者{}人でｱﾝﾛｯｸ", "?????:Unlock by {} people"},
                                                        GameData::getRankingMeritEntryNum(reward));
        lines += "\n";
    }
    text_text->setText(lines);
}

}  // namespace ParaWindow

void PageOrb::up() {
    GameData& gd = GameData::find();
    const int owned = gd.sd.home_orb[OrbIndex];
    text_title->setText(Shop::Shop::getOrbName(OrbIndex));
    text_num->setText("x" + std::to_string(owned));
    text_des->setText(describeOrb(static_cast<Orb>(OrbIndex), Shop::Shop::getOrbValue(OrbIndex, gd)));
    // With 3 owned, the first three pips show and the rest stay hidden. Owning more than there are
    // pips simply shows them all.
    for (int i = 0; i < std::ssize(pips); ++i) pips[i]->setActive(i < owned);
}

}  // namespace quib
