/*
 * Draws a tower run from the monster table and keeps a saved run in step with that table.
 * prepareTowerRun is the way in: it clamps the saved floor, then has drawRun make a whole record
 * or mendRun redraw the parts that no longer fit. Both go through drawMonster, makeCommandData and
 * drawBoxes, so a mended part follows the same rules as a new one. Within a monster's row the
 * signs come first, because nextEntry builds the sequence from them.
 */
#include "minigames/tower/tower_run.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/error.h"
#include "engine/pick.h"
#include "minigames/tower/hand_signs.h"

namespace quib {
namespace {

using Para = MiniBattleDataLib::Para;
using MonsterData = MiniBattleSaveData::MonsterData;

/// The values of `TE_ORDER` and `RANDOMP_TYPE`.
enum class Order { RANDOM, FORWARD, BACKWARD };
enum class RandomType { OF_TWO = 1, OF_THREE };

constexpr int FLOORS_PER_BOSS = 10;
constexpr int BOX_CHANCE = 20;

// A table value other than 1 or 2 counts as 3, so 0 and 7 both give a monster the full set.
// suitsRow measures saved rows with this same rule; the two must not drift apart.
int signCount(const MiniBattleDataLib& table, int id) {
    const int count = table.get(id, Para::TE_TYPE_NUM);
    return count == 1 || count == 2 ? count : 3;
}

std::vector<TowerTe> drawSigns(int count, Random& random) {
    if (count == 2) return drawSignPair(random);
    const std::vector<TowerTe> all(PLAIN_SIGNS.begin(), PLAIN_SIGNS.end());
    return count == 1 ? std::vector{anyOf(all, random)} : all;
}

TowerTe nextEntry(const MonsterData& so_far, Order order, Random& random) {
    const auto& signs = so_far.te_type;
    if (order == Order::RANDOM) return anyOf(signs, random);
    // TE_ORDER is cast straight from the table and may lie outside the enum. Such a row gets
    // ATTACK here.
    if (order != Order::FORWARD && order != Order::BACKWARD) return TowerTe::ATTACK;
    if (so_far.te.empty()) return anyOf(signs, random);
    const TowerTe previous = so_far.te.back();
    // With two signs both directions just alternate: winnerOver or loserTo could lead to the third
    // sign, which this monster does not have.
    if (signs.size() == 2) return signs[0] == previous ? signs[1] : signs[0];
    return order == Order::FORWARD ? winnerOver(previous) : loserTo(previous);
}

// Overwrites entries of a finished sequence, so its length stays the same. A count of 0 or less
// returns before RANDOMP_TYPE is looked at, so rows without random entries may hold anything
// there.
void scatterRandomEntries(std::vector<TowerTe>& te, const MiniBattleDataLib& table, int id, Random& random) {
    const int count = table.get(id, Para::RANDOMP_NUM);
    if (count <= 0) return;
    const auto type = table.as<RandomType>(id, Para::RANDOMP_TYPE);
    if (count > std::ssize(te)) fail("{}: RANDOMP_NUM of monster {} is above its TE_NUM", table.path(), id);
    if (type != RandomType::OF_TWO && type != RandomType::OF_THREE) {
        fail("{}: RANDOMP_TYPE of monster {} is neither 1 nor 2", table.path(), id);
    }
    // Places are drawn from a list of indices, so that each random entry gets its own. The check
    // above keeps the count within that list.
    std::vector<int> free(te.size());
    std::iota(free.begin(), free.end(), 0);
    const TowerTe entry = type == RandomType::OF_TWO ? TowerTe::RANDOM2 : TowerTe::RANDOM3;
    for (int i = 0; i < count; ++i) te[takeAnyOf(free, random)] = entry;
}

// The row's existence is tested first, so no value is asked of an id that the table lacks.
bool fights(const MiniBattleDataLib& table, int id) {
    return table.has(id) && (table.get(id, Para::APPEARF) != 0 || table.get(id, Para::MIMIC) != 0);
}

// Floor 20 gets monster 2: on every tenth floor the id follows from the floor number, and the
// table's own draw serves the others.
int drawMonster(const MiniBattleDataLib& table, int f, Random& random) {
    return f % FLOORS_PER_BOSS == 0 ? f / FLOORS_PER_BOSS : table.getMonsterID(f, random);
}

Slots<bool> drawBoxes(Random& random) {
    Slots<bool> floors(MINIGAME_FLOORS);
    for (bool& has_one : floors) has_one = random.chance(BOX_CHANCE);
    return floors;
}

MiniBattleSaveData drawRun(const MiniBattleDataLib& table, Random& random) {
    MiniBattleSaveData run;
    // Floors count from 1, their slots from 0.
    for (int f = 1; f <= MINIGAME_FLOORS; ++f) run.monsterF[f - 1] = drawMonster(table, f, random);
    for (int id : table.ids()) {
        if (fights(table, id)) run.monsterD[id] = makeCommandData(table, id, random);
    }
    run.monsterMimicF = drawBoxes(random);
    run.boxF = drawBoxes(random);
    logLine("今回のミニバトルのミミックの数は{}", std::ranges::count(run.monsterMimicF, true));
    logLine("今回のミニバトルの宝箱の数は{}", std::ranges::count(run.boxF, true));
    return run;
}

// A boss floor accepts just the one id that drawMonster would give it. Elsewhere the monster must
// still be a fighting row that is neither a boss nor a mimic.
bool suitsFloor(const MiniBattleDataLib& table, int id, int f) {
    if (f % FLOORS_PER_BOSS == 0) return id == f / FLOORS_PER_BOSS;
    return fights(table, id) && table.get(id, Para::BOSS) <= 0 && table.get(id, Para::MIMIC) == 0;
}

// Compares the row's shape only: sequence length, number of signs, no sign twice, and known
// entries. A table change to TE_ORDER, TE_CONTINUITY_NUM or RANDOMP_NUM alone therefore leaves a
// saved row as it is.
bool suitsRow(const std::optional<MonsterData>& data, const MiniBattleDataLib& table, int id) {
    if (!data || std::ssize(data->te) != table.get(id, Para::TE_NUM)) return false;
    const auto once = [&](TowerTe te) { return isPlainSign(te) && std::ranges::count(data->te_type, te) == 1; };
    const auto entry = [](TowerTe te) { return isPlainSign(te) || te == TowerTe::RANDOM2 || te == TowerTe::RANDOM3; };
    return std::ssize(data->te_type) == signCount(table, id) && std::ranges::all_of(data->te_type, once) &&
           std::ranges::all_of(data->te, entry);
}

/// Returns the number of pieces redrawn.
int mendRun(MiniBattleSaveData& run, const MiniBattleDataLib& table, Random& random) {
    int mended = 0;
    for (int f = 1; f <= MINIGAME_FLOORS; ++f) {
        if (suitsFloor(table, run.monsterF[f - 1], f)) continue;
        run.monsterF[f - 1] = drawMonster(table, f, random);
        ++mended;
    }
    for (int id : table.ids()) {
        if (!fights(table, id) || suitsRow(run.monsterD[id], table, id)) continue;
        run.monsterD[id] = makeCommandData(table, id, random);
        ++mended;
    }
    for (Slots<bool>* boxes : {&run.monsterMimicF, &run.boxF}) {
        // Either value is valid for a floor, so the length is all there is to check.
        if (boxes->size() == MINIGAME_FLOORS) continue;
        *boxes = drawBoxes(random);
        ++mended;
    }
    return mended;
}

}  // namespace

std::vector<TowerTe> drawSignPair(Random& random) {
    const TowerTe first = anyOf(PLAIN_SIGNS, random);
    // Taking the sign that beats the first or the one that loses to it means the two can never be
    // equal.
    return {first, random.below(2) == 0 ? winnerOver(first) : loserTo(first)};
}

MonsterData makeCommandData(const MiniBattleDataLib& table, int id, Random& random) {
    const int length = table.get(id, Para::TE_NUM);
    if (id < 0 || id >= MiniBattleSaveData::MONSTER_SLOTS) fail("{}: a run has no room for id {}", table.path(), id);
    // The clamp below also needs this, as its upper bound must not be less than 0.
    if (length < 1) fail("{}: TE_NUM of monster {} is below 1", table.path(), id);

    MonsterData data{.te_type = drawSigns(signCount(table, id), random)};
    const auto order = table.as<Order>(id, Para::TE_ORDER);
    // The number of extra copies of each entry. With length 5, copies 1 and three signs in FORWARD
    // order, the loop adds A A, B B, C C, and the resize trims that to A A B B C. The upper bound
    // keeps a huge table value from inflating the insert.
    const int copies = std::clamp(table.get(id, Para::TE_CONTINUITY_NUM), 0, length);
    while (std::ssize(data.te) < length) data.te.insert(data.te.end(), copies + 1, nextEntry(data, order, random));
    data.te.resize(length);
    // Has to come last: nextEntry works from the previous entry, which must still be a plain sign,
    // and the resize could cut off random entries already placed.
    scatterRandomEntries(data.te, table, id, random);
    return data;
}

bool prepareTowerRun(SaveData& sd, const MiniBattleDataLib& table, Random& random) {
    // Puts the clamped floor in place and keeps the old one for the log and the result: a saved 0
    // becomes 1.
    const int saved_floor = std::exchange(sd.minib_f, std::clamp(sd.minib_f, 1, MINIGAME_FLOORS));
    if (saved_floor != sd.minib_f) logLine("The tower has no floor {}; going on from {}", saved_floor, sd.minib_f);

    if (sd.minib_new || !sd.minib_data) {
        if (!sd.minib_new) logLine("The tower's saved run is missing; drawing a new one");
        sd.minib_data = std::make_shared<MiniBattleSaveData>(drawRun(table, random));
        // Cleared only once the new run is stored.
        sd.minib_new = false;
        return true;
    }
    const int mended = mendRun(*sd.minib_data, table, random);
    if (mended > 0) logLine("Redrew {} pieces of the tower's saved run that did not fit {}", mended, table.path());
    // A corrected floor counts as a change even if the run itself fitted.
    return mended > 0 || saved_floor != sd.minib_f;
}

}  // namespace quib
