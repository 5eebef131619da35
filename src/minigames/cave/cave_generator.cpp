/*
 * Builds one cave floor from its table row, the party's skills and random rolls. The maze comes
 * first, since it sets the size of the layers that everything else is placed on. Stairs, darkness,
 * statues, monsters and treasure then each take a random free cell, and the hero comes last.
 * Monsters are only ids on the grid until the end of generate(), which makes a record for each.
 * Skills that raised a chance are collected in the result along the way.
 */
#include "minigames/cave/cave_generator.h"

#include <algorithm>

#include "state/safe_math.h"

namespace quib {
namespace {

using Column = CaveTables::Floor;
using TilePos = MyWork::TilePos;
using ThemeChances = std::array<int, CAVE_THEMES>;

// The growth added to this is made even, so this must stay odd for the side to be odd.
constexpr int SMALLEST_SIDE = 11;
constexpr int LEAST_POISON_PERCENT = 30;
constexpr int STATUE_POWER_UP = 2;

constexpr ThemeChances SPECIAL_MONSTER_CHANCE{10, 20, 30, 35, 35, 35, 40, 40, 40, 40};
constexpr ThemeChances RICE_BALL_CHANCE{30, 30, 30, 35, 35, 35, 40, 40, 40, 40};
constexpr ThemeChances BOX_CHANCE{10, 15, 20, 20, 20, 25, 25, 25, 30, 30};
/// The members of a family of special monsters, tried in turn.
constexpr std::array FAMILY_CHANCES{50, 30, 20};
/// A first, a second and a third of one kind.
constexpr std::array RICE_BALL_REPEATS{100, 40, 20};
constexpr std::array BOX_REPEATS{100, 20, 10};

/// Down to `lastFloor`, a floor has `least` ordinary monsters and fewer than `spread` more.
struct Crowd {
    int lastFloor;
    int least;
    int spread;
};
// Must stay sorted by lastFloor for the binary search. Floor 6 falls in the row that ends at 20,
// which gives 7 to 11 monsters.
constexpr Crowd CROWDS[]{{5, 3, 3}, {20, 7, 5}, {30, 8, 6}, {40, 9, 5}, {50, 10, 5}, {75, 13, 6}, {100, 18, 6}};

}  // namespace

CaveGenerator::CaveGenerator(const CaveRun& run, int f, int theme)
    : run_(run), random_(run.random), f_(f), theme_index_(theme - 1) {
    floor_->floor = f;
    // Themes count from 1 here, but the chance tables from 0: theme 3 has index 2 and the floorID
    // 30.
    floor_->floorID = theme * CAVE_BLOCK_FLOORS;
    floor_->mapType = static_cast<CaveTheme>(theme_index_);
}

CaveGenerator::Result CaveGenerator::generate() {
    makeMaze();
    if (gimmick(Column::GIMMICK_POISON) == 1) spreadPoison();
    if (!isCaveBossFloor(f_)) placeStairs();
    placeDarkness();
    // Comes after the stairs and the darkness because each of these steps may set monsterUp, and
    // the last one to do so wins.
    placeStatue();
    placeOrdinaryMonsters();
    placeSpecialMonsters();
    if (isCaveBossFloor(f_)) placeMonster(gimmick(Column::BOSS));
    placeTreasure();
    floor_->bravePos = floor_.getWalkMasuRandom(random_).value();

    // Runs once all the ids are in place, so that each monster on the grid gets exactly one
    // record, with its own cell.
    floor_.forEachCell([&](TilePos cell) {
        const int id = floor_.enemyAt(cell);
        if (id > 0) floor_->enemys.push_back(run_.makeEnemyData(id, cell, f_, floor_->floorID));
    });
    return made_;
}

void CaveGenerator::makeMaze() {
    constexpr int HALF_WAY = MINIGAME_FLOORS / 2;
    const int growth = f_ <= HALF_WAY ? random_.below(f_ / 6) : random_.below((f_ - HALF_WAY) / 4) + 2;
    // A maze needs an odd side.
    const int side = SMALLEST_SIDE + growth + growth % 2;
    floor_->mapW = floor_->mapH = side;
    floor_->map = MyWork::makeMeroJagged(side, side, random_);
    // All three layers start at 0, which means empty, and share the size of the maze, as the
    // bounds check looks only at mapW and mapH.
    floor_->map_object = floor_->map_enemy = floor_->map_poison = MyWork::Grid(side, std::vector<int>(side));
}

void CaveGenerator::spreadPoison() {
    int cells = 0;
    floor_.forEachCell([&](TilePos cell) { cells += floor_.isFloor(cell); });
    // The share is 30 percent down to floor 47 and then follows the depth, so floor 90 gets 2 * 30
    // = 60. It stays below 100 down to floor 100, so there are enough dry cells for the loop to
    // finish.
    for (int left = std::max(1, percentOf(std::max(LEAST_POISON_PERCENT, 2 * (f_ / 3)), cells)); left > 0;) {
        const TilePos cell{random_.below(floor_->mapW), random_.below(floor_->mapH)};
        // A wall or a cell that is already poisoned costs nothing and is drawn again, so the
        // number of swamp cells comes out exact.
        if (!floor_.isFloor(cell) || floor_.isPoison(cell)) continue;
        floor_->map_poison[cell.x][cell.y] = 1;
        --left;
    }
    place(CaveObject::RED_GRASS);
}

void CaveGenerator::placeStairs() {
    switch (static_cast<CaveStairs>(gimmick(Column::GIMMICK_STEPS))) {
        case CaveStairs::OPEN: return place(CaveObject::STAIRS);
        // The stairs and what opens them are placed together, since a floor with only one of the
        // two could not be finished this way.
        case CaveStairs::KEY_ON_FLOOR: place(CaveObject::KEYED_STAIRS); return place(CaveObject::KEY);
        case CaveStairs::KEY_ON_MONSTER: place(CaveObject::KEYED_STAIRS); return placeMonster(CaveMonster::KEY_CARRIER);
        case CaveStairs::GRASS:
            place(CaveObject::GRASSY_STAIRS);
            for (int i = 0; i < CAVE_LOCK_PIECES; ++i) place(CaveObject::MUSHROOM);
            return;
        case CaveStairs::BLUE_SEAL:
            place(CaveObject::SEALED_STAIRS);
            for (int i = 0; i < CAVE_LOCK_PIECES; ++i) placeMonster(CaveMonster::BLUE_STATUE);
            // Starts at 3 to match the three statues: CaveBattle::weakenBlueSeal() takes it down
            // to 2, 1 and 0, and ends the healing with the last.
            floor_->monsterUp = CAVE_POWER_UP_MAX;
            floor_->monsterRecover = true;
            return;
    }
}

void CaveGenerator::placeDarkness() {
    switch (static_cast<CaveDarkness>(gimmick(Column::GIMMICK_DARK))) {
        case CaveDarkness::TORCH: place(CaveObject::TORCH); break;
        case CaveDarkness::MONSTER: placeMonster(CaveMonster::DARK_KEEPER); break;
        // Returns rather than breaks, so that a floor without a cause of darkness stays light.
        default: return;
    }
    floor_.darkOn();
}

void CaveGenerator::placeStatue() {
    switch (static_cast<CaveStatue>(gimmick(Column::GIMMICK_DEVIL))) {
        case CaveStatue::DEVIL: placeMonster(CaveMonster::DEVIL_STATUE); break;
        case CaveStatue::RED:
            placeMonster(CaveMonster::RED_STATUE);
            floor_->monsterAppear = true;
            break;
        default: return;
    }
    // Replaces the 1 that darkOn() may have set instead of adding to it.
    floor_->monsterUp = STATUE_POWER_UP;
}

void CaveGenerator::placeOrdinaryMonsters() {
    // Finds the first row whose lastFloor is not above the floor. The minimum gives anything
    // deeper than MINIGAME_FLOORS the crowd of that last floor.
    const Crowd& crowd = *std::ranges::lower_bound(CROWDS, std::min(f_, MINIGAME_FLOORS), {}, &Crowd::lastFloor);
    for (int left = crowd.least + random_.below(crowd.spread); left > 0; --left) {
        placeMonster(run_.tables.drawMonster(floor_->floorID, random_));
    }
}

void CaveGenerator::placeSpecialMonsters() {
    const int bonus = skillBonus(CaveSkillType::LURE);
    const int chance = SPECIAL_MONSTER_CHANCE.at(theme_index_);
    if (random_.chance(bonus + chance)) placeOneOfFamily(CaveMonster::GOLD_FAMILY);
    // The lure bonus counts in full for both families, but the theme's chance is halved here: 35
    // becomes 17. The two rolls are independent, so a floor can have both.
    if (random_.chance(bonus + chance / 2)) placeOneOfFamily(CaveMonster::METAL_FAMILY);

    const SaveData& sd = run_.sd;
    const bool rare_floor = std::ranges::find(sd.minid_raremonf, f_) != sd.minid_raremonf.end();
    if (sd.minid_raremonid > 0 && rare_floor) placeMonster(sd.minid_raremonid);
}

void CaveGenerator::placeTreasure() {
    const int rice_bonus = skillBonus(CaveSkillType::FIND_RICE_BALLS) + run_.meritBonus(CharacterData::BRAVE2);
    scatter(CaveObject::RICE_BALL, rice_bonus + RICE_BALL_CHANCE.at(theme_index_), RICE_BALL_REPEATS);
    const int box_chance = BOX_CHANCE.at(theme_index_);
    scatter(CaveObject::TREASURE_BOX, skillBonus(CaveSkillType::FIND_BOXES) + box_chance, BOX_REPEATS);
    // Skull boxes use the plain chance of the theme, without the bonus for finding boxes.
    scatter(CaveObject::SKULL_BOX, box_chance, BOX_REPEATS);
}

int CaveGenerator::skillBonus(CaveSkillType type) {
    const auto skill = run_.party.getPartySkill(type);
    if (!skill) return 0;
    // Noted when the bonus is looked up, not when the roll succeeds, so a skill is listed even if
    // it brought nothing. Asking twice for one type would list it twice.
    made_.usedSkills.push_back(*skill);
    return skill->param;
}

// Even the smallest maze of a depth has more cells than the most that is put on it, so there is always a free one.

void CaveGenerator::place(CaveObject object) {
    floor_.putObject(floor_.getWalkMasuRandom(random_).value(), object);
}

void CaveGenerator::placeMonster(int id) {
    floor_.putEnemy(floor_.getWalkMasuRandom(random_).value(), id);
}

// Tries 50, 30 and 20 in turn and falls back on the commonest. Read as percentages, the second
// member comes in 50 * 30 = 15 percent of cases, the third in 7, and the commonest in the other
// 78.
void CaveGenerator::placeOneOfFamily(int commonest) {
    for (int rank = 0; rank < std::ssize(FAMILY_CHANCES); ++rank) {
        if (random_.chance(FAMILY_CHANCES[rank])) return placeMonster(commonest + rank);
    }
    placeMonster(commonest);
}

// One roll decides whether there is anything at all; then each entry is rolled by itself. A failed
// second roll does not stop the third, so rice balls, with 100, 40 and 20, come to between one and
// three.
void CaveGenerator::scatter(CaveObject object, int chance, std::array<int, 3> chances) {
    if (!random_.chance(chance)) return;
    for (const int each : chances) {
        if (random_.chance(each)) place(object);
    }
}

}  // namespace quib
