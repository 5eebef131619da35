/*
 * Checks the parts around the home screen that follow the player's record: the level counter, the
 * road bar with its map, and the scrolling ticker. New values go in through static setters, and
 * the tests then play frames and read the component found in the scene. The last test loads
 * extreme numbers into the record and expects the home screen to keep running with no resource
 * missing.
 */
#include <gmock/gmock.h>

#include <climits>

#include "home/bottom_bar.h"
#include "home/game_main.h"
#include "home/home_game.h"
#include "home/lv_ctr.h"
#include "home/map_walk.h"
#include "home/top_bar.h"

namespace quib {
namespace {

template <class T>
T& theOnly(Game& game) {
    Ref<T> found;
    // Each match replaces the one before, so use this only for a component that exists exactly
    // once. With none in the scene there is nothing to dereference.
    game.root().forEach<T>([&](T& component) { found = component; });
    return *found;
}

TEST(LevelCounter, RollsByPowersOfTenAndJumpsTheLastHundred) {
    HomeGame game;
    const LvCtr& counter = theOnly<LvCtr>(game);
    const auto rollTo = [&](int level) {
        std::vector<int> shown;
        // The level is recorded after each frame, so the list holds every value shown on the way,
        // ending with the target.
        for (LvCtr::setLevel(level); counter.lv != level; shown.push_back(counter.lv)) game.frames(1);
        return shown;
    };
    // From 1, the gap of 2245 gives steps of 1000, then 100. At 2201 only 45 are left, so the
    // counter jumps.
    EXPECT_THAT(rollTo(2246), testing::ElementsAre(1001, 2001, 2101, 2201, 2246));
    EXPECT_THAT(rollTo(1100), testing::ElementsAre(1246, 1146, 1100));
}

TEST(Road, TheBarAndTheMapStepToTheProgress) {
    HomeGame game{[](SaveData& sd) { sd.sindo = 497; }};
    const MaoBarCtr& bar = theOnly<MaoBarCtr>(game);
    const MapWalk& map = theOnly<MapWalk>(game);
    EXPECT_EQ(map.makePos(-3), map.routePoint[0] * -2);
    // The figures put the first stop at 20 and the second at 40, so 25 lies (25 - 20) / 20 = 0.25
    // of the way. Progress before the first stop is held there, and the minus sign moves the map
    // against the route.
    EXPECT_EQ(map.makePos(25), mix(map.routePoint[0], map.routePoint[1], 0.25f) * -2);
    EXPECT_EQ(map.makePos(40), map.routePoint[1] * -2);

    game.seconds(0.5f);
    MaoBarCtr::setSindo(500);
    MapWalk::setSindo(500);
    game.frames(20);
    // The road is still one short of 500 here, so the balloon must stay hidden until the last
    // step.
    EXPECT_EQ(MaoBarCtr::sindo, 499);
    EXPECT_FALSE(bar.ob_hukidashi->isActive());
    game.seconds(2);
    EXPECT_EQ(bar.gauge->node().size.x, 555);
    EXPECT_TRUE(bar.ob_hukidashi->isActive());
    EXPECT_EQ(map.tra_map->position, map.routePoint.back() * -2);
}

TEST(Ticker, ScrollsOnlyWhatDoesNotFitAndStaysOnTopForOneReading) {
    HomeGame game;
    const auto& ticker = theOnly<BottomBar::Ctr>(game);
    for (const int length : {61, 62}) {
        BottomBar::Ctr::clearText();
        BottomBar::Ctr::setText(std::string(length, 'm'));
        game.seconds(3);
        const float x = ticker.text_text->node().position.x;
        // 61 letters fit and stay still, while 62 are one too many and scroll.
        EXPECT_EQ(x < BottomBar::Ctr::startPosX, length == 62);
        EXPECT_LE(x + ticker.text_text->layout().size.x, CANVAS_SIZE.x / 2);
        EXPECT_EQ(ticker.node().parent(), ticker.highLayer.get());
        game.seconds(8);
        EXPECT_EQ(ticker.node().parent(), ticker.lowLayer.get());
    }
}

TEST(Home, PlaysOnWhateverNumbersTheRecordHolds) {
    for (const int wild : {INT_MIN, -1, INT_MAX}) {
        HomeGame game{[wild](SaveData& sd) {
            unlockEverything(sd);
            sd.brave[0]->lv = sd.brave[0]->braveImgStep = sd.sindo = sd.gold = sd.questNum = wild;
            sd.brave[0]->cData->para.fill(wild);
            sd.home_orb.fill(wild);
            sd.tap_lucky_unlock.fill(true);
            // Clearing the stored times makes the extreme numbers meet the catch-up for elapsed
            // time as well.
            sd.questTime = sd.braveHpTime = {};
        }};
        game.player.tapHero(8);
        EXPECT_EQ(game.scene(), GameScene::LEVELUP);
        EXPECT_THAT(game.look().missing, testing::IsEmpty()) << wild;
    }
}

}  // namespace
}  // namespace quib
