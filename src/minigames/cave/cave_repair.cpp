/*
 * Checks a saved cave run before it is taken up, with two different outcomes. repairCaveRun()
 * edits the save record in place, cutting or clamping the party, theme order, rare monster, items
 * and rice balls until they fit. findCaveFloorFault() only reports the first thing wrong with the
 * floor and leaves it to the caller to make a new one. Its checks build on each other: the
 * pointer, the floor's numbers, the layer sizes, and then the cells.
 */
#include "minigames/cave/cave_repair.h"

#include <algorithm>
#include <numeric>

#include "engine/error.h"
#include "minigames/cave/cave_floor.h"
#include "minigames/cave/cave_run.h"

namespace quib {
namespace {

/// More than a floor holds, and as many as the item bar has room for.
constexpr std::size_t ITEMS_MAX = 8;

bool isWithin(int value, int low, int high) {
    return value >= low && value <= high;
}

void repairParty(CaveRoster::Members& party, const CaveTables& tables) {
    if (party.empty()) {
        logLine("the saved cave party is missing; the hero goes on alone");
        party.resize(1);
    }
    const auto unknown = [&](const auto& member) { return !tables.lib_m.has(member->ID); };
    // The search starts after index 0, so the hero's place is kept. The distance is taken from
    // begin(), so it counts the hero: one hero and six monsters, two of them unknown, give 5
    // before the cap.
    const auto kept_end = std::min<std::ptrdiff_t>(
        std::remove_if(party.begin() + 1, party.end(), unknown) - party.begin(), SaveData::Length::PARTY);
    if (kept_end == std::ssize(party)) return;
    logLine("the saved cave party has {} members that do not fit; they are left behind", std::ssize(party) - kept_end);
    party.resize(kept_end);
}

void repairThemeOrder(Slots<int>& order) {
    const auto isTheme = [](int theme) { return isWithin(theme, 1, CAVE_THEMES); };
    // Only length and range are tested, so a repeated theme passes. One value out of range
    // replaces the whole order.
    if (order.size() >= CAVE_THEMES && std::all_of(order.begin(), order.end(), isTheme)) return;
    logLine("the saved order of the cave's themes does not fit; taking the plain one");
    order = Slots<int>(CAVE_THEMES);
    std::iota(order.begin(), order.end(), 1);
}

bool hasSize(const MyWork::Grid& layer, int width, int height) {
    return std::ssize(layer) == width &&
           std::ranges::all_of(layer, [&](const auto& column) { return std::ssize(column) == height; });
}

bool isSoundCell(const CaveFloor& floor, MyWork::TilePos cell, const CaveTables& tables) {
    const CaveObject object = floor.main_event(cell);
    // Relies on the order of the enum: whatever lies from STAIRS to SKULL_BOX counts as known.
    if (object != CaveObject::NONE && (object < CaveObject::STAIRS || object > CaveObject::SKULL_BOX)) return false;
    const int id = floor.enemyAt(cell);
    if (id == 0) return true;
    const CharacterData* enemy = floor.getEnemyData(cell);
    // The enemy layer and the monster's own record must agree on the ID, and a monster may not
    // share its cell with an object.
    return object == CaveObject::NONE && tables.lib_m.has(id) && enemy && enemy->ID == id;
}

}  // namespace

void repairCaveRun(SaveData& sd, const CaveTables& tables) {
    repairParty(sd.minid_party, tables);
    repairThemeOrder(sd.minid_f_order);
    if (sd.minid_raremonid > 0 && !tables.lib_m.has(sd.minid_raremonid)) {
        logLine("the cave has no rare monster {}; this run goes without one", sd.minid_raremonid);
        sd.minid_raremonid = 0;
    }
    // Empty entries go first so that they use up no places: ten entries with three NONE leave
    // seven, and nothing is cut.
    std::erase(sd.minid_items, CaveItem::NONE);
    if (sd.minid_items.size() > ITEMS_MAX) sd.minid_items.resize(ITEMS_MAX);
    sd.minid_onigiri = std::clamp(sd.minid_onigiri, 0, CaveRun::ONIGIRI_MAX);
}

std::optional<std::string> findCaveFloorFault(MiniDungeonSaveData* data, const CaveTables& tables) {
    if (!data) return "is missing";
    if (!isWithin(data->floor, 1, MINIGAME_FLOORS) || !tables.lib_d.has(data->floorID)) return "is not in the cave";
    for (const auto* layer : {&data->map, &data->map_poison, &data->map_enemy, &data->map_object}) {
        if (!hasSize(*layer, data->mapW, data->mapH)) return "has a layer of the wrong size";
    }
    const CaveFloor floor(*data);
    if (!data->bravePos || !floor.isFloor(*data->bravePos)) return "has the hero outside the maze";
    if (!isWithin(data->monsterUp, -CAVE_POWER_UP_MAX, CAVE_POWER_UP_MAX) ||
        !isWithin(data->blueStatue, 0, CAVE_LOCK_PIECES)) {
        return "has a counter out of range";
    }
    bool sound = true;
    // Once a cell fails, the short-circuit skips the test for the rest, so the flag cannot turn
    // true again.
    floor.forEachCell([&](MyWork::TilePos cell) { sound = sound && isSoundCell(floor, cell, tables); });
    if (!sound) return "holds an unknown object or monster";
    return std::nullopt;
}

}  // namespace quib
