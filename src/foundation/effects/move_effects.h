#pragma once

#include <optional>

#include "engine/node.h"

// Effects on a node's position. Speeds are units a second unless they say otherwise.

namespace quib {

/// Swings its node from side to side around the place where it started.
class GOEffectShake : public Component {
public:
    using Component::Component;

    /// The axis to shake along. With both chosen, y wins.
    bool x = false;
    bool y = true;
    /// From one end of the swing to the other.
    float range = 1;
    float speed = 5;
    /// Seconds until it stops by itself; 0 is never.
    float time = 0;
    /// Whether stopping puts the node back on that axis.
    bool koteX = true;
    bool koteY = true;

    void stop();
    /// Shakes again, for that long.
    void setTime(float seconds);
    void rePlay() { stopflag = false; }
    bool isStopped() const { return stopflag; }

    void start() override { basePos = node().position; }
    void update(float dt) override;

private:
    std::optional<Vec2> basePos;
    float dir = 1;
    float timeC = 0;
    bool stopflag = false;
};

/// Slides its node in from a distance, and then removes itself.
class GOEffectInScroll : public Component {
public:
    using Component::Component;

    float range = 0.5f;
    float speed = 5;
    /// Comes from the left or from below.
    bool scrollReverse = false;
    bool x = true;
    bool y = false;

    void start() override;
    void update(float dt) override;

private:
    Vec2 base_;
};

/// Makes its node hop and bounce to rest. It lies disabled before and after.
class GOEffectJump : public Component {
public:
    explicit GOEffectJump(Node& node) : Component(node) { enabled = false; }

    float jumpHeight = 1;
    float jumpSpeed = 50;
    float gravity = 1;

    /// Jumps, as often as it is called. The ground is where the node stood the first time.
    void start() override;
    void update(float dt) override;

private:
    static constexpr int LANDINGS = 4;

    std::optional<Vec2> base_;
    /// Units a frame, upward.
    float power_ = 0;
    int landings_ = 0;
};

/// Slides its node away along the node's own x axis, and then destroys it.
class GOEffectScrollOut : public Component {
public:
    using Component::Component;

    float speed = 1;
    bool right = true;
    float scrollWidth = 6.4f;

    /// The width is in hundredths of a unit.
    void init(float width) { scrollWidth = width / 100; }
    void init(float new_speed, bool to_right, float width);

    void update(float dt) override;

private:
    float travelled_ = 0;
};

/// Lets its node drift up or down, over and over.
class GOEffectUpDown : public Component {
public:
    using Component::Component;

    float range = 0.5f;
    float speed = 1;
    float loopTime = 0.35f;
    /// 1 is up, -1 down, and 0 each in turn.
    int direction = 1;

    void start() override;
    void update(float dt) override;

private:
    Vec2 base_;
    float dir_ = 1;
    float elapsed_ = 0;
};

/// A short tremble in proportion to its node's scale. It disables itself at the end; enable it for another.
class GOEffectVibration : public Component {
public:
    using Component::Component;

    float time = 0.5f;
    bool directionHorizontal = true;
    bool directionVertical = false;
    float speed = 1;
    float range = 0.01f;

    /// With both directions set, goes back to base and carries on along one of them, picked at random.
    void change();
    /// After the start, this only decides whether `change` does anything.
    void changeDirection(bool horizontal, bool vertical);

    void start() override;
    void update(float dt) override;

private:
    /// The trembling along one axis.
    struct Motion {
        float Vec2::*axis;
        bool on = false;
        float dir = 1;
    };

    void tremble(Motion& motion, float dt);

    std::optional<Vec2> base_;
    Motion horizontal_{&Vec2::x};
    Motion vertical_{&Vec2::y};
    float elapsed_ = 0;
    int changes_ = 0;
};

namespace MyLibrary::UIEffect {

/// Drops its node onto a floor, where it bounces.
class Bound : public Component {
public:
    using Component::Component;

    /// How far the floor lies under the node's first place.
    float dropHeight = 7;
    float gravity = -10;
    /// Seconds until the node is destroyed; 0 is never.
    float destroyTime = 1;

    void start() override { floor_ = node().position.y - dropHeight; }
    void update(float dt) override;

private:
    float floor_ = 0;
    /// Whole units a frame, upward.
    int speed_ = 0;
    float drop_time_ = 0;
    float elapsed_ = 0;
};

}  // namespace MyLibrary::UIEffect
}  // namespace quib
