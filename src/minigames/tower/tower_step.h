#pragma once

#include <string>

#include "state/shared_enums.h"

namespace quib {

/// `MiniBattle::Scene`.
enum class TowerScene {
    NONE,
    FADEIN,
    HELP,
    OP,
    APPEAR,
    COMMAND,
    BATTLETASK,
    ESCAPE,
    LOSE,
    WIN,
    BOX,
    BOXGET,
    WIN50,
    NEXT,
    CLEAR,
    END
};

/// The tower's sound effects, by their slots.
enum class TowerSe {
    NONE = -1,
    STEPS,
    ESCAPE,
    SWORD,
    DAGEKI,
    FIRE,
    HIBANA,
    HISSATU,
    HISSATU2,
    CRITICAL,
    MISS,
    DAMAGE,
    KILL,
    BOX
};

/// `MiniBattle::BattleData`: one thing to show of an exchange that has been worked out already.
struct TowerStep {
    enum class Target { NONE, ENEMY, BRAVE, ALL };
    /// `AIKO` is the clash of a draw.
    enum class Effect { NONE, SWORD, SHIELD, MAGIC, HISSATU, HISSATU2, AIKO };

    std::string text;
    TowerSe seID = TowerSe::NONE;
    int damage = 0;
    int recover = 0;
    Target target = Target::NONE;
    Effect effect = Effect::NONE;
    /// Seconds before the next step, and whether a tap cuts them short.
    float wait = 0;
    bool waitTapOK = false;
    /// The monster falls: in the usual way, or as the middle and last bosses do.
    bool enemyDieEf = false;
    bool enemyDieEf2 = false;
    /// Whose hand sign is shown or marked. `ESCAPE` shows none.
    Target owner = Target::NONE;
    TowerTe te = TowerTe::ESCAPE;
    bool teWin = false;
    bool teLose = false;
    bool teDraw = false;
    /// Switches the message window to lines without, or with, taps between them.
    bool textTapOff = false;
    bool textTapOn = false;
    TowerScene nextScene = TowerScene::NONE;
};

}  // namespace quib
