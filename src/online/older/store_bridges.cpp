/*
 * Calls static methods of the Android plug-in classes through the world's native bridge. The class
 * handles and the current activity are looked up on first use and then kept per world. Every call
 * runs `junbi` or `junbi2` first, because it dereferences those optional handles.
 */
#include "online/older/store_bridges.h"

#include <fmt/format.h>

#include "engine/world.h"
#include "foundation/settings.h"

namespace quib {
namespace {

/// A result of another kind counts as an empty one.
template <class T>
T resultAs(const NativeBridge::Value& value) {
    // The fallback is an empty string or 0, so after a result of the wrong kind `isEnd` gives
    // `END_NO` and `getBuyNum` gives 0.
    return std::holds_alternative<T>(value) ? std::get<T>(value) : T{};
}

}  // namespace

void Android::findActivity() {
    NativeBridge& native = world().native;
    if (!activity_) activity_ = native.staticField(native.findClass(settings.androidPlayerClass), "currentActivity");
}

void Android::junbi() {
    findActivity();
    if (!purchases_) purchases_ = world().native.findClass(settings.purchasePluginClass);
}

void Android::junbi2() {
    findActivity();
    if (!adverts_) adverts_ = world().native.findClass(settings.advertPluginClass);
}

bool Android::admob(const std::string& unit, int position) {
    junbi2();
    world().native.callStatic(*adverts_, "admob", {*activity_, unit, position});
    return true;
}

void Android::getListStart(const std::vector<std::string>& products) {
    junbi();
    // The products travel as one text: a and b are sent as "a,b".
    world().native.callStatic(*purchases_, "getListStart", {*activity_, fmt::to_string(fmt::join(products, ","))});
}

std::string Android::getList() {
    junbi();
    return resultAs<std::string>(world().native.callStatic(*purchases_, "getList", {}));
}

void Android::buy(const std::string& product) {
    junbi();
    world().native.callStatic(*purchases_, "buy", {*activity_, product});
}

Android::End Android::isEnd() {
    junbi();
    const auto answer = resultAs<std::string>(world().native.callStatic(*purchases_, "isEnd", {}));
    if (answer == "ok") return END_OK;
    // Whatever is neither "ok" nor "wait", an empty answer included, ends as `END_NO`.
    return answer == "wait" ? END_WAIT : END_NO;
}

int Android::getBuyNum() {
    junbi();
    return resultAs<int>(world().native.callStatic(*purchases_, "buyNum", {}));
}

}  // namespace quib
