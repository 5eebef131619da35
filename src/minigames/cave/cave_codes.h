#pragma once

// The numbers that the cave's tables and its saved floor are written in.

namespace quib {

/// Floors that share a theme. The last of them holds a boss.
inline constexpr int CAVE_BLOCK_FLOORS = 10;
inline constexpr int CAVE_THEMES = 10;

constexpr bool isCaveBossFloor(int f) {
    return f % CAVE_BLOCK_FLOORS == 0;
}

/// A cell of the object layer. The codes below `STAIRS` are taken by the swamp's pictures.
enum class CaveObject {
    NONE,
    STAIRS = 4,
    KEYED_STAIRS,
    KEY,
    GRASSY_STAIRS,
    SEALED_STAIRS,
    RED_GRASS,
    TORCH,
    MUSHROOM,
    STONE_BLOCK,
    CRATE_BLOCK,
    BOULDER_BLOCK,
    RICE_BALL,
    TREASURE_BOX,
    SKULL_BOX
};

constexpr bool isBlock(CaveObject object) {
    return object >= CaveObject::STONE_BLOCK && object <= CaveObject::BOULDER_BLOCK;
}

/// Open or not.
constexpr bool isStairs(CaveObject object) {
    return object >= CaveObject::STAIRS && object <= CaveObject::SEALED_STAIRS && object != CaveObject::KEY;
}

/// The monsters that floor generation knows by id.
struct CaveMonster {
    /// The commonest of a family of three.
    static constexpr int GOLD_FAMILY = 45;
    static constexpr int METAL_FAMILY = 48;
    static constexpr int KEY_CARRIER = 51;
    static constexpr int DARK_KEEPER = 52;
    static constexpr int FIRST_RARE = 54;
    static constexpr int LAST_RARE = 58;
    static constexpr int DEVIL_STATUE = 59;
    static constexpr int RED_STATUE = 60;
    static constexpr int BLUE_STATUE = 61;

    static constexpr bool isRare(int id) { return id >= FIRST_RARE && id <= LAST_RARE; }
};

/// How many golden mushrooms, or beaten blue statues, open their stairs.
inline constexpr int CAVE_LOCK_PIECES = 3;
/// The highest `monsterUp`.
inline constexpr int CAVE_POWER_UP_MAX = 3;

/// The floor table's `GIMMICK_STEPS`.
enum class CaveStairs { OPEN, KEY_ON_FLOOR, KEY_ON_MONSTER, GRASS, BLUE_SEAL };
/// The floor table's `GIMMICK_DARK`: what ends the darkness.
enum class CaveDarkness { NONE, TORCH, MONSTER };
/// The monster table's `STATUE`; the floor table's `GIMMICK_DEVIL` takes the first three.
enum class CaveStatue { NONE, DEVIL, RED, BLUE };

/// The skill table's `TYPE`.
enum class CaveSkillType {
    // In a battle
    HEAL = 1,
    CRITICAL,
    TOUGH,
    DODGE,
    SPECIAL,
    MULTI_ACTION,
    COUNTER,
    GUTS,
    // After a win
    RICE_BALL_DROP,
    HEAL_AFTER_WIN,
    RECRUIT,
    // In a battle
    ELEMENT_EDGE,
    ELEMENT_GUARD,
    REVIVE,
    GROUP,
    // On a floor
    POISON_GUARD = 30,
    LIGHT,
    FIND_RICE_BALLS,
    FIND_BOXES,
    OPEN_SKULL_BOXES,
    LURE
};

}  // namespace quib
