#include <algorithm>
#include <array>

#include "engine/world.h"
#include "home/brave_ctr.h"
#include "home/game_main.h"
#include "home/lv_ctr.h"

namespace quib {
namespace {

using LevelType = GameMain::LevelType;

/// Percent, before orbs and abilities.
constexpr int GOD_CHANCE = 1;
constexpr int LUCKY_CHANCE = 3;

/// One normal tap is heard in each window of this many seconds.
constexpr float braveQuib_seWait = 0.55f;
/// A lucky or god tap is heard even so, unless one of so many gains before it was of its kind.
constexpr std::size_t RECENT_GAINS = 4;

/// The level at which the hero gains each of its looks.
constexpr std::array LOOK_LEVELS{1, 5'000, 50'000, 200'000, 1'000'000};

GameData::Se soundOf(LevelType type) {
    if (type == LevelType::GOD) return GameData::Se::QUIB3;
    return type == LevelType::LUCKY ? GameData::Se::QUIB2 : GameData::Se::QUIB1;
}

}  // namespace

void GameMain::braveQuib() {
    if (!isScene(Scene::LEVELUP)) return;
    const LevelType type = rollTap();
    braveQuibSe(type);
    addLv(type == LevelType::GOD ? calcLvGod() : type == LevelType::LUCKY ? calcLvLucky() : calcBaseLv(), type);
    changeBraveImgByLv();
}

LevelType GameMain::rollTap() {
    SaveData& sd = gd->sd;
    if (sd.tap_lucky_unlock[SaveData::Tap::GOD] &&
        MyWork::kakuritu(safeAdd(getOrbValue(Orb::GOD, sd), gd->getMeritGod() + GOD_CHANCE))) {
        return LevelType::GOD;
    }
    if (sd.tap_lucky_unlock[SaveData::Tap::LUCKY] &&
        MyWork::kakuritu(safeAdd(getOrbValue(Orb::PENGUIN, sd), gd->getMeritLucky() + LUCKY_CHANCE))) {
        return LevelType::LUCKY;
    }
    return LevelType::NORMAL;
}

int GameMain::calcBaseLv() const {
    return safeAdd(getOrbValue(Orb::BIRD, gd->sd), gd->getMeritTapLevel() + gd->getRankingMerit_TapLevel() + 1);
}

void GameMain::addLv(int gain, LevelType type) {
    gd->addLvAndHome(gain);
    makeLvIcon(type, gain);
    braveCtr->cheer(type);
}

void GameMain::makeLvIcon(LevelType type, int gain) {
    braveQuib_stock.push_front(type);
    if (braveQuib_stock.size() > RECENT_GAINS) braveQuib_stock.pop_back();

    Node& icon = world().instantiate("Prefabs/Brave/levelup_" + std::to_string(static_cast<int>(type)), *braveGO);
    const Rect area = braveCtr->getTapRect();
    Random& random = world().decorRandom;
    icon.position = area.low() - area.size() / 2 + Vec2{random.real(0, area.width), random.real(0, area.height)};
    icon.get<LviconEf>().init(gain);
}

void GameMain::braveQuibSe(LevelType type) {
    const bool repeated = type == LevelType::NORMAL || std::ranges::count(braveQuib_stock, type) > 0;
    if (braveQuib_sePlaying && repeated) return;
    gd->se(soundOf(type));
    braveQuib_sePlaying = true;
}

void GameMain::braveQuibSeWait(float dt) {
    braveQuib_seWaitC += dt;
    if (braveQuib_seWaitC < braveQuib_seWait) return;
    braveQuib_seWaitC = 0;
    braveQuib_sePlaying = false;
}

/// One look a tap, however many the level has earned.
void GameMain::changeBraveImgByLv() {
    BraveData& hero = gd->getBraveData();
    const int next = std::max(safeAdd(hero.braveImgStep, 1), 0);
    if (next >= std::ssize(LOOK_LEVELS) || hero.lv < LOOK_LEVELS[next]) return;
    hero.braveImgStep = next;
    braveCtr->changeImg(hero.getID(), hero.getImgStep());
    braveCtr->celebrateLook();
    gd->save();
    gd->se("brave_imgChange");
}

}  // namespace quib
