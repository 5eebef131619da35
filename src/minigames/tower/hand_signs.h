#pragma once

#include <array>

#include "state/shared_enums.h"

namespace quib {

/// The three signs that beat each other in a ring.
inline constexpr std::array PLAIN_SIGNS{TowerTe::ATTACK, TowerTe::GUARD, TowerTe::MAGIC};

constexpr bool isPlainSign(TowerTe te) {
    return te == TowerTe::ATTACK || te == TowerTe::GUARD || te == TowerTe::MAGIC;
}

/// The plain sign that beats this one: a guard stops an attack, magic breaks a guard, an attack cuts magic short.
constexpr TowerTe winnerOver(TowerTe te) {
    return PLAIN_SIGNS[(static_cast<std::size_t>(te) + 1) % PLAIN_SIGNS.size()];
}

/// The plain sign that this one beats.
constexpr TowerTe loserTo(TowerTe te) {
    return winnerOver(winnerOver(te));
}

}  // namespace quib
