/*
 * Composes the bursts seen when the hero is tapped or gains a look. Everything but the sparkles
 * goes through `burst`, which adds a child node with particles and a component that removes it;
 * `swell`, `rays` and `toss` fill in its style for one kind of motion. The public functions layer
 * these: wide glows at the centre behind the picture, rings and thrown sprites in front at the
 * tapped point. The rarer the tap, the more layers and the wider the rings.
 */
#include "home/hero_effects.h"

#include "foundation/effects/particle_effects.h"
#include "foundation/my_work.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/motion.h"

namespace quib::hero_effects {
namespace {

constexpr Color SPARK = Color::hex(0xfff6b0);
constexpr Color CLOVER = Color::hex(0xd6ff8a);
constexpr Color SUN = Color::hex(0xffd84a);

// Takes the style by value, so callers describe only the motion and the sprite and colours are
// filled in here. The end colour differs in its alpha alone, so particles fade without changing
// hue.
void burst(Node& parent, Vec2 at, const char* sprite, Color color, ParticleStyle style) {
    style.sprite = MyWork::loadRSprite(sprite);
    style.startColor = color;
    style.endColor = color.withAlpha(0);
    Node& node = parent.addChild("burst", at);
    node.add<Particles>(style);
    node.add<MyParticleAutoDestroy>();
}

/// One sprite that swells from one width to another as it fades.
void swell(Node& parent, Vec2 at, const char* sprite, Color color, Spread widths, float seconds, float delay = 0) {
    // The end scale is a ratio: widths of 50 and 260 start at 50 and grow 5.2 times. Equal bounds
    // for life and size leave no random spread, so the ring or glow keeps exact timing.
    burst(parent, at, sprite, color,
          {.delay = delay,
           .burst = 1,
           .life = {seconds, seconds},
           .size = {widths.low, widths.low},
           .endScale = widths.high / widths.low,
           .rotation = {0, 45},
           .spin = {40, 40}});
}

void rays(Node& parent, Color color, int count, float seconds) {
    // Streaks start 90 to 130 from the centre and fly outward, turned along their path. With 0.55
    // seconds they live from 0.385 to 0.55, so they thin out rather than vanish together.
    burst(parent, {}, "ui/fx/streak", color,
          {.burst = count,
           .life = {seconds * 0.7f, seconds},
           .radius = {90, 130},
           .speed = {380, 620},
           .drag = 0.8f,
           .size = {110, 190},
           .facesDirection = true});
}

/// Pictures tossed into the air.
void toss(Node& parent, Vec2 at, const char* sprite, int count, float delay = 0) {
    // Under this gravity even the fastest, at 560, stops rising after about 0.5 seconds. The
    // shortest life is 0.7, so each picture is seen to fall again.
    burst(parent, at, sprite, ui::WHITE,
          {.delay = delay,
           .burst = count,
           .life = {0.7f, 1},
           .direction = {25, 155},
           .speed = {300, 560},
           .gravity = {0, -1100},
           .size = {30, 46},
           .spin = {-260, 260}});
}

}  // namespace

void normalTap(Node& front, Vec2 at) {
    swell(front, at, "ui/fx/ring", ui::WHITE, {36, 130}, 0.25f);
    burst(front, at, "ui/fx/star", SPARK,
          {.burst = 6,
           .life = {0.3f, 0.5f},
           .radius = {10, 20},
           .speed = {200, 420},
           .drag = 0.97f,
           .gravity = {0, -300},
           .size = {22, 38},
           .endScale = 0.4f,
           .spin = {-300, 300}});
}

void luckyTap(Node& back, Node& front, Vec2 at) {
    // The glow ignores the tapped point and stays behind the hero; only the ring and the clovers
    // follow the pointer.
    swell(back, {}, "ui/fx/glow", CLOVER, {380, 620}, 0.5f);
    swell(front, at, "ui/fx/ring", CLOVER, {50, 260}, 0.35f);
    toss(front, at, "img/home/lucky", 5);
}

void godTap(Node& back, Node& front, Vec2 at) {
    swell(back, {}, "ui/fx/impact", SUN, {360, 680}, 0.6f);
    swell(back, {}, "ui/fx/glow", ui::WHITE, {420, 700}, 0.5f);
    rays(back, SPARK, 14, 0.55f);
    swell(front, at, "ui/fx/ring", SUN, {60, 380}, 0.4f);
    ui::sparkle(front, at, SUN, 170);
}

void newLook(Node& back, Node& front) {
    swell(back, {}, "ui/fx/impact", SPARK, {420, 900}, 1.5f);
    rays(back, ui::WHITE, 28, 1.1f);
    // This glow is in front, so it washes over the picture for 0.6 seconds, unlike the impact and
    // rays behind it.
    swell(front, {}, "ui/fx/glow", ui::WHITE, {620, 900}, 0.6f);
    // Three waves, each a ring and 12 stars. The last ring starts at 0.36 and ends at 1.06
    // seconds, while the impact behind still lasts until 1.5.
    for (const float delay : {0.0f, 0.18f, 0.36f}) {
        swell(front, {}, "ui/fx/ring", SUN, {160, 760}, 0.7f, delay);
        toss(front, {0, 60}, "ui/fx/star", 12, delay);
    }
    ui::sparkle(front, {}, SUN, 260);
}

}  // namespace quib::hero_effects
