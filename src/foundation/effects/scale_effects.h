#pragma once

#include <optional>

#include "engine/image.h"

// Effects on a node's scale. Like every effect, they read their settings and their base when they start, so whoever
// adds one may set its fields afterwards.

namespace quib {

/// Pulses around the scale that it started with.
class GOEffectBigSmall : public Component {
public:
    using Component::Component;

    float range = 0.05f;
    /// Scale units a second.
    float speed = 0.3f;

    /// Also restores the base scale.
    void stop();
    void rePlay() { stopped_ = false; }

    void start() override { base_ = node().scale; }
    void update(float dt) override;

private:
    std::optional<Vec2> base_;
    float dir_ = 1;
    bool stopped_ = false;
};

/// Swells while an image fades, and then destroys its node.
class GOEffectBigLost : public Component {
public:
    using Component::Component;

    /// The last scale, as a multiple of the first.
    float size = 1.3f;
    /// How many frames it takes.
    int frame = 10;
    /// The node's own when not set.
    Ref<Image> image;

    void start() override;
    void update(float dt) override;

private:
    float base_ = 1;
};

/// Shrinks its node, and destroys it once it is small enough.
class GOEffectSmallLost : public Component {
public:
    using Component::Component;

    /// Scale units a second.
    float speed = 1;
    float minsize = 0.2f;

    void init(float new_speed, float new_minsize);

    void update(float dt) override;
};

/// A steady change of scale that removes itself at its end, which is how a screen can tell that it is over.
class ScaleTransition : public Component {
public:
    /// In seconds.
    float time;

    void update(float dt) override;

protected:
    ScaleTransition(Node& node, float seconds) : Component(node), time(seconds) {}

    /// The scale goes from `from` to `to`, and is left at `last`.
    void plan(Vec2 from, Vec2 to, Vec2 last);

private:
    Vec2 from_;
    Vec2 to_;
    Vec2 last_;
    float elapsed_ = 0;
};

/// Comes down to its node's scale from a larger one.
class GOEffectFadeInBigToNormal : public ScaleTransition {
public:
    explicit GOEffectFadeInBigToNormal(Node& node) : ScaleTransition(node, 1) {}

    /// The first scale, as a multiple of the last.
    float bigsizebairitu = 2;

    void start() override;
};

/// Pops its node in.
class GOEffectFadeInSmallToNormal : public ScaleTransition {
public:
    explicit GOEffectFadeInSmallToNormal(Node& node) : ScaleTransition(node, 1) {}

    /// Set, the node grows from the scale it has to 1, at `speed`. Otherwise it grows from a dot to the scale it has,
    /// in `time`.
    bool normal1 = true;
    /// Scale units a second.
    float speed = 1;

    void start() override;
    void update(float dt) override;
};

/// Opens its node from a strip to its full height.
class GOEffectFadeInThinToNormal : public ScaleTransition {
public:
    explicit GOEffectFadeInThinToNormal(Node& node) : ScaleTransition(node, 0.5f) {}

    void start() override;
};

/// Closes its node to a strip, and leaves it at a scale of 0.1 both ways.
class GOEffectFadeOutNormalToThin : public ScaleTransition {
public:
    explicit GOEffectFadeOutNormalToThin(Node& node) : ScaleTransition(node, 0.5f) {}

    void start() override;
};

}  // namespace quib
