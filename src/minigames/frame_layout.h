#pragma once

#include <string>

#include "foundation/ui/controls.h"
#include "minigames/mini_battle_top_bar.h"

/// What the layouts of the three mini-games share. They count in a mini-game's own units, 1.3 canvas units each.
namespace quib::minigame {

/// All that the banner leaves free.
inline constexpr ui::Box PAGE{{0, -38.5f}, {493, 662}};
/// Between the header and the message window.
inline constexpr float HEADER_BOTTOM = 244;
inline constexpr float MESSAGE_TOP = -268;
/// The least font size that reads well here.
inline constexpr float MIN_FONT = 14;

/// Fades the screen in, and covers and blocks the home screen. Call it first.
void backdrop(Node& root);
/// The `Entrance`'s picture, which covers the page until the player has gone in.
Node& arrivalPicture(Node& parent, const std::string& path);
/// Along the top of the page, and hidden.
MiniBattleTopBar& topBar(Node& parent);
/// Along the bottom of the page.
TextWindowCtr& messageWindow(Node& parent);

}  // namespace quib::minigame
