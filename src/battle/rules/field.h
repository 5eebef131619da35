#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "battle/rules/chara_d.h"
#include "state/save_data.h"

namespace quib::Battle {

/// The state of one boss battle: who is in it, and how far it has come.
class Field {
public:
    static constexpr int SUMMON_POSITIONS = 4;
    /// The value of `battle_toall` and `battle_powerUp` that lasts the whole turn.
    static constexpr int WHOLE_TURN = -1;

    /// The tables and the generator must outlive it.
    Field(Mode boss, const ItemDataLib& item_table, const EnemyDataLib& enemy_table, Random& rolls)
        : mode(boss), lib_i(item_table), lib_e(enemy_table), random(rolls) {}

    const Mode mode;
    const ItemDataLib& lib_i;
    const EnemyDataLib& lib_e;
    Random& random;

    /// The party, the boss's parts, and then the summons as they come. The fallen stay, and nobody moves in memory.
    std::deque<CharaD> list_c;
    int partyNum = 0;
    int enemyNum = 0;
    /// Completed turns.
    int turn = 0;
    /// In this turn: how many more hero attacks go to all enemies, and how many more blows are doubled.
    int battle_toall = 0;
    int battle_powerUp = 0;

    VelmoS velmo_s = VelmoS::APPEAR;
    bool velmo_escape = false;
    /// The first turn end of the summon phase has passed.
    bool velmo_firstSummon = false;

    /// Lines up the party from the box, refilling the heroes, and then the boss.
    void makeCharacter(const SaveData& sd);
    /// Puts a monster on the first free position; null when there is none.
    CharaD* summon(int enemy_id);
    /// Frees the position of a summoned monster that has fallen.
    void dismiss(const CharaD& monster);
    /// -1 when all are taken.
    int battle_summon_pos_get() const;
    int battle_summmon_get_emptySlotNum() const;

    /// The first enemy with that id; an error when there is none.
    CharaD& part(int enemy_id);
    std::vector<int> living(CharaD::Type side) const;
    /// The living that are not out of reach.
    std::vector<int> reachable(CharaD::Type side) const;
    /// The indices of the combatants that pass a test.
    template <class Test>
    std::vector<int> indices(const Test& test) const {
        std::vector<int> found;
        for (const CharaD& chara : list_c) {
            if (test(chara)) found.push_back(chara.index);
        }
        return found;
    }
    int getItemNumInParty(int itemid) const;
    void list_c_upIndex();

    /// What the bosses, and anyone who strikes at armour, add to the power of their level.
    static int powerBonus(int lv);

private:
    void addHero(const std::shared_ptr<BraveData>& hero);
    CharaD& makeEnemy(int id);

    std::array<bool, SUMMON_POSITIONS> pos_summon_used{};
};

}  // namespace quib::Battle
