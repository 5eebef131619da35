/*
 * Scripted rolls are used up first, then the seed takes over; a temporary folder lives as long as
 * its object.
 */
#include "support/stand_ins.h"

#include <cstdlib>
#include <filesystem>

#include "engine/error.h"

namespace quib {

int ScriptedRandom::range(int low, int high) {
    if (rolls.empty()) return SeededRandom::range(low, high);
    const int roll = rolls.front();
    rolls.pop_front();
    // The upper end is excluded, but low itself passes even when the range is empty, as in
    // range(3, 3).
    if (roll != low && (roll < low || roll >= high)) fail("the scripted roll {} is not in [{}, {})", roll, low, high);
    return roll;
}

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "quib-XXXXXX") {
    if (!mkdtemp(path_.data())) fail("no temporary folder can be made");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace quib
