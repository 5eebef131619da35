#pragma once

#include <optional>
#include <string>

#include "engine/error.h"
#include "foundation/settings.h"
#include "state/json.h"

// The enciphered second copy of an account, in the cache folder. It is only a spare, so the game goes on without one
// that cannot be read or written.

namespace quib {

template <JsonRecord Account>
std::optional<Account> readAccountFile(const std::string& name) {
    const std::string path = MyWork::getDPathCache(name);
    if (!MyWork::isDFile(path)) return std::nullopt;
    try {
        const std::string text = MyWork::hukugo(MyWork::loadD(path), settings.defaultKey, settings.defaultIv);
        return Json::JsonMapper::read<Account>(MyWork::trimSuper(text));
    } catch (const std::exception&) {
        logLine("The account file {} cannot be read.", path);
        return std::nullopt;
    }
}

template <JsonRecord Account>
void writeAccountFile(const std::string& name, const Account& account) {
    try {
        MyWork::saveD(MyWork::getDPathCache(name),
                      MyWork::ango(Json::toJson(account), settings.defaultKey, settings.defaultIv));
    } catch (const std::exception& error) {
        logLine("The account has no spare copy: {}", error.what());
    }
}

}  // namespace quib
