#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/effects/interval.h"
#include "foundation/wait_timer.h"
#include "minigames/cave/cave_floor.h"
#include "minigames/cave/mini_dungeon_map_tip_ctr.h"
#include "state/minigame_tables.h"

namespace quib {

/// The window of tiles around the hero, who stays in the middle while the floor slides under him. It only shows the
/// floor record; the rules change it.
class MiniDungeonMap : public Component {
public:
    using MapImgType = CaveTheme;
    using TilePos = MyWork::TilePos;
    using Direction = MyWork::Direction;
    enum class TipType { MAP, POISON, ENEMY, OBJECT };

    static constexpr int tileW = 11;
    static constexpr int tileH = 9;
    static constexpr float tileSizeW = 48;
    static constexpr float tileSizeH = 48;

    using Component::Component;

    Ref<Node> ob_brave;
    /// What is moved to scroll, with the three layers under it.
    Ref<Node> this_rect;
    Ref<Node> rect_layer_map;
    Ref<Node> rect_layer_mapUp;
    Ref<Node> rect_layer_objects;
    Prefab ob_base_maptip;
    Prefab ob_base_enemytip;

    /// `monsters` must outlive the map.
    void init(std::shared_ptr<MiniDungeonSaveData> data, const MiniDungeonMonsterDataLib& monsters);
    /// Follows the hero's step in that direction.
    void move(Direction direction);
    /// Redraws the monsters and objects that have changed. A beaten monster lies there until `enemyDestroy`.
    void upObjects();

    /// The tile of the monster on a cell; null when there is none, or it is outside the window.
    MiniDungeonMapTipCtr* getEnemy(TilePos cell);
    void enemyDestroy(TilePos cell);
    /// Adds that share of its maximum to the gauge of every monster in the window.
    void enemyRecoverPer(int percent);

    void update(float dt) override;

private:
    /// What is drawn on one cell of the window. A cell never holds both a monster and an object.
    struct Tiles {
        Ref<MiniDungeonMapTipCtr> map;
        Ref<MiniDungeonMapTipCtr> mapUp;
        Ref<MiniDungeonMapTipCtr> object;
    };

    CaveFloor floor() const { return CaveFloor(*data_); }
    bool isInWindow(TilePos cell) const;
    /// The window wraps round, so a step only replaces the edge that leaves by the one that enters.
    Tiles& tilesOf(TilePos cell);
    template <class Action>
    void forEachCellInWindow(const Action& action);

    void makeTileAll(TilePos cell);
    /// The monster or the object of a cell; null when it has neither.
    MiniDungeonMapTipCtr* makeContent(TilePos cell);
    MiniDungeonMapTipCtr& makeTile(TipType type, TilePos cell);
    std::vector<Sprite> framesOf(TipType type, TilePos cell) const;
    void removeLeavingTiles();

    std::shared_ptr<MiniDungeonSaveData> data_;
    const MiniDungeonMonsterDataLib* lib_m = nullptr;
    const std::vector<Sprite>& sprite_map = MyWork::loadRSprites("img/MiniDungeon/minidungeon_maptip");
    const std::vector<Sprite>& sprite_ob = MyWork::loadRSprites("img/MiniDungeon/minidungeon_objects");
    std::array<std::array<Tiles, tileH>, tileW> window_;
    /// The cell that sat in the middle when the floor was first drawn.
    TilePos origin_;

    /// The edge that has scrolled out stays until the slide is over.
    std::vector<Ref<MiniDungeonMapTipCtr>> leaving_;
    Vec2 slide_from_;
    WaitTimer slide_;
    Interval anime_time;
    std::size_t anime_c = 0;
};

}  // namespace quib
