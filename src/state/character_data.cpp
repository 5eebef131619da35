/*
 * Does the arithmetic of fighters' parameters. Damage, SP costs and recovery all go through
 * `addPara`, which keeps the limits. A hero's parameters grow from its own factors, while enemies
 * are scaled from the default parameter of a level.
 */
#include "state/character_data.h"

#include <algorithm>

#include "engine/error.h"
#include "foundation/phrase.h"
#include "state/safe_math.h"

namespace quib {
namespace {

constexpr float DEFAULT_GROWTH = 0.25f;

// A factor of 0.25 at level 1000 gives 2.5, which is cut to 2.
int grown(float factor, int lv) {
    return truncToInt(factor * static_cast<float>(lv) / 100.0f);
}

/// Guard grows half as fast as the other parameters.
int halved(int value) {
    return std::max(1, value / 2);
}

}  // namespace

void CharacterData::addPara(Para slot, int amount) {
    int value = std::max(0, safeAdd(getPara(slot), amount));
    // The maximum is read as it stands now, so set it before adding HP. Lowering a maximum does
    // not pull HP or SP down with it.
    if (slot == Para::HP) value = std::min(value, getHpMax());
    if (slot == Para::SP) value = std::min(value, getPara(Para::SPMAX));
    setPara(slot, value);
}

void CharacterData::damage(int amount) {
    // A negative amount heals, up to the maximum.
    addPara(Para::HP, safeSub(0, amount));
}

void CharacterData::useSp(int amount) {
    addPara(Para::SP, safeSub(0, amount));
}

void CharacterData::recoverHpPer(int percent) {
    addPara(Para::HP, percentOf(percent, getHpMax()));
}

void CharacterData::recoverSpPer(int percent) {
    addPara(Para::SP, percentOf(percent, getPara(Para::SPMAX)));
}

void CharacterData::enableLvToPara() {
    // The factors for the two maximums sit in the `HP` and `SP` slots of `paraUp`, not in `HPMAX`
    // and `SPMAX`.
    const auto byLevel = [this](Para factor) { return grown(getParaUp(factor), getPara(Para::LV)); };
    const auto derive = [this](Para slot, int value) { setPara(slot, std::min(PARA_VALUE_MAX, std::max(1, value))); };
    derive(Para::HPMAX, byLevel(Para::HP));
    derive(Para::SPMAX, byLevel(Para::SP));
    derive(Para::POWER, byLevel(Para::POWER));
    derive(Para::GUARD, halved(byLevel(Para::GUARD)));
    derive(Para::SPEED, byLevel(Para::SPEED));
}

int CharacterData::getTuyosa() const {
    // Summed in 64 bits, because `setPara` puts no cap on a slot.
    std::int64_t sum = 0;
    for (Para slot : {Para::HPMAX, Para::SPMAX, Para::POWER, Para::GUARD, Para::SPEED}) sum += getPara(slot);
    return saturate(sum);
}

void CharacterData::minid_initBattle() {
    minid_onigiriPer = 0;
    minid_same = 0;
    minid_guts = false;
}

int CharacterData::makeDefaultPara(int lv) {
    // Never 0, even at level 0, so `makeEnemyGuard` can divide by it.
    return std::max(1, grown(DEFAULT_GROWTH, lv));
}

int CharacterData::makeDefaultParaGuard(int lv) {
    return halved(grown(DEFAULT_GROWTH, lv));
}

int CharacterData::makeEnemyHp(int lv, int factor) {
    return std::max(1, safeMul(factor, makeDefaultPara(lv)));
}

int CharacterData::makeEnemyHp(int lv, float factor) {
    // The default parameter is already a whole number before the factor applies: level 1000 with
    // 1.5 gives 2 x 1.5 = 3, not 3.75.
    return std::max(1, truncToInt(static_cast<float>(makeDefaultPara(lv)) * factor));
}

int CharacterData::makeEnemyPower(int lv, int divisor) {
    return std::max(1, safeDiv(makeDefaultPara(lv), divisor));
}

int CharacterData::makeEnemyPower(int lv, float divisor) {
    return std::max(1, truncToInt(safeDiv(static_cast<float>(makeDefaultPara(lv)), divisor)));
}

// Spreads the HP over the wanted number of hits and lets guard absorb the rest of each blow. At
// level 4000 power is 10; 50 HP would last 5 hits, and 5 extra make 10, so each may take 5 and
// guard is 10 - 5 = 5.
int CharacterData::makeEnemyGuard(int lv, int hp, int extra_hits) {
    const int power = makeDefaultPara(lv);
    const int hits = safeAdd(hp / power, extra_hits);
    return safeSub(power, safeDiv(hp, hits));
}

std::string CharacterData::getBraveTypeName(BraveID type) {
    switch (type) {
        case BRAVE: return Phrase{"勇者", "Brave"};
        case BRAVE2: return Phrase{"女勇者", "Girl brave"};
        case PENGUIN: return Phrase{"ﾍﾟﾝｷﾞﾝ勇者", "Penguin brave"};
    }
    // Reached by a number outside the three types, since `getBraveID` casts `ID` unchecked.
    fail("there is no hero type {}", int{type});
}

int BraveData::getID() const {
    // 1000 becomes 1 and 1002 becomes 3.
    return safeSub(ID, CharacterData::BRAVE - 1);
}

int BraveData::getImgStep() const {
    return safeAdd(braveImgStep, 1);
}

std::shared_ptr<BraveData> BraveData::copy(const BraveData& b) {
    auto hero = std::make_shared<BraveData>(b);
    // The copy made above still shares `cData`; without a record of its own, a change to one hero
    // would show in the other.
    if (b.cData) hero->cData = CharacterData::copy(*b.cData);
    return hero;
}

}  // namespace quib
