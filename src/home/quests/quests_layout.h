#pragma once

#include "home/quests/quest_ctr.h"
#include "home/quests/quest_face.h"

namespace quib {

/// Sets the quest board up on the driver's two quest nodes, with its front/back button at a place on `bar`.
void addQuestBoard(GameMain& main, Node& bar, Vec2 button_at);
/// The face of a card alone, which cannot be played.
QuestFace& addQuestFace(Node& card);

}  // namespace quib
