#pragma once

#include "state/shared_enums.h"
#include "state/tables.h"

// The names that the rules of a boss battle and its screen share.

namespace quib::Battle {

using Mode = BattleMode;
using Win = BattleWin;
using Target = ItemDataLib::Target;

enum class Scene { NONE, FADEIN, HELP, APPEAR, COME_BRAVES, OP, COMMAND, BATTLE, DISAPPEAR, WIN, LOSE, ESCAPE, END };

/// The blue dragon's phases. It hovers, and then either leaves, or hides behind its summons and fights in three stages.
enum class VelmoS { NONE, APPEAR, ESCAPE, SUMMON, BATTLE1, BATTLE2, BATTLE3 };

/// The battle's own sounds, by their slots.
enum class Clip { ESCAPE, CRITICAL, MISS, DAMAGE, KILL };

/// No combatant, no skill, no place.
inline constexpr int NOBODY = -1;

/// Rows of the enemy table.
namespace enemy {
enum : int {
    MAO = 1,
    DAIMAO = 5,
    SWORD,
    SHIELD,
    VELMO = 10,
    HEAD,
    WING,
    TAIL,
    FIRST_SUMMON = 50,
    LAST_SUMMON = 58,
};
}  // namespace enemy

/// The rows of the item table that the rules treat specially.
namespace skill {
enum : int {
    DAIMAO_BLAST = 2013,
    APPRAISE = 3000,
    IDLE = 3001,
    FIRST_SUMMON = 3006,
    SECOND_SUMMON,
    THIRD_SUMMON,
    VELMO_BLAST,
    ESCAPE = 10000,
    ATTACK,
    GUARD,
};
}  // namespace skill

/// Values of a skill's `EFFECT_ID`.
namespace effect {
enum : int {
    SLASH = 1,
    BLOW,
    CLAW,
    FIRE,
    THUNDER,
    WATER,
    POISON,
    DARK,
    WIND,
    LIGHT,
    ROAR,
    LAST_HIT = 99,
    DAIMAO_BLAST = 1000,
    VELMO_BLAST,
};
}  // namespace effect

}  // namespace quib::Battle
