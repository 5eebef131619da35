#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/painter.h"

namespace quib {

/// A value that each particle draws for itself.
struct Spread {
    float low = 0;
    float high = 0;
};

/// What a particle effect emits and how that moves, in its node's units and in seconds.
struct ParticleStyle {
    Sprite sprite;
    Blend blend = Blend::NORMAL;
    float delay = 0;
    /// Particles made at once, after the delay.
    int burst = 0;
    /// Particles a second, for `duration` seconds or, when that is 0, until `stop`.
    float rate = 0;
    float duration = 0;
    Spread life{0.5f, 0.5f};
    /// Where they are born: anywhere in a box around the origin, and then this far out along their direction.
    Vec2 area;
    Spread radius;
    /// Degrees anticlockwise from the right.
    Spread direction{0, 360};
    /// A negative speed draws them inward.
    Spread speed;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    Vec2 gravity;
    /// The width at birth; the height follows the sprite's shape.
    Spread size{24, 24};
    /// The size at death, as a multiple of that at birth.
    float endScale = 1;
    Spread rotation;
    /// Degrees a second.
    Spread spin;
    /// Turns the sprite's right side towards the particle's direction.
    bool facesDirection = false;
    Color startColor;
    Color endColor = Color{}.withAlpha(0);
};

/// A particle effect. It plays as soon as it is running.
class Particles : public Component {
public:
    Particles(Node& node, const ParticleStyle& style) : Component(node), style(style) {}

    ParticleStyle style;

    /// Starts again from the beginning.
    void play();
    /// Emits no more; the particles live out their lives.
    void stop() { emitting_ = false; }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

    void update(float dt) override;
    void draw(Painter& painter, const DrawState& state) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    void emitDue(float dt);
    void emit();

    std::vector<Particle> particles_;
    float time_ = 0;
    float owed_ = 0;
    bool burst_done_ = false;
    bool emitting_ = true;
};

}  // namespace quib
