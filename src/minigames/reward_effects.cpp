/*
 * Sets off the particle effects that go with a prize: one burst of coins, or stars that fall
 * across the page.
 */
#include "minigames/reward_effects.h"

#include "foundation/my_work.h"
#include "foundation/ui/fx.h"
#include "foundation/ui/motion.h"
#include "minigames/frame_layout.h"

namespace quib {
namespace {

// One layer gives about 14 * 4 = 56 stars, from a line as wide as the page. Directions around 270
// degrees point down.
ParticleStyle starRain(Color color) {
    return fx::tinted("ui/fx/star", color,
                      {.rate = 14,
                       .duration = 4,
                       .life = {1.6f, 2.6f},
                       .area = {minigame::PAGE.size.x, 0},
                       .direction = {255, 285},
                       .speed = {110, 210},
                       .size = {16, 34},
                       .spin = {-200, 200}});
}

}  // namespace

// The coins leave around 90 degrees, straight up, and gravity pulls them back: at speed 420 the
// peak comes after 420 / 900, about 0.47 seconds, before even the shortest life of 0.8 is over.
void showCoins(Node& parent, Vec2 at) {
    fx::addLayers(parent.addChild("coins", at), {{.sprite = MyWork::loadRSprite("img/home/coin"),
                                                  .burst = 12,
                                                  .life = {0.8f, 1.1f},
                                                  .direction = {55, 125},
                                                  .speed = {220, 420},
                                                  .gravity = {0, -900},
                                                  .size = {26, 36},
                                                  .spin = {-300, 300}}});
    ui::sparkle(parent, at);
}

void showConfetti(Node& page) {
    fx::addLayers(page.addChild("confetti", {0, minigame::HEADER_BOTTOM}),
                  {starRain(ui::GOLD), starRain(ui::SP), starRain(ui::WARNING)});
}

}  // namespace quib
