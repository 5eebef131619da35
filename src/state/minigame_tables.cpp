#include "state/minigame_tables.h"

#include <algorithm>
#include <iterator>

#include "engine/error.h"
#include "engine/pick.h"
#include "state/mode_records.h"

namespace quib {
namespace {

constexpr int FLOORS_PER_BLOCK = 10;

/// How often a bonus monster is kept when it is drawn, in percent.
int keepChance(int bonus) {
    switch (bonus) {
        case 1: return 40;
        case 2: return 30;
        case 3: return 25;
        default: return 0;
    }
}

}  // namespace

Phrase MiniBattleDataLib::abilityName(Ability ability) {
    const auto index = static_cast<int>(ability);
    if (index < 0 || index >= std::ssize(ABILITY_NAME)) fail("the tower has no ability {}", index);
    return {ABILITY_NAME[index], ABILITY_NAMEEN[index]};
}

int MiniBattleDataLib::getMonsterID(int f, Random& random) const {
    std::vector<int> candidates;
    bool can_end = false;
    for (int id : ids()) {
        if (get(id, Para::BOSS) > 0) continue;
        const std::int64_t home = get(id, Para::APPEARF);
        const int bonus = get(id, Para::BONUS);
        // An ordinary monster lives on the ten floors up to its own, a bonus monster on every floor from its own on.
        if (bonus == 0 ? f > home || f <= home - FLOORS_PER_BLOCK : f < home) continue;
        candidates.push_back(id);
        can_end = can_end || bonus == 0 || keepChance(bonus) > 0;
    }
    if (!can_end) fail("{} has no monster for floor {}", path(), f);

    while (true) {
        const int id = anyOf(candidates, random);
        const int bonus = get(id, Para::BONUS);
        if (bonus == 0 || random.chance(keepChance(bonus))) return id;
    }
}

int MiniDungeonDungeonDataLib::fToID(int f) {
    if (f > MINIGAME_FLOORS) return 0;
    return (std::max(f, 1) + FLOORS_PER_BLOCK - 1) / FLOORS_PER_BLOCK * FLOORS_PER_BLOCK;
}

}  // namespace quib
