#pragma once

#include <string>

#include "engine/per_world.h"

namespace quib {

namespace language {
/// The language flag; the saved record knows it as `SaveData::english`.
inline bool& english = perWorld(false);
}  // namespace language

/// A text in both languages, Japanese first. It reads as the one that the player has chosen.
struct Phrase {
    std::string japanese;
    std::string english;

    Phrase() = default;
    Phrase(std::string japanese, std::string english) : japanese(std::move(japanese)), english(std::move(english)) {}
    /// A name, a number, or a text that is in the right language already.
    Phrase(const std::string& either) : Phrase(either, either) {}
    Phrase(const char* either) : Phrase(either, either) {}

    const std::string& str() const { return language::english ? english : japanese; }
    operator std::string() const { return str(); }
};

}  // namespace quib
