/*
 * Turns a drawn sketch into saved data that a run can take up: first the progress, then the party,
 * then the floor with its grids and monster records. It writes straight into the record, without
 * the generator or any rolls. The hero must exist already, for the party shares that record and
 * its monsters take the hero's level.
 */
#include "minigames/cave/cave_setup.h"

#include "state/cave_party.h"

namespace quib {

void CaveSketch::applyTo(SaveData& sd) const {
    using Para = CharacterData::Para;
    sd.minid_new = false;
    sd.minid_f = floor;
    // Floor 10 still gives block 0, and floor 11 gives block 1.
    sd.minid_floor10Index = (floor - 1) / CAVE_BLOCK_FLOORS;
    sd.minid_f_order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    const BraveData& hero = *sd.brave.at(sd.braveActiveIndex);
    const MiniDungeonMonsterDataLib monsters;
    sd.minid_party = {hero.cData};
    for (const int id : party) {
        sd.minid_party.push_back(CaveParty::makePartyData(monsters, id, hero.lv, CaveParty::FULL_HP));
    }

    sd.minid_data = std::make_shared<MiniDungeonSaveData>();
    CaveFloor made(*sd.minid_data);
    made->floor = floor;
    made->floorID = theme * CAVE_BLOCK_FLOORS;
    made->mapType = static_cast<CaveTheme>(theme - 1);
    made->mapW = static_cast<int>(rows.front().size());
    made->mapH = static_cast<int>(rows.size());
    // The grids are indexed by column first, [x][y], while the drawing is read as rows[y][x]. All
    // cells start at 0.
    made->map = made->map_poison = made->map_enemy = made->map_object =
        MyWork::Grid(made->mapW, std::vector<int>(made->mapH));
    made.forEachCell([&](MyWork::TilePos cell) {
        const char mark = rows[cell.y].at(cell.x);
        made->map[cell.x][cell.y] = mark != '#';
        made->map_poison[cell.x][cell.y] = mark == '~';
        if (mark == '@') made->bravePos = cell;
        if (mark == 'o') made.putObject(cell, object);
        // What follows builds the record that must go with a monster's mark on the grid.
        if (mark != 'M') return;
        made.putEnemy(cell, monster);
        CharacterData& enemy = *made->enemys.emplace_back(std::make_shared<CharacterData>());
        enemy.ID = monster;
        enemy.minid_pos = cell;
        enemy.minid_boss = monster == theme;
        enemy.setPara(Para::HPMAX, monsterHp);
        enemy.setPara(Para::HP, monsterHp);
        enemy.setPara(Para::POWER, monsterPower);
    });
}

}  // namespace quib
