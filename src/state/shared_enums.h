#pragma once

// Enumerations that are saved, or that pass between screens. Each screen aliases its own under the name it is known by.

namespace quib {

/// `GameMain::Scene`: the screen that is up.
enum class GameScene {
    NONE,
    NAME,
    HELP,
    LEVELUP,
    MENU,
    BATTLE,
    MINIBATTLE,
    MINIDUNGEON,
    MINICARD,
    RANKING,
    SHOP,
    NEW,
    BOX,
    CONFIG,
    STORY,
    SPECIALTIME
};

/// `Battle::Battle::Mode`: the boss of a battle.
enum class BattleMode { NONE, MAO, DAIMAO, VELMO };

/// `Battle::Battle::Win`: how a battle ended.
enum class BattleWin { NONE, WIN, LOSE, ESCAPE, ESCAPE_VELMO };

/// `SpecialTime::Ctr::Type`.
enum class SpecialTimeType { LUCKY, GOD, GODDESS };

/// `MiniBattle::Te`: a hand sign of the tower.
enum class TowerTe { ATTACK, GUARD, MAGIC, SUPER, SUPER2, RANDOM2, RANDOM3, ESCAPE };

/// `MiniCardSaveData::AI`: the play style of an opponent in the pub.
enum class PubAI { KING, NORMAL, RANDOM, WEAK };

/// `MiniDungeonItemBarCtr::Item`: something picked up on a floor of the cave. `FIRE` is the torch.
enum class CaveItem { NONE, KEY, REDGRASS, FIRE, MUSHROOM };

/// `MiniDungeonMap::MapImgType`: the look of ten floors of the cave.
enum class CaveTheme { GRASSLAND, FOREST, CAVE, CAVE2, SNOW, MAGMA, FOREST2, CEMETERY, REDSEA, BLUE };

// The last value of each saved enumeration. The screens index pictures by them, so a load refuses any beyond it.

constexpr SpecialTimeType lastValue(SpecialTimeType) {
    return SpecialTimeType::GODDESS;
}
constexpr TowerTe lastValue(TowerTe) {
    return TowerTe::ESCAPE;
}
constexpr PubAI lastValue(PubAI) {
    return PubAI::WEAK;
}
constexpr CaveItem lastValue(CaveItem) {
    return CaveItem::MUSHROOM;
}
constexpr CaveTheme lastValue(CaveTheme) {
    return CaveTheme::BLUE;
}

}  // namespace quib
