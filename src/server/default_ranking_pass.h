#pragma once

namespace quib::server {

/// The ranking password that the game and the server share until a setting names another.
inline constexpr char DEFAULT_RANKING_PASS[] = "9e1f35b72ad04c8e6b13f9a2705d8ce4b61a3f07";

}  // namespace quib::server
