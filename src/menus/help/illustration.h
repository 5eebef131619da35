#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/ui/kit.h"

// The props that the pictures of the help pages are put together from. None of them can be tapped.

namespace quib::Help {

/// The size of a page's picture. Its origin is its centre, and it cuts off what reaches outside.
inline constexpr Vec2 STAGE{584, 348};

/// Covers the stage with a part of a large picture: `height` 0 shows its foot and 1 its top.
void scenery(Node& stage, const std::string& path, float height = 0.5f, float brightness = 1);
/// A picture fitted into a square.
Node& icon(Node& parent, const std::string& path, Vec2 at, float side);
/// The same for somebody who breathes.
Node& figure(Node& parent, const std::string& path, Vec2 at, float side);
/// Outlined words of any length.
Text& note(Node& parent, const Phrase& wording, Vec2 at, float font = 24, Color color = ui::WHITE);
/// 0 degrees points right and 90 up.
void arrow(Node& parent, Vec2 at, float degrees = 0, float side = 44);
/// A hand that keeps tapping a point.
void finger(Node& parent, Vec2 at);
/// Looks like a button.
Node& dummyButton(Node& parent, const Phrase& wording, const ui::ButtonStyle& style);
/// A bar that is filled from 0 to 1.
void bar(Node& parent, const ui::Box& box, float filled, Color color = ui::HP);

/// A picture and what it stands for.
struct Entry {
    std::string picture;
    Phrase wording;
};

/// Entries side by side across the stage, each with its words under it.
void lineUp(Node& parent, float y, float side, const std::vector<Entry>& entries);
/// Entries in rows that fill the stage, each with its words beside it.
void legend(Node& stage, int columns, const std::vector<Entry>& entries);
/// Three entries in a ring, each of which beats the next.
void cycle(Node& stage, const std::array<Entry, 3>& entries);
/// Fire, ground and water in such a ring, and light and dark beside it.
void elementCycle(Node& stage);
/// The card of a quest, as the active hero would be offered it.
void questCard(Node& parent, int quest_id, Vec2 at, float scale = 1);

}  // namespace quib::Help
