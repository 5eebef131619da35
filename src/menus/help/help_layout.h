#pragma once

#include "engine/resources.h"

namespace quib::Help {

/// Registers the index as "Prefabs/Help", and every page set as "Prefabs/Help/Help" and its id.
void addTemplates(Resources& resources);

}  // namespace quib::Help
