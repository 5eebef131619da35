#pragma once

namespace quib {

class Resources;

/// The resource path of the scene that the game starts in.
inline constexpr const char* FIRST_SCENE = "Scenes/Main";

/// Registers the first scene and every window template under its resource path.
void addTemplates(Resources& resources);

}  // namespace quib
