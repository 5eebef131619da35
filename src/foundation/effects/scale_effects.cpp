#include "foundation/effects/scale_effects.h"

namespace quib {
namespace {

constexpr float THIN = 0.1f;

}  // namespace

void GOEffectBigSmall::stop() {
    stopped_ = true;
    if (base_) node().scale = *base_;
}

void GOEffectBigSmall::update(float dt) {
    if (stopped_) return;
    float scale = node().scale.x + dt * speed * dir_;
    if (scale >= base_->x + range) {
        scale = base_->x + range;
        dir_ = -1;
    } else if (scale <= base_->x - range) {
        scale = base_->x - range;
        dir_ = 1;
    }
    node().setScale(scale);
}

void GOEffectBigLost::start() {
    base_ = node().scale.x;
    if (!image) image = node().tryGet<Image>();
}

void GOEffectBigLost::update(float /*dt*/) {
    const auto frames = static_cast<float>(std::max(frame, 1));
    const float last = base_ * size;
    if (image) image->color.a = std::max(image->color.a - 1 / frames, 0.0f);
    node().setScale(node().scale.x + (last - base_) / frames);
    if (node().scale.x >= last) node().destroy();
}

void GOEffectSmallLost::init(float new_speed, float new_minsize) {
    speed = new_speed;
    minsize = new_minsize;
}

void GOEffectSmallLost::update(float dt) {
    Vec2& scale = node().scale;
    scale = {std::max(scale.x - speed * dt, 0.0f), std::max(scale.y - speed * dt, 0.0f)};
    if (scale.x <= minsize) node().destroy();
}

void ScaleTransition::plan(Vec2 from, Vec2 to, Vec2 last) {
    from_ = from;
    to_ = to;
    last_ = last;
}

void ScaleTransition::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < time) {
        node().scale = mix(from_, to_, elapsed_ / time);
        return;
    }
    node().scale = last_;
    removeComponent();
}

void GOEffectFadeInBigToNormal::start() {
    const Vec2 base = node().scale;
    node().scale = base * bigsizebairitu;
    plan(node().scale, base, base);
}

void GOEffectFadeInSmallToNormal::start() {
    if (normal1) return;
    const Vec2 base = node().scale;
    node().scale = base / std::max(time * 1000, 1.0f);
    plan(node().scale, base, base);
}

void GOEffectFadeInSmallToNormal::update(float dt) {
    if (!normal1) return ScaleTransition::update(dt);
    node().setScale(std::min(node().scale.x + speed * dt, 1.0f));
    if (node().scale.x == 1) removeComponent();
}

void GOEffectFadeInThinToNormal::start() {
    const Vec2 base = node().scale;
    node().scale.y = THIN;
    plan({base.x, 0}, base, base);
}

void GOEffectFadeOutNormalToThin::start() {
    const Vec2 base = node().scale;
    plan(base, {base.x, 0}, {THIN, THIN});
}

}  // namespace quib
