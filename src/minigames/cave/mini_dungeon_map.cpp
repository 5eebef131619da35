/*
 * Draws an 11 by 9 window of the floor record with the hero's cell in the middle. `init` builds
 * every cell, `move` builds just those that a step brings in, and `upObjects` replaces contents
 * that no longer match the record. Slots are found by cell coordinates modulo the window's size,
 * so an entering cell takes the slot of a leaving one, whose tiles wait in `leaving_` until the
 * slide ends. The record must already hold the hero's new position when `move` is called.
 */
#include "minigames/cave/mini_dungeon_map.h"

#include "minigames/elements.h"
#include "state/safe_math.h"

namespace quib {
namespace {

// One counter drives all tiles, so a wall of three frames repeats every 0.75 seconds.
constexpr float FRAME_SECONDS = 0.25f;
constexpr float SLIDE_SECONDS = 0.11f;

/// The sheet of tiles has ten places for each theme: the frames of its wall first, its floor at 4.
constexpr int SPRITES_PER_THEME = 10;
constexpr int FLOOR_SPRITE = 4;
constexpr int SWAMP_FRAMES = 3;
constexpr int SKULL_BOX_FRAMES = 3;

int wallFrames(CaveTheme theme) {
    return theme == CaveTheme::REDSEA ? 3 : theme == CaveTheme::BLUE ? 2 : 1;
}

std::vector<Sprite> framesFrom(const std::vector<Sprite>& sheet, int first, int count) {
    std::vector<Sprite> frames;
    for (int i = 0; i < count; ++i) frames.push_back(sheet.at(first + i));
    return frames;
}

// `%` keeps the sign of the value in C++: -1 with a period of 11 gives -1, then 10 after the
// period is added, so cells left of zero get a valid slot too.
int wrapped(int value, int period) {
    return (value % period + period) % period;
}

}  // namespace

template <class Action>
void MiniDungeonMap::forEachCellInWindow(const Action& action) {
    const TilePos hero = floor().bravePos();
    for (int y = hero.y - tileH / 2; y <= hero.y + tileH / 2; ++y) {
        for (int x = hero.x - tileW / 2; x <= hero.x + tileW / 2; ++x) action(TilePos{x, y});
    }
}

void MiniDungeonMap::init(std::shared_ptr<MiniDungeonSaveData> data, const MiniDungeonMonsterDataLib& monsters) {
    data_ = std::move(data);
    lib_m = &monsters;
    origin_ = floor().bravePos();
    this_rect->position = {};
    forEachCellInWindow([this](TilePos cell) { makeTileAll(cell); });
    // On a new floor the slots still hold the old floor's tiles, which `makeTileAll` has just put
    // aside. No slide follows, so they go at once.
    removeLeavingTiles();
    ob_brave->show();
}

void MiniDungeonMap::move(Direction direction) {
    // A step can come before the last slide is over. The edge from that slide is dropped now,
    // before this step adds its own.
    removeLeavingTiles();
    const int dx = MyWork::Dir::x(direction);
    const int dy = MyWork::Dir::y(direction);
    // A cell is new when the window did not hold it a step ago.
    forEachCellInWindow([&](TilePos cell) {
        if (!isInWindow({cell.x + dx, cell.y + dy})) makeTileAll(cell);
    });

    // With `dx` = 1 the rect jumps 48 to the left while its drawing offset starts at +48, so
    // nothing seems to move at first. `update` then takes the offset to zero.
    slide_from_ = {tileSizeW * static_cast<float>(dx), tileSizeH * static_cast<float>(MyWork::Dir::yUI(direction))};
    this_rect->position -= slide_from_;
    this_rect->pose.offset = slide_from_;
    slide_.set(SLIDE_SECONDS);
}

void MiniDungeonMap::upObjects() {
    forEachCellInWindow([this](TilePos cell) {
        auto& tile = tilesOf(cell).object;
        const int enemy = floor().enemyAt(cell);
        // The monster is looked up first here, but the object first in `makeContent`. The two
        // agree only as long as a cell never holds both.
        const int code = enemy > 0 ? enemy : static_cast<int>(floor().main_event(cell));
        if (tile) {
            // Monster ids and object codes are separate number ranges that may overlap, so the
            // kind is compared as well. An unchanged monster keeps its tile and gauge; its HP is
            // not read again here.
            const bool unchanged = tile->code == code && tile->isEnemy() == (enemy > 0);
            const bool beaten = code == 0 && tile->isEnemy() && tile->anime->flag("dead");
            if (unchanged || beaten) return;
            tile->node().destroy();
        }
        tile = makeContent(cell);
    });
}

MiniDungeonMapTipCtr* MiniDungeonMap::getEnemy(TilePos cell) {
    // The window test must come first, as slots repeat: with the hero at x = 10, cells 5 and 16
    // share slot 5, and a cell outside would return another cell's tile.
    MiniDungeonMapTipCtr* tile = isInWindow(cell) ? tilesOf(cell).object.get() : nullptr;
    return tile && tile->isEnemy() ? tile : nullptr;
}

void MiniDungeonMap::enemyDestroy(TilePos cell) {
    if (auto* tile = getEnemy(cell)) {
        tile->node().destroy();
        tilesOf(cell).object = nullptr;
    }
}

void MiniDungeonMap::enemyRecoverPer(int percent) {
    forEachCellInWindow([&](TilePos cell) {
        if (auto* tile = getEnemy(cell)) tile->addHp(percentOf(percent, tile->gauge->max));
    });
}

void MiniDungeonMap::update(float dt) {
    if (!slide_.isEnd()) {
        slide_.tick(dt);
        this_rect->pose.offset = slide_from_ * (1 - slide_.progress());
        if (slide_.isEnd()) removeLeavingTiles();
    }
    // Everything below runs only when a frame is due; the slide above advances on every call.
    if (!anime_time.elapses(dt, FRAME_SECONDS)) return;
    ++anime_c;
    for (const auto& column : window_) {
        for (const Tiles& tiles : column) {
            for (auto* tile : {tiles.map.get(), tiles.mapUp.get(), tiles.object.get()}) {
                if (tile) tile->showFrame(anime_c);
            }
        }
    }
}

bool MiniDungeonMap::isInWindow(TilePos cell) const {
    const TilePos hero = floor().bravePos();
    return std::abs(cell.x - hero.x) <= tileW / 2 && std::abs(cell.y - hero.y) <= tileH / 2;
}

MiniDungeonMap::Tiles& MiniDungeonMap::tilesOf(TilePos cell) {
    return window_[wrapped(cell.x, tileW)][wrapped(cell.y, tileH)];
}

void MiniDungeonMap::makeTileAll(TilePos cell) {
    Tiles& tiles = tilesOf(cell);
    // The old tiles are saved before their slot is overwritten, or nothing could destroy them
    // later. Empty slots add null references, which `removeLeavingTiles` skips.
    leaving_.insert(leaving_.end(), {tiles.map, tiles.mapUp, tiles.object});
    tiles.map = makeTile(TipType::MAP, cell);
    tiles.mapUp = floor().isPoison(cell) ? &makeTile(TipType::POISON, cell) : nullptr;
    tiles.object = makeContent(cell);
}

MiniDungeonMapTipCtr* MiniDungeonMap::makeContent(TilePos cell) {
    if (const CaveObject object = floor().main_event(cell); object != CaveObject::NONE) {
        auto& tile = makeTile(TipType::OBJECT, cell);
        tile.code = static_cast<int>(object);
        return &tile;
    }
    if (floor().enemyAt(cell) == 0) return nullptr;

    const CharacterData& enemy = *floor().getEnemyData(cell);
    auto& tile = makeTile(TipType::ENEMY, cell);
    // This must equal what `enemyAt` gives for the cell, since `upObjects` compares the two and
    // would otherwise rebuild the tile on each call.
    tile.code = enemy.ID;
    tile.initEnemy(enemy.getHp(), enemy.getHpMax(), enemy.minid_boss);
    const std::string icon = elementIcon(lib_m->as<Element>(enemy.ID, MiniDungeonMonsterDataLib::Para::ELEMENT));
    if (!icon.empty()) tile.img_element->sprite = MyWork::loadRSprite(icon);
    return &tile;
}

MiniDungeonMapTipCtr& MiniDungeonMap::makeTile(TipType type, TilePos cell) {
    Node& layer = type == TipType::MAP      ? *rect_layer_map
                  : type == TipType::POISON ? *rect_layer_mapUp
                                            : *rect_layer_objects;
    Node& node = layer.instantiate(type == TipType::ENEMY ? ob_base_enemytip : ob_base_maptip);
    // Places are relative to `origin_`, not to the hero, so scrolling never has to move a single
    // tile. Rows count downwards and y upwards: two columns right and one row down is (96, -48).
    node.position = {tileSizeW * static_cast<float>(cell.x - origin_.x),
                     tileSizeH * static_cast<float>(origin_.y - cell.y)};
    auto& tile = node.get<MiniDungeonMapTipCtr>();
    tile.initTileAnime(framesOf(type, cell));
    // A new tile joins at the shared frame at once, in step with its neighbours.
    tile.showFrame(anime_c);
    return tile;
}

std::vector<Sprite> MiniDungeonMap::framesOf(TipType type, TilePos cell) const {
    if (type == TipType::MAP) {
        // For a theme with the value 2 the wall starts at 20 and the floor is at 24.
        const int wall = SPRITES_PER_THEME * static_cast<int>(data_->mapType);
        if (floor().isFloor(cell)) return framesFrom(sprite_map, wall + FLOOR_SPRITE, 1);
        return framesFrom(sprite_map, wall, wallFrames(data_->mapType));
    }
    if (type == TipType::POISON) return framesFrom(sprite_ob, 0, SWAMP_FRAMES);
    if (type == TipType::OBJECT) {
        const CaveObject object = floor().main_event(cell);
        return framesFrom(sprite_ob, static_cast<int>(object) - 1,
                          object == CaveObject::SKULL_BOX ? SKULL_BOX_FRAMES : 1);
    }
    const int id = floor().enemyAt(cell);
    const std::string path = "img/enemy/dan_e" + std::to_string(id);
    if (CaveMonster::isRare(id)) return {MyWork::loadRSprite(path), MyWork::loadRSprite(path + "_2")};
    return {MyWork::loadRSprite(path)};
}

void MiniDungeonMap::removeLeavingTiles() {
    for (const auto& tile : leaving_) {
        if (tile) tile->node().destroy();
    }
    leaving_.clear();
}

}  // namespace quib
