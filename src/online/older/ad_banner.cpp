/*
 * Picks one of two banner networks on a phone and starts it. When the flags do not decide, a
 * stored start counter does.
 */
#include "online/older/ad_banner.h"

#include "engine/world.h"
#include "foundation/my_work.h"
#include "foundation/ui/kit.h"
#include "online/older/store_bridges.h"
#include "state/safe_math.h"

namespace quib {
namespace {

/// Counts this start, the first being 0.
int countStart() {
    constexpr const char* ENTRY = "ad";
    const auto stored = MyWork::parseInt(MyWork::loadPref(ENTRY));
    // A missing or unreadable entry restarts the count at 0.
    const int count = stored ? safeAdd(*stored, 1) : 0;
    MyWork::savePref(ENTRY, std::to_string(count));
    return count;
}

}  // namespace

void AdBanner::setBanner() const {
    const Device& device = world().device;
    if (!device.isPhone()) return;
    if (!choosesNative()) {
        world().instantiate("Nend", world().find("BannerCanvas"));
    } else if (device.platform == Device::Platform::ANDROID) {
        Android::admob(admobUnitID_android);
    } else {
        iPhone::Admob(admobUnitID_iphone);
    }
}

bool AdBanner::choosesNative() const {
    if (on_admob != on_nend) return on_admob;
    // Counted before the language is looked at, so the counter advances on every device that gets
    // here. On a Japanese one, start 0 shows the second network and start 1 the native banner.
    const bool odd_start = countStart() % 2 != 0;
    return odd_start || !MyWork::japanese();
}

void buildNend(Node& root) {
    ui::picture(root, "img/banner", {{0, (CANVAS_SIZE.y / 2 + ui::PAGE_TOP) / 2}});
}

}  // namespace quib
