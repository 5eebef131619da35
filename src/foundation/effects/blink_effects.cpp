#include "foundation/effects/blink_effects.h"

#include "foundation/my_work.h"

namespace quib {

void UIImageEffectBlinkColor::stop() {
    stopFlag = true;
    timeC = 0;
    if (img) img->color = baseColor;
}

void UIImageEffectBlinkColor::start() {
    img = node().get<Image>();
    baseColor = img->color;
    targetColor = MyWork::newColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    add = (targetColor - baseColor) * (1 / std::max(time * 1000, 1.0f));
}

void UIImageEffectBlinkColor::update(float dt) {
    // Rounding must not cost a frame at each end.
    constexpr float TOLERANCE = 1e-5f;
    if (stopFlag) return;
    if (stopTime > 0) {
        timeC += dt;
        if (timeC >= stopTime) return stop();
    }

    const Color step = add * (dt * dir * 1000);
    const Color& end = dir > 0 ? targetColor : baseColor;
    Color& color = img->color;
    bool arrived = true;
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        if (add.*channel == 0) continue;
        color.*channel += step.*channel;
        const float left = add.*channel * dir > 0 ? end.*channel - color.*channel : color.*channel - end.*channel;
        if (left <= TOLERANCE) {
            color.*channel = end.*channel;
        } else {
            arrived = false;
        }
    }
    if (arrived) dir = -dir;
}

void UIEffectBlink::update(float dt) {
    counter_ += dt;
    const float progress = counter_ < looptime ? counter_ / looptime : 1;
    node().alpha = fading_out_ ? 1 - progress : progress;
    if (counter_ < looptime) return;
    counter_ = 0;
    fading_out_ = !fading_out_;
}

void UIImageEffectBlink::update(float dt) {
    alpha_ = std::clamp(alpha_ + dt * speed * dir_, 0.0f, 1.0f);
    if (alpha_ == 0) dir_ = 1;
    if (alpha_ == 1) dir_ = -1;
    image_->color = Color{}.withAlpha(alpha_);
}

void UITextEffectBlink::update(float dt) {
    if (interval_.elapses(dt, blinktime)) target->enabled = !target->enabled;
}

namespace MyLibrary::UIEffect {

void ColorSwing::update(float dt) {
    counter_ += dt;
    if (counter_ >= loopTime) {
        counter_ = 0;
        outward_ = !outward_;
    }
    const float progress = counter_ > 0 ? counter_ / loopTime : 0;
    swungColor() = (outward_ ? mix(base_, blinkColor, progress) : mix(blinkColor, base_, progress)).withAlpha(1);
}

Color& OutLineBlinkColor::swungColor() {
    if (!outline) outline = node().get<Graphic>();
    return outline->outline.color;
}

Color& UITextEffectBlinkColor::swungColor() {
    if (!text_) text_ = node().get<Text>();
    return text_->color;
}

}  // namespace MyLibrary::UIEffect
}  // namespace quib
