#pragma once

#include <vector>

#include "minigames/cave/cave_event.h"
#include "minigames/cave/cave_floor.h"
#include "minigames/cave/cave_roster.h"
#include "state/game_data.h"

namespace quib {

/// The descent as the saved record holds it: the floor, the party and what they carry. The other rules of the cave work
/// on it. None of them saves; the screen does, once a change is whole.
class CaveRun {
public:
    using TilePos = MyWork::TilePos;

    static constexpr int ONIGIRI_MAX = 999;
    /// The share of their HP that a rice ball gives everybody.
    static constexpr int ONIGIRI_HEALING = 50;
    /// The points that a hero type's merit adds to a chance.
    static constexpr int MERIT_BONUS = 10;

    CaveRun(GameData& gd, Random& random) : gd(gd), sd(gd.sd), random(random) {}
    CaveRun(const CaveRun&) = delete;

    GameData& gd;
    SaveData& sd;
    Random& random;
    const CaveTables tables;
    CaveRoster party{sd.minid_party, tables};
    /// The skills that helped to make the floor, to be announced on arrival.
    std::vector<CaveSkill> makeDungeon_useSkillList;

    /// Starts a new run or takes up the saved one. True when that made a floor.
    bool enter();
    void makeGameData();
    /// Generates floor f, moving on to the next theme at the start of a block.
    void makeDungeon(int f);
    void upFloor();

    CaveFloor floor() const { return CaveFloor(*sd.minid_data); }
    /// A column of the row of the floor's theme.
    template <class Value = int>
    Value gimmick(CaveTables::Floor column) const {
        return static_cast<Value>(tables.lib_d.get(floor()->floorID, column));
    }
    /// The gold that the floor is worth.
    int gold() const { return GameData::makeGold(floor()->floor); }
    /// `MERIT_BONUS` for a hero of the gifted type, or of a type whose merit is learned.
    int meritBonus(CharacterData::BraveID gifted) const;

    std::shared_ptr<CharacterData> makeEnemyData(int enemyid, TilePos pos, int f, int floorID) const;
    /// Adds ordinary monsters while there is room, and tells how many came.
    int appearedEnemy(int num);

    void addItem(CaveItem item) { gd.addMiniDungeonItem(item); }
    int getItemNum(CaveItem item) const;
    bool isHaveItem(CaveItem item) const { return getItemNum(item) > 0; }
    void clearItem() { gd.clearMiniDungeonItem(); }
    void poisonOff() { sd.minid_gimmick_poson_per = 100; }
    void poisonReset() { sd.minid_gimmick_poson_per = 0; }
    bool isUseOnigiri() const { return sd.minid_onigiri > 0; }
    void addOnigiri(int x);
    void useOnigiri(int x);

    /// Carries out the `enabled_` fields of a step that is being played, all but the save. `enemy` is the monster being
    /// fought, if any.
    void apply(const CaveEvent& event, CharacterData* enemy = nullptr);

    // For developers

    /// Starts at floor 70, with a hero and a party to match.
    void debug_first();
    static void setStartFloor(int f, GameData& gd);
    void debug_setDefaultParties(int f);
    void debug_addParties(const std::vector<int>& monster_ids);
    void debug_addParty(int monster_id);

private:
    bool resume();
    /// Makes floor f in the present theme.
    void generate(int f);
    /// Forgets what only held for the floor that has been left.
    void leaveFloor();
    /// Puts stairs on a boss floor that has neither them nor a boss.
    void bugSupport_nostepsByBoss();
};

}  // namespace quib
