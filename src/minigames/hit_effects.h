#pragma once

#include "engine/resources.h"
#include "engine/text.h"

// The particles and labels of the mini-games' fights. Every one of them removes itself.

namespace quib {

enum class HitEffect { SWORD, DAGEKI, FIRE, HISSATU, HISSATU2, HIBANA, RECOVER, UP };

/// The templates of the sword strokes hang from where the blade comes in, this far from what it hits.
inline constexpr Vec2 STROKE_OFFSET{30, 30};

/// Builds the effect's template under `parent`, so that it hits the point `at`.
Node& showHitEffect(HitEffect effect, Node& parent, Vec2 at = {});

enum class BattleLabel { DAMAGE, RECOVER, CRITICAL, GUARD, MISS, HISSATU };

/// Makes an empty node a word or a number that jumps up and fades. Returns the text, to be given its number.
Text& buildBattleLabel(Node& root, BattleLabel label);
/// Builds one under `parent`. Only `DAMAGE` and `RECOVER` show the number.
Node& showBattleLabel(BattleLabel label, Node& parent, Vec2 at = {}, int number = 0);

/// Registers every "Prefabs/MiniBattleEffect/Particle_" and "Prefabs/MiniCardEffect/Particle_" template.
void addHitEffectTemplates(Resources& resources);

}  // namespace quib
