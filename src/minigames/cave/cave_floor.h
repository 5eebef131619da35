#pragma once

#include <optional>

#include "engine/random.h"
#include "minigames/cave/cave_codes.h"
#include "state/mode_records.h"

namespace quib {

/// Reads and changes a floor record cell by cell. It is a handle: copies work on the same record. Everything outside
/// the maze is bare wall.
class CaveFloor {
public:
    using TilePos = MyWork::TilePos;
    using Direction = MyWork::Direction;

    explicit CaveFloor(MiniDungeonSaveData& data) : data_(&data) {}
    MiniDungeonSaveData* operator->() const { return data_; }

    TilePos bravePos() const { return data_->bravePos.value(); }
    /// The cell next to the hero.
    TilePos ahead(Direction direction) const { return {bravePos().x, bravePos().y, direction}; }

    bool contains(TilePos cell) const;
    bool isFloor(TilePos cell) const { return read(data_->map, cell) != 0; }
    bool isPoison(TilePos cell) const { return read(data_->map_poison, cell) > 0; }
    /// 0 for none.
    int enemyAt(TilePos cell) const { return std::max(0, read(data_->map_enemy, cell)); }
    CaveObject main_event(TilePos cell) const;
    CaveObject main_checkObject() const { return main_event(bravePos()); }
    int main_checkEnemy(Direction direction) const { return enemyAt(ahead(direction)); }
    bool main_checkWalk(Direction direction) const;
    /// The newest record on the cell, as those of beaten monsters stay in the list; null when there is none.
    CharacterData* getEnemyData(TilePos cell) const;
    bool hasLivingEnemy() const;

    /// A random floor cell with no monster, object or hero on it; nothing when there is none.
    std::optional<TilePos> getWalkMasuRandom(Random& random) const;
    std::optional<TilePos> getSomeObject(CaveObject object) const;
    bool isAliveObject(CaveObject object) const { return getSomeObject(object).has_value(); }

    void putObject(TilePos cell, CaveObject object) { data_->map_object[cell.x][cell.y] = static_cast<int>(object); }
    void putEnemy(TilePos cell, int id) { data_->map_enemy[cell.x][cell.y] = id; }
    void makeSteps(TilePos cell) { putObject(cell, CaveObject::STAIRS); }
    /// Opens the first stairs that are under grass or a seal.
    void changeSteps();
    /// Takes both the object and the monster off a cell.
    void clearCell(TilePos cell);
    void removeObject(CaveObject object);
    /// Every monster of that kind counts as beaten.
    void removeEnemy(int id);
    void darkOn();
    void darkOff();

    /// Calls `action(cell)` row by row from the top.
    template <class Action>
    void forEachCell(const Action& action) const {
        for (int y = 0; y < data_->mapH; ++y) {
            for (int x = 0; x < data_->mapW; ++x) action(TilePos{x, y});
        }
    }

private:
    int read(const MyWork::Grid& layer, TilePos cell) const { return contains(cell) ? layer[cell.x][cell.y] : 0; }
    bool isFree(TilePos cell) const;

    MiniDungeonSaveData* data_;
};

}  // namespace quib
