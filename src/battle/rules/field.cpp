/*
 * Holds who takes part in a boss battle and builds the line-up. Heroes are added first and the
 * boss's parts after them, so the first `partyNum` entries are the party; summoned monsters are
 * appended later. A combatant's index is its place in the list, and the fallen keep theirs, which
 * lets commands and targets refer to combatants by number. Summon positions are tracked apart from
 * the list, taken by `summon` and given back by `dismiss`.
 */
#include "battle/rules/field.h"

#include <algorithm>
#include <numeric>

#include "engine/error.h"
#include "state/safe_math.h"

namespace quib::Battle {
namespace {

using Para = CharacterData::Para;
using Column = EnemyDataLib::Para;

/// So many of the box's strongest come to help; the active hero may be one of them.
constexpr std::size_t COMPANIONS = 4;

// The body comes first, so it chooses before its other parts when the enemies are asked in list
// order.
std::vector<int> partsOf(Mode mode) {
    switch (mode) {
        case Mode::MAO: return {enemy::MAO};
        case Mode::DAIMAO: return {enemy::DAIMAO, enemy::SWORD, enemy::SHIELD};
        case Mode::VELMO: return {enemy::VELMO, enemy::HEAD, enemy::WING, enemy::TAIL};
        default: return {};
    }
}

std::vector<int> strongestOf(const SaveData& sd) {
    std::vector<int> places(sd.brave.size());
    std::iota(places.begin(), places.end(), 0);
    // Strongest first; equals keep their order in the box.
    std::ranges::stable_sort(places, std::greater{}, [&](int place) { return sd.brave[place]->cData->getTuyosa(); });
    places.resize(std::min(places.size(), COMPANIONS));
    return places;
}

}  // namespace

void Field::makeCharacter(const SaveData& sd) {
    list_c.clear();
    partyNum = enemyNum = 0;

    addHero(sd.brave.at(sd.braveActiveIndex));
    // Against this boss the active hero fights alone. Otherwise the party has four heroes when the
    // active one is among the strongest, and five when it is not.
    if (mode != Mode::MAO) {
        for (const int place : strongestOf(sd)) {
            if (place == sd.braveActiveIndex) continue;
            // Companions start with full HP, while the active hero keeps what it has. Both changes
            // reach the box, since the record is shared.
            sd.brave[place]->cData->recoverHpPer(100);
            addHero(sd.brave[place]);
        }
    }
    for (const int id : partsOf(mode)) {
        CharacterData& c = *makeEnemy(id).c;
        // Only the boss's parts get this bonus; monsters from `summon` do not.
        c.addPara(Para::POWER, powerBonus(c.getPara(Para::LV)));
    }
}

void Field::addHero(const std::shared_ptr<BraveData>& hero) {
    hero->cData->recoverSpPer(100);
    // `partyNum` serves as the index, which is right only while the list holds nothing but heroes.
    list_c.emplace_back(lib_i).setBrave(partyNum++, hero);
}

CharaD& Field::makeEnemy(int id) {
    const int lv = lib_e.get(id, Column::LV);
    const int hp = CharacterData::makeEnemyHp(lv, lib_e.get(id, Column::HP));
    auto c = std::make_shared<CharacterData>();
    c->ID = id;
    c->name = lib_e.name(id);
    c->setPara(Para::LV, lv);
    c->setPara(Para::HPMAX, hp);
    c->setPara(Para::SPMAX, CharacterData::makeDefaultPara(lv));
    c->setPara(Para::POWER, CharacterData::makeEnemyPower(lv, lib_e.get(id, Column::POWER)));
    c->setPara(Para::GUARD, CharacterData::makeEnemyGuard(lv, hp, lib_e.get(id, Column::GUARD)));
    c->setPara(Para::SPEED, CharacterData::makeDefaultPara(safeAdd(lv, lib_e.get(id, Column::SPEED))));
    // The maxima must be set by now, since both refills are shares of them.
    c->recoverHpPer(100);
    c->recoverSpPer(100);

    // Taken before the new entry is added, so that it equals the entry's place.
    const auto index = static_cast<int>(list_c.size());
    list_c.emplace_back(lib_i).setEnemy(index, std::move(c));
    ++enemyNum;
    return list_c.back();
}

int Field::powerBonus(int lv) {
    return std::max(1, CharacterData::makeDefaultPara(lv) / 2);
}

// The position is looked up first, so a full field gains no combatant. The pointer stays valid as
// more monsters join, because a deque does not move its elements when it grows at the end.
CharaD* Field::summon(int enemy_id) {
    const int position = battle_summon_pos_get();
    if (position == NOBODY) return nullptr;
    CharaD& monster = makeEnemy(enemy_id);
    monster.summon_pos_index = position;
    pos_summon_used[position] = true;
    return &monster;
}

// Call it once for each fall. The monster keeps its old position number, so a second call could
// free a place that a newcomer has taken. For a combatant that was not summoned, `at` throws.
void Field::dismiss(const CharaD& monster) {
    pos_summon_used.at(monster.summon_pos_index) = false;
    --enemyNum;
}

int Field::battle_summon_pos_get() const {
    const auto free = std::ranges::find(pos_summon_used, false);
    return free == pos_summon_used.end() ? NOBODY : static_cast<int>(free - pos_summon_used.begin());
}

int Field::battle_summmon_get_emptySlotNum() const {
    return static_cast<int>(std::ranges::count(pos_summon_used, false));
}

// Finds fallen parts too, so a caller can ask whether one is still alive.
CharaD& Field::part(int enemy_id) {
    const auto found = std::ranges::find_if(list_c, [&](const CharaD& chara) { return chara.isEnemy(enemy_id); });
    if (found == list_c.end()) fail("enemy {} is not in this battle", enemy_id);
    return *found;
}

std::vector<int> Field::living(CharaD::Type side) const {
    return indices([&](const CharaD& chara) { return chara.type == side && chara.isAlive(); });
}

std::vector<int> Field::reachable(CharaD::Type side) const {
    return indices([&](const CharaD& chara) { return chara.type == side && chara.isAlive() && !chara.targetOff; });
}

// Relies on the party filling the front of the list; the stock of fallen heroes counts as well.
int Field::getItemNumInParty(int itemid) const {
    int sum = 0;
    for (int hero = 0; hero < partyNum; ++hero) sum = safeAdd(sum, list_c[hero].getItemNum(itemid));
    return sum;
}

void Field::list_c_upIndex() {
    int index = 0;
    for (CharaD& chara : list_c) chara.index = index++;
}

}  // namespace quib::Battle
