/*
 * Keeps the reset functions that `perWorld` registers and runs them in the order they were added.
 */
#include "engine/per_world.h"

#include <vector>

namespace quib {
namespace {

std::vector<std::function<void()>>& resets() {
    // Made on first use, so static initialisers in other sources can register in whatever order
    // they run.
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void addWorldReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetPerWorldValues() {
    for (const auto& reset : resets()) reset();
}

}  // namespace quib
