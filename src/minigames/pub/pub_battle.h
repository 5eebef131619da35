#pragma once

#include <vector>

#include "minigames/pub/pub_match.h"

namespace quib {

/// Works out one fight between the two table cards. Only the dead flags and spent power change at once: HP follows
/// as the steps are shown and given to `PubMatch::apply`.
class PubBattle {
public:
    using Step = PubBattleStep;

    /// The whole fight. Its last step asks for `GAME_BATTLENEXT`.
    static std::vector<Step> makeBattle(PubMatch& match, Random& random);
    /// What an attack's element makes of the damage; nothing where the two elements have no relation.
    static std::optional<float> elementFactor(MonsterElement attack, MonsterElement defence);

private:
    /// A blow as the abilities and the rolls shape it.
    struct Strike {
        PubSide my;
        PubSide target;
        PubCard& attacker;
        /// Null when that side's table is empty.
        PubCard* defender;
        MonsterElement element = attacker.element;
        float multiplier = 1;
        int criticalChance = 15;
        int guardChance = 10;
        /// Raised by a critical hit or a special attack.
        int boost = 1;

        bool isDefended() const { return defender && !defender->dead; }
        MonsterElement defenderElement() const { return defender ? defender->element : MonsterElement::NONE; }
    };

    PubBattle(PubMatch& match, Random& random) : match_(match), random_(random), master_hp_(match.player_hp) {}

    void makeBattleSub(PubSide my, PubSide target);
    void attackAbility(Strike& strike);
    void swing(Strike& strike);
    void defenceAbility(Strike& strike);
    /// Returns the damage that is left over for the master.
    int land(Strike& strike);
    int powerOf(const Strike& strike) const;
    void hitMaster(const Strike& strike, int overflow);
    void afterAbility(const Strike& strike);

    /// The card's ability if its chance comes up, else none.
    PubAbility rollAbility(const PubCard& card);
    void announceAbility(const PubCard& card);
    void say(const Phrase& line, Step step = {});
    void sayDamage(const std::string& name, int damage, Step::Target target);

    PubMatch& match_;
    Random& random_;
    /// The masters' HP once the steps so far have been shown.
    BySide<int> master_hp_;
    std::vector<Step> list_bd;
};

}  // namespace quib
