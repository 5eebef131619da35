/*
 * Lets a simulated regular player go through the game and checks when milestones were first
 * reached, so that a change in balance shows up as a wrong day.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/error.h"
#include "whole_game/regular_player.h"

namespace quib {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// Set QUIB_SEED to play another game than the usual one.
TEST(Playthrough, ARegularPlayerEarnsEveryPassCodeAtTheIntendedPace) {
    const char* seed = std::getenv("QUIB_SEED");
    // Text that does not start with a number makes stoull throw, which fails the test.
    RegularPlayer player(seed ? std::stoull(seed) : 1);
    player.play(/*last_day=*/45);
    for (const auto& [name, when] : player.milestones) {
        fmt::print("day {:2}, sitting {}, level {:8}: {}\n", when.day, when.sitting, when.level, name);
    }

    EXPECT_THAT(player.blemishes, testing::IsEmpty());
    // Has to stop the test here: without this milestone, the last lookup below would throw.
    ASSERT_TRUE(player.milestones.contains(RegularPlayer::ALL_CODES));
    for (const char* early : {"the tower", "a first quest"}) {
        EXPECT_EQ(player.milestones.at(early).day, 1) << early;
        EXPECT_EQ(player.milestones.at(early).sitting, 1) << early;
    }
    EXPECT_LE(player.milestones.at("the shop").day, 2);
    EXPECT_THAT(player.milestones.at("the demon lord").day, AllOf(Ge(4), Le(10)));
    EXPECT_GE(player.milestones.at(RegularPlayer::ALL_CODES).day, 15);
}

}  // namespace
}  // namespace quib
