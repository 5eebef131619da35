#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

// The services that only a phone has. platform/desktop_stand_ins.h has what a desktop puts in their place.

namespace quib {

/// The banner-advertising SDK. It owns the banners that it makes.
class AdvertSdk {
public:
    enum class Size { STANDARD };
    /// A request with no options.
    struct Request {};

    virtual ~AdvertSdk() = default;
    /// At the top of the screen, or at an offset from its top left corner. Returns a ticket for `load`.
    virtual int createBanner(const std::string& unit, Size size, std::optional<Vec2> offset) = 0;
    /// Returns at once. The banner shows when an advert arrives, if one ever does.
    virtual void load(int banner, const Request& request) = 0;
};

/// The way to the static members of the platform's own classes, and of plug-ins written against them.
class NativeBridge {
public:
    /// A class or an object on the other side.
    struct Handle {
        int id = 0;
        bool operator==(const Handle&) const = default;
    };
    /// An argument or a result; the first alternative is no result.
    using Value = std::variant<std::monostate, int, std::string, Handle>;

    virtual ~NativeBridge() = default;
    virtual Handle findClass(const std::string& name) = 0;
    virtual Handle staticField(Handle owner, const std::string& name) = 0;
    virtual Value callStatic(Handle owner, const std::string& method, const std::vector<Value>& arguments) = 0;
};

}  // namespace quib
