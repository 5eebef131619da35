#pragma once

#include "battle/rules/vocabulary.h"
#include "engine/resources.h"

namespace quib::Battle {

/// Registers "Prefabs/Battle/Particles/ef" with each id of a hit effect.
void addHitEffectTemplates(Resources& resources);

// For the entrances. The first three start hidden.
void buildGathering(Node& root);
void buildBurst(Node& root);
void buildStorm(Node& root);
void buildStrike(Node& root);

// For the defeats.
void buildExplosion(Node& root);
void buildStarExplosion(Node& root);
void buildRock(Node& root);

/// What drifts through a boss's lair for the whole battle.
void addWeather(Node& back, Mode mode);

}  // namespace quib::Battle
