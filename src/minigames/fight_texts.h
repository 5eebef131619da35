#pragma once

#include <string>

#include "foundation/phrase.h"

// The lines that read the same in the fights of all the mini-games.

namespace quib {

inline Phrase attackText(const std::string& name) {
    return {name + "は攻撃した！", name + " Attacks!"};
}

inline Phrase criticalText() {
    return {"クリティカル！！", "Critical hit!!"};
}

inline Phrase damageText(const std::string& name, int damage) {
    const std::string amount = std::to_string(damage);
    return {name + "は" + amount + "のﾀﾞﾒｰｼﾞ！", name + " received " + amount + " damage!"};
}

}  // namespace quib
