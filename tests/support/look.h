#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace quib {

class World;

/// What a person would see on the screen, and what they could tap.
struct Look {
    struct Target {
        std::string name;
        /// A point that hits it, in canvas units from the top left.
        Vec2 point;
    };

    explicit Look(World& world);

    std::vector<std::string> texts;
    std::vector<Target> buttons;
    /// Drawn texts that do not fit their box.
    std::vector<std::string> overflow;
    /// Every resource asked for so far and not found.
    std::vector<std::string> missing;

    /// True when some text contains the fragment.
    bool shows(std::string_view fragment) const;
    bool offers(std::string_view button) const;
};

/// A point that hits the topmost button of that name, when a tap can reach one. Cheaper than a whole `Look`.
std::optional<Vec2> findButton(World& world, std::string_view name);

}  // namespace quib
