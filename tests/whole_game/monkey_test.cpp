/*
 * Runs the monkey from several seeds, and fails on any exception.
 */
#include "whole_game/monkey.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

class MonkeyRun : public testing::TestWithParam<int> {};

TEST_P(MonkeyRun, BreaksNothingAndAlwaysGetsHome) {
    EXPECT_NO_THROW(runMonkey(4'000, GetParam()));
}

// Each run plays seeds n and n + 1, so steps of two repeat none.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Values(0, 2, 4, 6, 8));

}  // namespace
}  // namespace quib
