#pragma once

#include "battle/view/combatant_view.h"
#include "battle/view/skill_bar.h"
#include "foundation/ui/kit.h"

namespace quib::Battle {

/// Its item window goes under `item_windows`, so that it has one place for all the heroes.
void buildFaceIcon(Node& card, Node& item_windows);
/// Hidden at first.
SkillBar& buildSkillBar(Node& parent, const ui::Box& box);
void buildTargetIcon(Node& marker);
/// Gives a combatant its two ailment slots.
void addAilmentSlots(CombatantView& view, Node& parent, Vec2 first, Vec2 second);
/// The flash and the shudder of being hit.
void addFlinch(Animator& animator, const char* trigger, Node& target, float reach);

}  // namespace quib::Battle
