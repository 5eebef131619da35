#pragma once

#include <vector>

#include "engine/particles.h"

/// The stock particle layers that hit effects are stacked from. Delays and durations are in seconds.
namespace quib::fx {

using Layers = std::vector<ParticleStyle>;

/// A style with its sprite, in a colour that fades away.
ParticleStyle tinted(const char* sprite, Color color, ParticleStyle style);
/// One picture that swells and goes.
ParticleStyle flash(const char* sprite, Color color, float size, float growth, float delay = 0);
/// The arc of a blade.
ParticleStyle stroke(Color color, float size, float degrees, float delay = 0);
/// Streaks that fly out in all directions.
ParticleStyle sparks(Color color, int count, float speed, float delay = 0);
/// Pictures that well up from a strip of ground.
ParticleStyle rising(const char* sprite, Color color, float width, float size, float rate, float duration);

/// Plays the layers, the first hindmost, and destroys `root` once they and its other children have gone.
void addLayers(Node& root, const Layers& layers);

}  // namespace quib::fx
