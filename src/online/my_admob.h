#pragma once

#include <string>

namespace quib {

/// Asks the advert SDK for the banner at the top of the screen, which then stays for the whole run.
class MyAdmob {
public:
    /// The first unit serves on every platform.
    static void setBanner(const std::string& android_unit, const std::string& iphone_unit);
    /// The screen has a notch that the banner must keep clear of.
    static bool IsIPhoneX();
};

}  // namespace quib
