#pragma once

#include <array>

#include "engine/text.h"
#include "foundation/effects/interval.h"

// Effects on a widget's colour or transparency. Times are in seconds.

namespace quib {

/// Takes its node's image from its own colour to another and back.
class UIImageEffectBlinkColor : public Component {
public:
    using Component::Component;

    /// The other colour, each channel from 0 to 255.
    std::array<int, 4> rgba{255, 255, 255, 255};
    /// From one colour to the other.
    float time = 0.3f;
    /// Until it stops by itself; 0 is never.
    float stopTime = 0;

    void play() { stopFlag = false; }
    /// Also restores the image's own colour.
    void stop();
    bool isStopped() const { return stopFlag; }

    void start() override;
    void update(float dt) override;

private:
    /// Null until it has started.
    Ref<Image> img;
    Color baseColor;
    Color targetColor;
    /// Each channel's change in a millisecond, on the way to the target.
    Color add;
    float dir = 1;
    float timeC = 0;
    bool stopFlag = false;
};

/// Fades its node, with everything under it, out and in.
class UIEffectBlink : public Component {
public:
    using Component::Component;

    /// One way.
    float looptime = 1;

    void update(float dt) override;

private:
    float counter_ = 0;
    bool fading_out_ = true;
};

/// Fades its node's image in and out, starting unseen. Any tint is lost.
class UIImageEffectBlink : public Component {
public:
    using Component::Component;

    /// Opacity a second.
    float speed = 1;

    void start() override { image_ = node().get<Image>(); }
    void update(float dt) override;

private:
    Ref<Image> image_;
    float alpha_ = 0;
    float dir_ = -1;
};

/// Switches a text off and on.
class UITextEffectBlink : public Component {
public:
    using Component::Component;

    Ref<Text> target;
    float blinktime = 0.3f;

    void update(float dt) override;

private:
    Interval interval_;
};

namespace MyLibrary::UIEffect {

/// Swings an opaque colour between what it was at the start and `blinkColor`.
class ColorSwing : public Component {
public:
    using Component::Component;

    Color blinkColor;
    /// One way.
    float loopTime = 0.2f;

    void start() override { base_ = swungColor(); }
    void update(float dt) override;

private:
    virtual Color& swungColor() = 0;

    Color base_;
    float counter_ = 0;
    bool outward_ = true;
};

/// Blinks the outline of an image or a text.
class OutLineBlinkColor : public ColorSwing {
public:
    using ColorSwing::ColorSwing;

    /// Whose outline it is; the node's own image or text when not set.
    Ref<Graphic> outline;

private:
    Color& swungColor() override;
};

/// Blinks the colour of its node's text.
class UITextEffectBlinkColor : public ColorSwing {
public:
    using ColorSwing::ColorSwing;

private:
    Color& swungColor() override;

    Ref<Text> text_;
};

}  // namespace MyLibrary::UIEffect
}  // namespace quib
