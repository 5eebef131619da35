#pragma once

#include "engine/phone_services.h"

namespace quib {

/// Answers every advert request with the game's own packaged banner, under the node "BannerCanvas".
class PackagedAdverts : public AdvertSdk {
public:
    int createBanner(const std::string& unit, Size size, std::optional<Vec2> offset) override;
    void load(int banner, const Request& request) override;

private:
    std::vector<Vec2> offsets_;
};

/// A bridge with nothing on the other side: every call is accepted and has no result.
class AbsentNativeBridge : public NativeBridge {
public:
    Handle findClass(const std::string& /*name*/) override { return {}; }
    Handle staticField(Handle /*owner*/, const std::string& /*name*/) override { return {}; }
    Value callStatic(Handle /*owner*/, const std::string& /*method*/, const std::vector<Value>&) override { return {}; }
};

}  // namespace quib
