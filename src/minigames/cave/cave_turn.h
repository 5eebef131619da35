#pragma once

#include <optional>
#include <string>
#include <vector>

#include "minigames/cave/cave_battle.h"

namespace quib {

enum class CaveCommand { ATTACK, EAT, THROW, ESCAPE };

/// Works out one turn of a battle. HP and rice balls change at once; the steps only show it.
class CaveTurn {
public:
    /// For any command but escape; eating and throwing need a rice ball. The last step names the battle's next scene.
    static CaveEvents makeBattle(CaveBattle& battle, CaveCommand command);

    /// What a member of a group of `n` like monsters adds to its blows, and takes off those that it receives.
    static int makeSamePower(int n, int power);
    static int makeSameGuard(int n, int damage);

private:
    using Target = CaveEvent::Target;
    /// Whom an attack is for. `index` is the member that was picked, also when it goes on to hit them all.
    struct Aim {
        Target target;
        int index;
    };

    static constexpr int ENEMY = CaveEvent::ENEMY_INDEX;

    explicit CaveTurn(CaveBattle& battle) : battle_(battle), party_(battle.run.party), random_(battle.run.random) {}

    // The course of the turn (cave_turn.cpp)

    void eat();
    void throwOnigiri();
    std::vector<int> drawOrder();
    CaveBattleScene playOrder(const std::vector<int>& order);
    std::optional<CaveBattleScene> resultAfter(int actor) const;
    int drawActionCount(int actor);
    Aim drawEnemyAim(int actions);
    bool tryHeal(int actor);
    bool tryRevive(int actor);

    // A blow (cave_turn_damage.cpp)

    void attack(int actor, Aim aim);
    int drawMultiplier(int actor, Aim aim);
    void strike(int actor, int defender, int power, Target target);
    int damageUp(int attacker, int power);
    /// Nothing for a miss.
    std::optional<int> damageDown(int attacker, int defender, int damage, Target target);
    int applyElements(int attacker, int defender, int damage);
    void damageDamage(int defender, int damage, Target target);
    /// A member's bonus from its group, which a skill may multiply.
    int groupBonus(int member, int bonus);
    /// What the floor's statues or darkness add to the enemy's blows and take off those that it receives.
    int floorBonus(int damage) const;

    CharacterData& battleGetChara(int index) const { return index == ENEMY ? battle_.battle_enemyD : party_[index]; }
    std::string getCharaName(int index) const;
    /// The `PARAM` of the fighter's skill of that type, which is announced. Only the party's monsters use skills.
    std::optional<int> useSkill(int index, CaveSkillType type);

    CaveBattle& battle_;
    CaveRoster& party_;
    Random& random_;
    CaveEvents events_;
};

}  // namespace quib
