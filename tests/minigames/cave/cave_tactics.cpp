/*
 * Makes the choices of a sensible player from the state of the run, without changing it. A step
 * goes first to whatever is worth having and, when nothing is left, to the way down; both use the
 * same search for the cheapest path. The answers to questions follow the same judgement as the
 * steps, so that the player does not walk to something and then refuse it again and again. In
 * battle, the choice is between eating, luring a wanted monster with a rice ball and attacking.
 */
#include "minigames/cave/cave_tactics.h"

#include <functional>
#include <map>

#include "engine/error.h"
#include "state/safe_math.h"

namespace quib::cave_tactics {
namespace {

using Column = CaveTables::Monster;
using Direction = MyWork::Direction;
using TilePos = MyWork::TilePos;
using Goal = std::function<bool(TilePos)>;

/// The steps that a player would rather walk than fight, or wade.
constexpr int FIGHT_DETOUR = 12;
// Added to the 1 that a step costs: a swamp cell counts 3, a monster 13, and a monster in a swamp
// 15.
constexpr int SWAMP_DETOUR = 2;
/// Rice balls that are kept for eating.
constexpr int RICE_BALL_RESERVE = 5;
constexpr int HUNGRY_PERCENT = 55;

// Both the search for errands and the answer at the box ask this. If they disagreed, the hero
// would keep returning to a box that is then refused.
bool areSkullBoxesSafe(const CaveRun& run) {
    return run.floor()->floor % 4 == 0;
}

bool isWorthHaving(const CaveRun& run, TilePos cell) {
    const CaveFloor floor = run.floor();
    if (const int id = floor.enemyAt(cell)) {
        const auto has = [&](Column column) { return run.tables.lib_m.get(id, column) > 0; };
        // The boss comes last, like the stairs.
        if (floor.getEnemyData(cell)->minid_boss) return false;
        // With a full party, a monster is still worth a fight if one of these columns is above 0.
        return run.party.isAddParty() || has(Column::KEYMONSTER) || has(Column::STATUE) || has(Column::BONUS);
    }
    const CaveObject object = floor.main_event(cell);
    if (object == CaveObject::SKULL_BOX) return areSkullBoxesSafe(run);
    return object != CaveObject::NONE && !isStairs(object) && !isBlock(object);
}

bool leadsDown(const CaveRun& run, TilePos cell) {
    const CaveFloor floor = run.floor();
    // A monster is looked at before the object in its cell. The boss counts as the way down, since
    // its floor has no stairs.
    if (floor.enemyAt(cell) > 0) return floor.getEnemyData(cell)->minid_boss;
    const CaveObject object = floor.main_event(cell);
    return object == CaveObject::STAIRS || (object == CaveObject::KEYED_STAIRS && run.isHaveItem(CaveItem::KEY));
}

/// The first step of the cheapest way to a goal. One under the hero is reached by stepping off and on again.
std::optional<Direction> firstStepTo(const CaveRun& run, const Goal& goal) {
    const CaveFloor floor = run.floor();
    std::vector<bool> seen(floor->mapW * floor->mapH);
    std::multimap<int, std::pair<TilePos, Direction>> frontier;
    const auto spread = [&](TilePos from, int cost, std::optional<Direction> first) {
        for (const Direction way : {Direction::DOWN, Direction::LEFT, Direction::UP, Direction::RIGHT}) {
            const TilePos to{from.x, from.y, way};
            // The floor test comes first, so a cell off the map never reaches the index into seen.
            // The hero's own cell is not marked at the start, which lets the search come back to
            // it.
            if (!floor.isFloor(to) || isBlock(floor.main_event(to)) || seen[to.x * floor->mapH + to.y]) continue;
            // Marking at the first visit is enough: the price of a cell does not depend on where
            // one comes from, and cells are spread from in order of cost, so the first way in is
            // also the cheapest.
            seen[to.x * floor->mapH + to.y] = true;
            const int detour = FIGHT_DETOUR * (floor.enemyAt(to) > 0) + SWAMP_DETOUR * floor.isPoison(to);
            frontier.insert({cost + 1 + detour, {to, first.value_or(way)}});
        }
    };
    spread(floor.bravePos(), 0, std::nullopt);
    while (!frontier.empty()) {
        const auto nearest = frontier.extract(frontier.begin());
        const auto [cell, first] = nearest.mapped();
        // Tested when the cell is taken out, not when it is found, because a cheaper goal may
        // still be waiting in the frontier.
        if (goal(cell)) return first;
        spread(cell, nearest.key(), first);
    }
    return std::nullopt;
}

std::optional<Direction> stepToErrand(const CaveRun& run) {
    return firstStepTo(run, [&](TilePos cell) { return isWorthHaving(run, cell); });
}

int strengthOf(const CaveRun& run, int monster_id) {
    const auto& monsters = run.tables.lib_m;
    return monsters.get(monster_id, Column::HPNUM_PARTY) + monsters.get(monster_id, Column::POWERNUM_PARTY);
}

}  // namespace

Direction chooseStep(const CaveRun& run) {
    if (const auto step = stepToErrand(run)) return *step;
    if (const auto step = firstStepTo(run, [&](TilePos cell) { return leadsDown(run, cell); })) return *step;
    fail("there is no way down from floor {} of the cave", run.floor()->floor);
}

bool acceptsQuestion(const CaveRun& run) {
    // Stairs are accepted once no errand can be reached any more. Any other question is treated as
    // that of a skull box.
    return isStairs(run.floor().main_checkObject()) ? !stepToErrand(run) : areSkullBoxesSafe(run);
}

bool wantsRiceBall(const CaveRun& run) {
    const CharacterData& hero = run.party.hero();
    // The limit itself counts as hungry: with a maximum of 1000, the hero eats at 550 HP.
    return run.isUseOnigiri() && hero.getHp() <= percentOf(HUNGRY_PERCENT, hero.getHpMax());
}

CaveCommand chooseCommand(const CaveBattle& battle) {
    const CaveRun& run = battle.run;
    if (wantsRiceBall(run)) return CaveCommand::EAT;
    const CharacterData& enemy = battle.battle_enemyD;
    const bool wanted =
        !battle.isStatue() && !enemy.minid_boss && (run.party.isAddParty() || chooseReplaced(run, enemy.ID));
    // One throw per monster will do, and the reserve is kept: with 6 rice balls one is thrown,
    // with 5 the hero attacks.
    const bool treats = wanted && enemy.minid_onigiriPer == 0 && run.sd.minid_onigiri > RICE_BALL_RESERVE;
    return treats ? CaveCommand::THROW : CaveCommand::ATTACK;
}

// Returns a place in the party, or nothing if nobody is weaker than the newcomer. The hero is left
// out, and ties keep the earlier member: against a newcomer of 5, strengths 4, 3 and 3 in places 1
// to 3 give place 2.
std::optional<int> chooseReplaced(const CaveRun& run, int monster_id) {
    std::optional<int> weakest;
    int least = strengthOf(run, monster_id);
    for (int member = CaveRoster::HERO + 1; member < run.party.size(); ++member) {
        if (const int strength = strengthOf(run, run.party[member].ID); strength < least) {
            weakest = member;
            least = strength;
        }
    }
    return weakest;
}

}  // namespace quib::cave_tactics
