#pragma once

#include <string>

#include "state/minigame_tables.h"

// The elements of the cave's monsters and the pub's cards.

namespace quib {

using Element = MonsterElement;

/// What an attack of one element is multiplied by against another. A value that is no element counts as `NONE`.
constexpr float makeElementPer(Element attack, Element guard) {
    constexpr unsigned COUNT = 6;
    constexpr float CHART[COUNT][COUNT]{
        {1, 1, 1, 1, 1, 1},     // NONE
        {1, 1, 0.5f, 2, 1, 1},  // FIRE
        {1, 2, 1, 0.5f, 1, 1},  // WATER
        {1, 0.5f, 2, 1, 1, 1},  // GROUND
        {1, 2, 2, 2, 1, 2},     // LIGHT
        {1, 2, 2, 2, 2, 1},     // DARK
    };
    const auto row = static_cast<unsigned>(attack);
    const auto column = static_cast<unsigned>(guard);
    return row < COUNT && column < COUNT ? CHART[row][column] : 1;
}

/// The resource path of a 48 x 48 icon; empty for `NONE`.
inline std::string elementIcon(Element element) {
    switch (element) {
        case Element::FIRE: return "img/elements/fire";
        case Element::WATER: return "img/elements/water";
        case Element::GROUND: return "img/elements/ground";
        case Element::LIGHT: return "img/elements/light";
        case Element::DARK: return "img/elements/dark";
        default: return "";
    }
}

}  // namespace quib
