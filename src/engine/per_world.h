#pragma once

#include <functional>
#include <memory>

namespace quib {

void addWorldReset(std::function<void()> reset);
/// Puts every `perWorld` value back to what it started as. A world does this when it is made.
void resetPerWorldValues();

/// Storage for class-wide state that must not leak from one run of the game into the next in the same process:
/// `static inline bool& saveNow = perWorld(false);`
template <class T>
T& perWorld(T initial) {
    auto value = std::make_shared<T>(initial);
    addWorldReset([value, initial] { *value = initial; });
    return *value;
}

}  // namespace quib
