#pragma once

#include "home/brave_ctr.h"

namespace quib {

/// Adds the hero display, "Brave", whose taps go to the driver.
BraveCtr& addHero(Node& canvas, GameMain& main);

/// The numbers that float up from a tap.
void buildNormalGain(Node& root);
void buildLuckyGain(Node& root);
void buildGodGain(Node& root);

}  // namespace quib
