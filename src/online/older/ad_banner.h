#pragma once

#include <string>

#include "engine/node.h"
#include "foundation/settings.h"

namespace quib {

/// The older banner set-up, which chooses between the native bridge and a second network. `MyAdmob` has replaced it.
class AdBanner {
public:
    /// With both or neither, the two take turns from start to start on a Japanese device.
    bool on_admob = true;
    bool on_nend = false;
    std::string admobUnitID_android = settings.bannerUnitAndroid;
    std::string admobUnitID_iphone = settings.bannerUnitIphone;

    /// Does nothing on a desktop.
    void setBanner() const;

private:
    bool choosesNative() const;
};

/// The second network's banner.
void buildNend(Node& root);

}  // namespace quib
