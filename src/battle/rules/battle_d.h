#pragma once

#include <optional>
#include <vector>

#include "battle/rules/chara_d.h"

namespace quib::Battle {

/// One thing for the player to see of what the rules have done already. A field left as it starts shows nothing.
struct BattleD {
    /// The playback waits for a tap after it.
    Phrase text;
    std::optional<Clip> seID;
    int effectID = NOBODY;

    /// The combatant that the effect and the following fields apply to.
    int target = NOBODY;
    int damage = 0;
    int recover = 0;
    int useSp = 0;
    int recoverSp = 0;
    /// The HP or SP that one of the four above left it with. The gauges follow these blow by blow, since the combatant
    /// itself is at the end of the whole action already.
    int left = 0;
    CharaD::Abnormal abnormal = CharaD::Abnormal::NONE;
    CharaD::Abnormal2 abnormal2 = CharaD::Abnormal2::NONE;
    bool recoverAbnormal = false;
    bool recoverAbnormal2 = false;
    bool boosted = false;
    bool mao_wingopen = false;
    bool mao_tailmany = false;
    bool daimao_shield = false;

    /// Combatants: one that acts, a summoned monster that comes into view, and one that goes.
    int ef_attack = NOBODY;
    int appear_mon = NOBODY;
    int summonDel = NOBODY;

    /// The blue dragon has withdrawn behind its summons.
    bool velmo_hide = false;
    /// The phase that it has entered.
    VelmoS velmo_s = VelmoS::NONE;
    /// Leaves the turn for that scene.
    Scene scene = Scene::NONE;

    bool hasText() const { return !text.japanese.empty(); }
};

using Steps = std::vector<BattleD>;

}  // namespace quib::Battle
