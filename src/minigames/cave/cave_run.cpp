/*
 * Starts, resumes and deepens a descent, working directly on the saved record. enter() either
 * draws a new theme order, rare floors and party and makes floor 1, or repairs the saved run and
 * remakes its floor only if that has a fault. Floors come from generate(), which needs the theme
 * order and block index in place, and leaveFloor() then drops what belonged to the floor before.
 * During play, apply() turns the outcome of an event into HP, gold, rice balls and monsters.
 */
#include "minigames/cave/cave_run.h"

#include <algorithm>
#include <numeric>

#include "engine/error.h"
#include "minigames/cave/cave_generator.h"
#include "minigames/cave/cave_repair.h"
#include "state/cave_party.h"
#include "state/safe_math.h"

namespace quib {
namespace {

using Para = CharacterData::Para;

constexpr int STARTING_ONIGIRI = 3;
constexpr int THEME_SHUFFLE_SWAPS = 30;
constexpr int RARE_FLOORS = 10;

Slots<int> drawThemeOrder(bool shuffled, Random& random) {
    Slots<int> order(CAVE_THEMES);
    std::iota(order.begin(), order.end(), 1);
    // Without shuffling there are no swaps and the order stays 1, 2, 3 and so on. A swap may draw
    // the same place twice and change nothing.
    for (int swaps = shuffled ? THEME_SHUFFLE_SWAPS : 0; swaps > 0; --swaps) {
        // The last theme stays last.
        const int a = random.below(CAVE_THEMES - 1);
        const int b = random.below(CAVE_THEMES - 1);
        std::swap(order[a], order[b]);
    }
    return order;
}

Slots<int> drawRareFloors(Random& random) {
    Slots<int> floors;
    // Repeats are drawn again, so the loop ends only if MINIGAME_FLOORS is at least RARE_FLOORS.
    while (floors.size() < RARE_FLOORS) {
        const int f = 1 + random.below(MINIGAME_FLOORS);
        if (std::find(floors.begin(), floors.end(), f) == floors.end()) floors.push_back(f);
    }
    return floors;
}

}  // namespace

bool CaveRun::enter() {
    bool made_floor = true;
    if (sd.minid_new) {
        makeGameData();
        makeDungeon(1);
        leaveFloor();
        // Cleared only after the floor exists, so a run that was not fully made still counts as
        // new.
        sd.minid_new = false;
    } else {
        made_floor = resume();
    }
    if (floor()->dark) floor().darkOn();
    bugSupport_nostepsByBoss();
    return made_floor;
}

void CaveRun::makeGameData() {
    sd.minid_f_order = drawThemeOrder(sd.newplayNum > 0, random);
    // The + 1 lets LAST_RARE be drawn too: for ends of 101 and 105, below(5) adds 0 to 4.
    sd.minid_raremonid = CaveMonster::FIRST_RARE + random.below(CaveMonster::LAST_RARE - CaveMonster::FIRST_RARE + 1);
    sd.minid_raremonf = drawRareFloors(random);
    // The party shares the active hero's own record, so damage taken in the cave is damage to that
    // hero.
    sd.minid_party = {gd.getBraveData().cData};
    party.hero().enableLvToPara();
    // Tops up to three without taking any away: 0 becomes 3, and 12 stays 12.
    sd.minid_onigiri = std::clamp(sd.minid_onigiri, STARTING_ONIGIRI, ONIGIRI_MAX);
}

bool CaveRun::resume() {
    // Must come first: it guarantees that the party has a place 0, which the next line writes
    // without a check.
    repairCaveRun(sd, tables);
    sd.minid_party[CaveRoster::HERO] = gd.getBraveData().cData;
    party.hero().enableLvToPara();
    CaveParty::enableLvToParaParty(tables.lib_m, gd.getLv(), sd.minid_party);
    // A hero at full health brings the whole party back to full, fallen monsters included.
    if (party.hero().isHpMax()) party.recoverParty(100);

    const auto fault = findCaveFloorFault(sd.minid_data.get(), tables);
    if (!fault) return false;
    logLine("the saved cave floor {}; making it anew", *fault);
    // The saved floor number has not been checked yet, hence the clamp. setStartFloor() also works
    // out the block index, so generate() is called directly; makeDungeon() would step the index
    // once more on the first floor of a block.
    setStartFloor(std::clamp(sd.minid_f, 1, MINIGAME_FLOORS), gd);
    generate(sd.minid_f);
    leaveFloor();
    return true;
}

void CaveRun::makeDungeon(int f) {
    // With blocks of 10 floors, say, floors 11, 21 and 31 step the index. Floor 1 is excepted
    // because the first theme is already index 0.
    if (f != 1 && f % CAVE_BLOCK_FLOORS == 1) sd.minid_floor10Index = safeAdd(sd.minid_floor10Index, 1);
    generate(f);
}

void CaveRun::generate(int f) {
    // Keeps the look-up below inside the theme order, whatever the record held; past the last
    // block the last theme goes on.
    sd.minid_floor10Index = std::clamp(sd.minid_floor10Index, 0, CAVE_THEMES - 1);
    auto made = CaveGenerator(*this, f, sd.minid_f_order[sd.minid_floor10Index]).generate();
    sd.minid_data = std::move(made.floor);
    makeDungeon_useSkillList = std::move(made.usedSkills);
}

void CaveRun::upFloor() {
    // The next number is taken from the floor itself, which brings minid_f back into step with it.
    sd.minid_f = floor()->floor + 1;
    makeDungeon(sd.minid_f);
    if (floor()->dark) floor().darkOn();
    leaveFloor();
}

void CaveRun::leaveFloor() {
    clearItem();
    sd.minid_nakamaPerUp = 0;
    poisonReset();
}

void CaveRun::bugSupport_nostepsByBoss() {
    CaveFloor here = floor();
    if (!isCaveBossFloor(sd.minid_f) || here.isAliveObject(CaveObject::STAIRS)) return;
    if (std::ranges::any_of(here->enemys, &CharacterData::minid_boss)) return;
    const bool underfoot = here.main_checkObject() == CaveObject::NONE;
    // The hero's own cell is used if no object is on it, otherwise a random walkable one. If none
    // is free, the stairs go under the hero after all.
    here.makeSteps(underfoot ? here.bravePos() : here.getWalkMasuRandom(random).value_or(here.bravePos()));
}

int CaveRun::meritBonus(CharacterData::BraveID gifted) const {
    const int type = gd.getBraveData().ID;
    return type == gifted || gd.isMeritOK(type) ? MERIT_BONUS : 0;
}

std::shared_ptr<CharacterData> CaveRun::makeEnemyData(int enemyid, TilePos pos, int f, int floorID) const {
    using Column = CaveTables::Monster;
    // The depth f sets the level, while floorID only decides whether this monster is the theme's
    // boss.
    const int lv = GameData::makeMiniGameDefaultLv(f);
    auto enemy = std::make_shared<CharacterData>();
    enemy->ID = enemyid;
    enemy->setPara(Para::LV, lv);
    enemy->setPara(Para::HPMAX, CharacterData::makeEnemyHp(lv, tables.lib_m.get(enemyid, Column::HPNUM)));
    // HPMAX has to be set before this, since full health is read back from it.
    enemy->setPara(Para::HP, enemy->getHpMax());
    enemy->setPara(Para::POWER, CharacterData::makeEnemyPower(lv, tables.lib_m.get(enemyid, Column::POWERNUM)));
    enemy->minid_pos = pos;
    enemy->minid_boss = enemyid == tables.lib_d.get(floorID, CaveTables::Floor::BOSS);
    return enemy;
}

int CaveRun::appearedEnemy(int num) {
    CaveFloor here = floor();
    for (int appeared = 0; appeared < num; ++appeared) {
        const int id = tables.drawMonster(here->floorID, random);
        const auto cell = here.getWalkMasuRandom(random);
        // With no free cell left, the count so far is returned. Each monster is entered both in
        // the enemy layer and in the list, and the two must stay paired, or the floor is rejected
        // when the run is next taken up.
        if (!cell) return appeared;
        here.putEnemy(*cell, id);
        here->enemys.push_back(makeEnemyData(id, *cell, here->floor, here->floorID));
    }
    return num;
}

int CaveRun::getItemNum(CaveItem item) const {
    return static_cast<int>(std::ranges::count(sd.minid_items, item));
}

void CaveRun::addOnigiri(int x) {
    sd.minid_onigiri = std::clamp(safeAdd(sd.minid_onigiri, x), 0, ONIGIRI_MAX);
}

void CaveRun::useOnigiri(int x) {
    addOnigiri(safeSub(0, x));
}

void CaveRun::apply(const CaveEvent& event, CharacterData* enemy) {
    using Target = CaveEvent::Target;
    if (event.enabled_damage && event.damage > 0) {
        if (event.target == Target::ENEMY && enemy) enemy->damage(event.damage);
        for (int member = 0; member < party.size(); ++member) {
            if (event.reaches(member)) party[member].damage(event.damage);
        }
    }
    if (event.enabled_addGold > 0) gd.addGold(event.enabled_addGold);
    if (event.enabled_addOnigiri > 0) addOnigiri(event.enabled_addOnigiri);
    // Replaces the earlier value; bonuses of 10 and then 20 leave 20, not 30.
    if (event.enabled_nakamaPerUp > 0) sd.minid_nakamaPerUp = event.enabled_nakamaPerUp;
    // Asks for three to five monsters; fewer come if the floor is full.
    if (event.enabled_appeareEnemy) appearedEnemy(3 + random.below(3));
    if (event.enabled_recoverAllEnemy) {
        for (const auto& monster : floor()->enemys) monster->recoverHpPer(100);
    }
    if (event.enabled_removeObject) floor().clearCell(floor().bravePos());
}

void CaveRun::debug_first() {
    constexpr int DEBUG_FLOOR = 70;
    setStartFloor(DEBUG_FLOOR, gd);
    // Has to precede the filling of the party, because addParty() gives each monster the hero's
    // level.
    gd.setDefaultLvMiniGame(DEBUG_FLOOR);
    debug_setDefaultParties(DEBUG_FLOOR);
    makeDungeon(DEBUG_FLOOR);
    leaveFloor();
}

void CaveRun::setStartFloor(int f, GameData& gd) {
    gd.sd.minid_f = f;
    // Counts blocks from 0: with blocks of 10 floors, floor 70 gives 69 / 10 = 6 and floor 71
    // gives 7.
    gd.sd.minid_floor10Index = (f - 1) / CAVE_BLOCK_FLOORS;
}

void CaveRun::debug_setDefaultParties(int f) {
    while (party.isAddParty()) party.addParty(tables.drawMonster(f, random));
}

void CaveRun::debug_addParties(const std::vector<int>& monster_ids) {
    for (const int id : monster_ids) debug_addParty(id);
}

void CaveRun::debug_addParty(int monster_id) {
    if (party.isAddParty()) party.addParty(monster_id);
}

}  // namespace quib
