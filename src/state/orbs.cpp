/*
 * Caps an orb's owned count at `ORB_MAX` in the record and turns it into the bonus for its kind.
 */
#include "state/orbs.h"

#include <algorithm>

#include "state/save_data.h"

namespace quib {
namespace {

/// The first orb always counts for something.
int fractionOf(int count, float fraction) {
    // Without the minimum of 1, one orb at 0.5 would truncate to 0; three give 1.
    return count == 0 ? 0 : std::max(1, static_cast<int>(static_cast<float>(count) * fraction));
}

}  // namespace

int getOrbValue(Orb orb, SaveData& sd) {
    int& owned = sd.home_orb[orb];
    owned = std::min(owned, ORB_MAX);
    // A negative count is worth 0 but stays in the record.
    const int count = std::max(owned, 0);
    switch (orb) {
        case Orb::BIRD:
        case Orb::SWORD:
        case Orb::CLOCK: return count;
        case Orb::PENGUIN: return fractionOf(count, 0.5f);
        case Orb::GOD: return fractionOf(count, 0.4f);
        case Orb::ROD: return 3 * count;
        case Orb::SHIELD: return 4 * count;
    }
    return 0;
}

}  // namespace quib
