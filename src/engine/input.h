#pragma once

#include <bitset>
#include <string>

#include "engine/geometry.h"

namespace quib {

enum class Key { LEFT, RIGHT, UP, DOWN, BACK, ENTER, ERASE };

/// Something that the player did. Mouse and touch both arrive as the one pointer.
struct InputEvent {
    enum class Kind { PRESS, MOVE, RELEASE, WHEEL, KEY_DOWN, KEY_UP, TEXT, COMPOSITION };

    Kind kind;
    /// Pixels from the screen's top left.
    Vec2 pixel;
    /// Notches to the right and upward.
    Vec2 wheel;
    Key key{};
    std::string text;
};

/// The state of the pointer and the keys in this frame.
struct Input {
    /// In canvas units.
    Vec2 pointer;
    /// In pixels from the screen's top left.
    Vec2 pointerPixel;
    bool pointerDown = false;
    /// The pointer went down, or up, in this frame, wherever that was.
    bool pointerPressed = false;
    bool pointerReleased = false;
    std::bitset<8> keysHeld;
    std::bitset<8> keysPressed;

    /// The key went down, or repeated, in this frame.
    bool isPressed(Key key) const { return keysPressed[static_cast<std::size_t>(key)]; }
    bool isHeld(Key key) const { return keysHeld[static_cast<std::size_t>(key)] || isPressed(key); }
};

}  // namespace quib
