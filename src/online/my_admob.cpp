/*
 * Loads a standard banner through the advert SDK, shifted by an offset on a notched iPhone.
 */
#include "online/my_admob.h"

#include "engine/world.h"

namespace quib {
namespace {

constexpr Vec2 BELOW_NOTCH{0, 44};

// Accepts either length for either side, so the test holds for 1125 x 2436 and for 2436 x 1125.
bool isNotchedSide(float pixels) {
    return pixels == 2436 || pixels == 1125;
}

}  // namespace

void MyAdmob::setBanner(const std::string& android_unit, const std::string& /*iphone_unit*/) {
    AdvertSdk& sdk = world().adverts;
    const auto offset = IsIPhoneX() ? std::optional(BELOW_NOTCH) : std::nullopt;
    sdk.load(sdk.createBanner(android_unit, AdvertSdk::Size::STANDARD, offset), AdvertSdk::Request{});
}

bool MyAdmob::IsIPhoneX() {
    const Vec2 screen = world().viewport.screen;
    return world().device.platform == Device::Platform::IPHONE && isNotchedSide(screen.x) && isNotchedSide(screen.y);
}

}  // namespace quib
