#pragma once

#include "home/menu_bar_ctr.h"

namespace quib {

/// Adds the main menu, closed.
MenuBarCtr& addMenu(Node& canvas);
/// Adds the ticker along the bottom.
void addBottomBar(Node& canvas);

}  // namespace quib
