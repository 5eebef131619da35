/*
 * Declares builders that each fill a given root node with one popup.
 */
#pragma once

#include "engine/node.h"

namespace quib {

void buildInfoWindow(Node& root);
void buildInfoWindowOK(Node& root);
void buildMyWindow(Node& root);

}  // namespace quib
