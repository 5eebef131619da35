/*
 * Follows special times from the day's schedule through the bar on the home screen to the play
 * itself and its end. `scheduled` plants a fixed schedule for the starting day, after which the
 * tests move the clock and look for the bars, named `button:` plus the number of the kind. Two
 * kinds open a scene with icons, whereas the goddess stays at home and deals cards. Sound effects
 * and the current tune serve as evidence of what was hit and whether play is over.
 */
#include <gmock/gmock.h>

#include <set>

#include "home/home_game.h"
#include "home/quests/quest_ctr.h"
#include "home/special_time/ctr.h"

namespace quib {
namespace {

using enum SpecialTimeType;

constexpr double HOUR = 3600;

/// The game starts at nine.
auto scheduled(std::vector<std::pair<int, SpecialTimeType>> hours) {
    return [hours](SaveData& sd) {
        unlockEverything(sd);
        sd.specialtime_unlock.fill(true);
        // The date must be that of the starting day, or the game would take the schedule for an
        // old one and replace it with its own.
        sd.specialtime_makeToday = "2026/01/05";
        for (const auto& [hour, type] : hours) {
            sd.list_specialTime.push_back({.time = DateTime({2026, 1, 5, hour}), .type = type, .hour = hour});
        }
    };
}

TEST(SpecialTimes, ADayHasOnlyUnlockedKindsAtDistinctHoursAndNoMoreThanItsHours) {
    HomeGame game;
    GameData& gd = game.data();
    const auto hoursOf = [&] {
        std::set<int> hours;
        const DateTime midnight({2026, 1, 5});
        for (const auto& entry : SpecialTime::makeSchedule(gd, midnight, game.random)) {
            EXPECT_EQ(entry.type, GOD);
            EXPECT_EQ(entry.time, midnight.plusSeconds(entry.hour * HOUR));
            // `insert` reports false for an hour that is already there, so a duplicate fails here.
            EXPECT_TRUE(hours.insert(entry.hour).second);
        }
        return static_cast<int>(hours.size());
    };
    gd.sd.specialtime_unlock[GOD] = true;
    std::set<int> counts;
    // The hero's merit is a fixed extra, so taking it off leaves the random part. Fifty days are
    // plenty for each of 1, 2 and 3 to turn up.
    for (int day = 0; day < 50; ++day) counts.insert(hoursOf() - gd.getMeritGodTime());
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3));

    MyWork::Table generous;
    // One row per hero type, with 40 in all cells but the first, which holds the type. That asks
    // for more times than a day has hours, so the count must stop at 24.
    for (const int type : CharacterData::BRAVE_TYPES)
        generous.emplace_back(gd.lib_bm.columnCount(), "40")[0] = std::to_string(type);
    gd.lib_bm.assign("generous", generous);
    EXPECT_EQ(hoursOf(), 24);
}

TEST(SpecialTimes, ABarLastsItsHourAndANewDayBringsANewSchedule) {
    HomeGame game{scheduled({{10, GOD}, {9, LUCKY}, {23, LUCKY}})};
    const auto bars = [&] {
        std::string shown;
        // The digits are joined, so two bars at once would read "01" and fail the comparisons with
        // a single digit.
        for (const std::string kind : {"0", "1", "2"}) shown += game.offers("button:" + kind) ? kind : "";
        return shown;
    };
    // The restart shows that a bar whose hour is still running comes back.
    game.seconds(1.1f).restart().seconds(1.2f);
    EXPECT_EQ(bars(), "0");
    game.away(HOUR).seconds(1.1f);
    EXPECT_EQ(bars(), "1");
    game.away(HOUR).seconds(1.1f);
    EXPECT_EQ(bars(), "");
    // From 11 o'clock this leads to 23 o'clock, the last entry.
    game.away(12 * HOUR).seconds(1.1f);
    EXPECT_EQ(bars(), "0");

    // Late on the next day, when yesterday's bar is still up.
    game.sd().specialtime_unlock[LUCKY] = false;
    // 23 o'clock plus 20 hours is 19 o'clock on the next day, so the new schedule may hold no
    // earlier hour. With LUCKY locked, a "0" could only be yesterday's bar.
    game.away(20 * HOUR).seconds(1.3f);
    EXPECT_THAT(bars(), testing::Not(testing::HasSubstr("0")));
    EXPECT_EQ(game.saved().specialtime_makeToday, "2026/01/06");
    for (const auto& entry : game.saved().list_specialTime) EXPECT_GE(entry.hour, 19);
}

TEST(SpecialTimes, ALuckyTimeIsExplainedPaysEachIconAndIsPlayedOnce) {
    HomeGame game{[](SaveData& sd) {
        scheduled({{9, LUCKY}})(sd);
        sd.specialTime_firstHelp[LUCKY] = false;
    }};
    game.seconds(1.1f);
    const DateTime start = game.clock.now();
    ASSERT_TRUE(game.player.playSpecialTime());
    // The span includes closing the help that opens on the first visit.
    EXPECT_THAT(game.clock.now().secondsSince(start), testing::AllOf(testing::Ge(15), testing::Le(20)));
    EXPECT_TRUE(game.sd().specialTime_firstHelp[LUCKY]);
    EXPECT_GT(game.heard("quib2"), 20);
    // One such sound is heard per icon hit, and each hit pays 20 times the base level on top of
    // level 1.
    EXPECT_EQ(game.data().getLv(), 1 + game.heard("quib2") * GameMain::find().calcBaseLv() * 20);
    EXPECT_EQ(game.audio.tune, "");
    // The hour is not over yet, so the bar stays away because it was played, not because it
    // expired.
    game.restart().seconds(2);
    EXPECT_FALSE(game.player.playSpecialTime());
}

TEST(SpecialTimes, ADangerIconEndsItAndTakesTheOtherIconsAlong) {
    HomeGame game{scheduled({{9, GOD}})};
    game.press("button:1").seconds(2);
    EXPECT_EQ(game.audio.tune, "sound/bgm/specialtime");
    EXPECT_FALSE(game.offers("button_braveParaShow"));
    EXPECT_THAT(game.look().overflow, testing::IsEmpty());
    game.until(
        [&] {
            // Icons come and go, so the danger icon is pressed whenever it is on offer, until the
            // home screen is back.
            if (game.offers("tap_icon:3")) game.press("tap_icon:3").frames(4);
            return game.scene() == GameScene::LEVELUP;
        },
        5);
    for (const char* gone : {"tap_icon:2", "tap_icon:3", "button:1"}) EXPECT_FALSE(game.offers(gone));
    EXPECT_EQ(game.audio.tune, "");
}

TEST(SpecialTimes, TheGoddessDealsBonusCardsForOneMinuteEvenPastHerHour) {
    // The start lies 30 seconds before ten, so her minute runs across the hour at which the LUCKY
    // bar is due.
    HomeGame game{scheduled({{9, GODDESS}, {10, LUCKY}}), {.now = DateTime({2026, 1, 5, 9, 59, 30})}};
    // The raised limit keeps a full board from cutting the deal short.
    game.sd().questNumMax = 60;
    game.press("button:2").seconds(59);
    EXPECT_EQ(game.audio.tune, "sound/bgm/specialtime");
    // It is past ten by now, but the next bar has to wait until she has finished.
    EXPECT_FALSE(game.offers("button:0"));
    game.seconds(10);
    EXPECT_EQ(game.audio.tune, "");
    EXPECT_TRUE(game.offers("button:0"));
    // About one card every 3 seconds makes 20 in her minute, with one more or less for the timing.
    EXPECT_NEAR(game.sd().questNum, 20, 1);
    for (const int id : game.sd().questHave) {
        EXPECT_EQ(game.data().lib_q.as<QuestDataLib::Type2>(id, QuestDataLib::Para::TYPE2), QuestDataLib::Type2::BONUS);
    }
}

}  // namespace
}  // namespace quib
