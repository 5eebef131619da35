/*
 * Answers questions about the cells of a floor record and edits its layers. Reads go through
 * bounds-checked access, so a cell outside the maze counts as wall with nothing on it. Monsters
 * are kept twice, as an id on the grid and as a record in the list, and the methods here clear the
 * grid but leave the record.
 */
#include "minigames/cave/cave_floor.h"

#include <algorithm>

namespace quib {

bool CaveFloor::contains(TilePos cell) const {
    return cell.x >= 0 && cell.x < data_->mapW && cell.y >= 0 && cell.y < data_->mapH;
}

CaveObject CaveFloor::main_event(TilePos cell) const {
    return static_cast<CaveObject>(std::max(0, read(data_->map_object, cell)));
}

bool CaveFloor::main_checkWalk(Direction direction) const {
    const TilePos cell = ahead(direction);
    return isFloor(cell) && enemyAt(cell) == 0 && !isBlock(main_event(cell));
}

CharacterData* CaveFloor::getEnemyData(TilePos cell) const {
    const auto& enemys = data_->enemys;
    // Searches from the back, where the newest records are, so a beaten monster's record does not
    // hide a later one on the same cell.
    const auto newest =
        std::find_if(enemys.rbegin(), enemys.rend(), [&](const auto& enemy) { return enemy->minid_pos == cell; });
    return newest == enemys.rend() ? nullptr : newest->get();
}

bool CaveFloor::hasLivingEnemy() const {
    return std::ranges::any_of(data_->enemys, [](const auto& enemy) { return !enemy->isDead(); });
}

bool CaveFloor::isFree(TilePos cell) const {
    return isFloor(cell) && enemyAt(cell) == 0 && main_event(cell) == CaveObject::NONE && data_->bravePos != cell;
}

std::optional<CaveFloor::TilePos> CaveFloor::getWalkMasuRandom(Random& random) const {
    // Looks for room first, because the random draws below end only when they hit a free cell.
    bool has_room = false;
    forEachCell([&](TilePos cell) { has_room = has_room || isFree(cell); });
    if (!has_room) return std::nullopt;
    while (true) {
        const TilePos cell{random.below(data_->mapW), random.below(data_->mapH)};
        if (isFree(cell)) return cell;
    }
}

std::optional<CaveFloor::TilePos> CaveFloor::getSomeObject(CaveObject object) const {
    // Goes column by column, unlike forEachCell(): of matches at (2, 1) and (1, 5), this returns
    // (1, 5).
    for (int x = 0; x < data_->mapW; ++x) {
        for (int y = 0; y < data_->mapH; ++y) {
            if (main_event({x, y}) == object) return TilePos{x, y};
        }
    }
    return std::nullopt;
}

void CaveFloor::changeSteps() {
    std::optional<TilePos> closed;
    forEachCell([&](TilePos cell) {
        const CaveObject object = main_event(cell);
        // forEachCell() cannot stop early, so testing `closed` keeps the first match.
        if (!closed && (object == CaveObject::GRASSY_STAIRS || object == CaveObject::SEALED_STAIRS)) closed = cell;
    });
    if (closed) makeSteps(*closed);
}

void CaveFloor::clearCell(TilePos cell) {
    putObject(cell, CaveObject::NONE);
    putEnemy(cell, 0);
}

void CaveFloor::removeObject(CaveObject object) {
    forEachCell([&](TilePos cell) {
        if (main_event(cell) == object) clearCell(cell);
    });
}

void CaveFloor::removeEnemy(int id) {
    forEachCell([&](TilePos cell) {
        if (enemyAt(cell) != id) return;
        // The record stays in the list, so its HP must be 0 for hasLivingEnemy() to pass over it.
        // The lookup goes by cell.
        if (CharacterData* enemy = getEnemyData(cell)) enemy->setPara(CharacterData::Para::HP, 0);
        clearCell(cell);
    });
}

void CaveFloor::darkOn() {
    data_->dark = true;
    data_->monsterUp = 1;
}

void CaveFloor::darkOff() {
    data_->dark = false;
    data_->monsterUp = 0;
}

}  // namespace quib
