#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/resources.h"
#include "foundation/ui/kit.h"
#include "minigames/cave/cave_event.h"

namespace quib {

class MiniDungeon;

void buildMiniDungeon(Node& root);

/// Registers every "Prefabs/MiniDungeonEffect/Dungeon_" template.
void addCaveLabelTemplates(Resources& resources);
std::string caveLabelPath(CaveEvent::Effect2 label);

/// The parts of the screen that have a layout file of their own.
namespace cave_layout {

/// The map with the hero and the darkness on it, scaled so that the whole window fills the width of `box`
/// (cave_map_layout.cpp).
void mapView(Node& parent, const ui::Box& box, MiniDungeon& cave);
/// The row of six party icons (cave_party_layout.cpp).
void partyRow(Node& parent, const ui::Box& box, MiniDungeon& cave);
/// Gives a figure the states "idle", "step", "attack", "damage" and, for the flag "dead", a fall.
Animator& animateFigure(Node& figure);

}  // namespace cave_layout

}  // namespace quib
