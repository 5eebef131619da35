#pragma once

#include "foundation/phrase.h"

namespace quib {

/// The line for a reward of gold.
inline Phrase goldText(int gold) {
    const std::string amount = std::to_string(gold);
    return {amount + "ｺﾞｰﾙﾄﾞ入手！", "Get " + amount + " gold!"};
}

}  // namespace quib
