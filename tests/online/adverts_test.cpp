/*
 * Checks what the game asks of advert and store services, with a recording phone in place of the
 * real ones. RecordedPhone is handed to the driver as both the advert SDK and the native bridge,
 * and turns each request into a line of text in one shared list. The tests then compare that list,
 * order included, or set the answer that the bridge gives next. Where no native service takes
 * part, they look at the scene's nodes instead.
 */
#include <gmock/gmock.h>

#include "engine/error.h"
#include "online/older/ad_banner.h"
#include "online/older/store_bridges.h"
#include "support/game.h"

namespace quib {
namespace {

using Platform = Device::Platform;
using testing::ElementsAre;

/// An advert SDK and a native bridge that write down what they are asked.
struct RecordedPhone : AdvertSdk, NativeBridge {
    // Tests may clear the calls between steps, and set the result that later static calls return.
    // An untouched result is the default value of the variant.
    std::vector<std::string> calls;
    Value result;

    // The setup points back at this phone, so the phone must outlive the driver or game made from
    // it. The tests declare it first for that reason.
    DriverSetup setup(Platform platform, const char* language = "English") {
        return {.device = {.platform = platform, .language = language}, .adverts = this, .native = this};
    }

    int createBanner(const std::string& unit, Size, std::optional<Vec2> offset) override {
        calls.push_back(unit + (offset ? fmt::format(" at {} {}", offset->x, offset->y) : " at the top"));
        // An arbitrary number that shows up again as "load 7", which proves that the load uses the
        // banner just created.
        return 7;
    }
    void load(int banner, const Request&) override { calls.push_back(fmt::format("load {}", banner)); }

    Handle findClass(const std::string& name) override { return handleOf(name); }
    // A field is recorded under its owner's name, as in "quib.Player.currentActivity", and gets a
    // handle like a class does.
    Handle staticField(Handle owner, const std::string& name) override {
        return handleOf(names_.at(owner.id) + "." + name);
    }
    // Writes the method and then its arguments, separated by spaces. Handles are turned back into
    // the names they were found under, so the expected text doesn't depend on the order of
    // lookups.
    Value callStatic(Handle owner, const std::string& method, const std::vector<Value>& arguments) override {
        std::string call = names_.at(owner.id) + "." + method;
        for (const Value& argument : arguments) {
            if (const auto* handle = std::get_if<Handle>(&argument)) call += " " + names_.at(handle->id);
            if (const auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
            if (const auto* number = std::get_if<int>(&argument)) call += fmt::format(" {}", *number);
        }
        calls.push_back(call);
        return result;
    }

private:
    // The handle is the index of the name. A repeated lookup is not merged but recorded again, and
    // so a bridge that fails to keep its handles is noticed.
    Handle handleOf(const std::string& name) {
        calls.push_back("find " + name);
        names_.push_back(name);
        return {static_cast<int>(names_.size()) - 1};
    }

    std::vector<std::string> names_;
};

// Ten frames may produce just one request and one load. The first two phones differ in width alone
// and get the same offset of 44, while the shorter iPhone and the Android phone of equal size stay
// at the top.
TEST(Banner, IsAskedForOnceAtTheStartAndKeepsClearOfANotch) {
    const std::tuple<Platform, Vec2, const char*> cases[]{
        {Platform::IPHONE, {1125, 2436}, "at 0 44"},
        {Platform::IPHONE, {2436, 2436}, "at 0 44"},
        {Platform::IPHONE, {1125, 2001}, "at the top"},
        {Platform::ANDROID, {1125, 2436}, "at the top"},
    };
    for (const auto& [platform, screen, place] : cases) {
        RecordedPhone phone;
        DriverSetup setup = phone.setup(platform);
        setup.boot = [screen](World& world) { world.viewport.screen = screen; };
        Game{setup}.frames(10);
        EXPECT_THAT(phone.calls, ElementsAre(std::string("quib-banner-android ") + place, "load 7"));
    }
}

// The strip is 640 wide and centred on x 0, and reaches from y 380 to 480.
TEST(Banner, TheDesktopsFillsTheTopStrip) {
    Game game;
    const Node& advert = game.world().find("BannerCanvas").child("advert");
    EXPECT_EQ(advert.toWorld().bounds(advert.rect()), (Rect{-320, 380, 640, 100}));
}

// The first call looks up the player, its activity and the purchases. The second finds nothing
// new, and the advert call adds only its own class. The list of goods crosses the bridge as one
// text joined by commas.
TEST(AndroidBridge, LooksEachClassUpOnceAndPassesTheCallsOn) {
    RecordedPhone phone;
    Driver stage{phone.setup(Platform::ANDROID)};
    Android::getListStart({"a", "b"});
    Android::buy("b");
    EXPECT_TRUE(Android::admob("unit", 1));
    const std::string activity = "quib.Player.currentActivity";
    EXPECT_THAT(phone.calls,
                ElementsAre("find quib.Player", "find " + activity, "find quib.Purchases",
                            "quib.Purchases.getListStart " + activity + " a,b", "quib.Purchases.buy " + activity + " b",
                            "find quib.Adverts", "quib.Adverts.admob " + activity + " unit 1"));

    // An unknown word or an answer of the wrong type counts as no. "ok" stands last because the
    // list read after the loop still uses that answer.
    const std::pair<NativeBridge::Value, Android::End> ends[]{{"no", Android::END_NO},
                                                              {"wait", Android::END_WAIT},
                                                              {"?", Android::END_NO},
                                                              {2, Android::END_NO},
                                                              {"ok", Android::END_OK}};
    for (const auto& [answer, end] : ends) {
        phone.result = answer;
        EXPECT_EQ(Android::isEnd(), end);
    }
    EXPECT_EQ(Android::getList(), "ok");
    phone.result = 3;
    EXPECT_EQ(Android::getBuyNum(), 3);
    EXPECT_EQ(phone.calls.back(), "quib.Purchases.buyNum");
}

// With both flags on, the networks take turns, and the turn must survive stage.restart(): Android
// shows "2n2". On the iPhone the native turn shows nothing, which gives "2-2", and Linux shows
// neither.
TEST(AdBanner, ChoosesANetworkByItsFlagsOrByTurns) {
    const struct {
        Platform platform;
        const char* language;
        bool admob;
        bool nend;
        /// What three starts show: the native banner, the second network's, or nothing.
        const char* shown;
    } cases[]{
        {Platform::ANDROID, "Japanese", true, false, "nnn"}, {Platform::ANDROID, "English", false, true, "222"},
        {Platform::ANDROID, "Japanese", true, true, "2n2"},  {Platform::ANDROID, "English", false, false, "nnn"},
        {Platform::IPHONE, "Japanese", true, true, "2-2"},   {Platform::LINUX, "Japanese", true, true, "---"},
    };
    for (const auto& each : cases) {
        RecordedPhone phone;
        Driver stage{phone.setup(each.platform, each.language)};
        std::string shown;
        for (int start = 0; start < 3; ++start, stage.restart()) {
            // Without this, a native call from the previous start would count for this one.
            phone.calls.clear();
            // A restart leaves the stage without this canvas, so each start adds the one that the
            // banner looks for.
            const Node& canvas = stage.root().addChild("BannerCanvas");
            AdBanner{.on_admob = each.admob, .on_nend = each.nend}.setBanner();
            if (canvas.findChild("Nend")) shown += '2';
            if (!phone.calls.empty() && phone.calls.back().ends_with("quib-banner-android 0")) shown += 'n';
            // The text grows by one mark per start, so a length still equal to the index means
            // that nothing was shown. Two banners at once would make it too long and fail the
            // comparison.
            if (std::ssize(shown) == start) shown += '-';
        }
        EXPECT_EQ(shown, each.shown);
    }
}

}  // namespace
}  // namespace quib
