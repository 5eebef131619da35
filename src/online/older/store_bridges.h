#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/per_world.h"
#include "engine/phone_services.h"

namespace quib {

/// The bridge to the native purchase and advertising plug-ins of Android. No screen uses it.
class Android {
public:
    /// How a purchase stands.
    enum End { END_NO, END_WAIT, END_OK };

    static bool admob(const std::string& unit, int position = 0);
    /// Asks the store about its products; `getList` has the answer.
    static void getListStart(const std::vector<std::string>& products);
    static std::string getList();
    static void buy(const std::string& product);
    static End isEnd();
    static int getBuyNum();

    /// Look up what the purchase calls need, and what the advert calls need, unless that has been done.
    static void junbi();
    static void junbi2();

private:
    using Lookup = std::optional<NativeBridge::Handle>;

    static void findActivity();

    static inline Lookup& activity_ = perWorld(Lookup{});
    static inline Lookup& purchases_ = perWorld(Lookup{});
    static inline Lookup& adverts_ = perWorld(Lookup{});
};

/// The same for the iPhone, which has no plug-ins behind it.
class iPhone {
public:
    static void Admob(const std::string& /*unit*/) {}
    static void MedalShop(bool /*english*/, const std::vector<std::string>& /*products*/) {}
    static int MedalShopIsEnd() { return 0; }
};

}  // namespace quib
