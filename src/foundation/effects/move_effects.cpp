#include "foundation/effects/move_effects.h"

#include "foundation/my_work.h"

namespace quib {

void GOEffectShake::stop() {
    if (basePos && koteX) node().position.x = basePos->x;
    if (basePos && koteY) node().position.y = basePos->y;
    timeC = 0;
    stopflag = true;
}

void GOEffectShake::setTime(float seconds) {
    time = seconds;
    timeC = 0;
    stopflag = false;
}

void GOEffectShake::update(float dt) {
    constexpr float REACH = 0.01f;
    if (stopflag) return;
    if (time > 0) {
        timeC += dt;
        if (timeC >= time) return stop();
    }
    if (!x && !y) return;

    Vec2& position = node().position;
    const auto axis = y ? &Vec2::y : &Vec2::x;
    const float tage = *basePos.*axis + range * 0.5f * dir;
    Vec2 target = position;
    target.*axis = tage;
    position = moveTowards(position, target, speed * dt);
    if (std::abs(position.*axis - tage) <= REACH) dir = -dir;
}

void GOEffectInScroll::start() {
    base_ = node().worldPosition();
    const float distance = scrollReverse ? -range : range;
    node().setWorldPosition(base_ + Vec2{x ? distance : 0, y ? distance : 0});
}

void GOEffectInScroll::update(float dt) {
    const Vec2 next = moveTowards(node().worldPosition(), base_, speed * dt);
    node().setWorldPosition(next);
    if (next == base_) removeComponent();
}

void GOEffectJump::start() {
    if (!base_) base_ = node().worldPosition();
    power_ = jumpSpeed * 10;
    landings_ = 0;
    enabled = true;
}

void GOEffectJump::update(float dt) {
    if (landings_ == LANDINGS) start();  // It was enabled again after it had come to rest.
    power_ -= gravity * dt;
    float height = node().worldPosition().y + power_;
    if (height >= base_->y + jumpHeight) {
        height = base_->y + jumpHeight;
        power_ = 0;
    } else if (height <= base_->y) {
        height = base_->y;
        power_ *= -0.5f;
        if (++landings_ == LANDINGS) enabled = false;
    }
    node().setWorldPosition({base_->x, height});
}

void GOEffectScrollOut::init(float new_speed, bool to_right, float width) {
    speed = new_speed;
    right = to_right;
    init(width);
}

void GOEffectScrollOut::update(float dt) {
    const float step = speed * dt;
    travelled_ += step;
    node().position += heading(node().rotation) * (right ? step : -step);
    if (travelled_ >= scrollWidth) node().destroy();
}

void GOEffectUpDown::start() {
    base_ = node().position;
    dir_ = direction == 0 ? 1 : static_cast<float>(direction);
}

void GOEffectUpDown::update(float dt) {
    const float offset = std::clamp(elapsed_ * dt * speed * dir_, -range, range);
    node().position = base_ + Vec2{0, offset * node().scale.x};
    elapsed_ += dt;
    if (elapsed_ < loopTime) return;
    elapsed_ = 0;
    if (direction == 0) {
        dir_ = -dir_;
    } else {
        node().position = base_;
    }
}

void GOEffectVibration::change() {
    if (!base_ || !directionHorizontal || !directionVertical) return;
    vertical_.on = MyWork::random(2) == 1;
    horizontal_.on = !vertical_.on;
    node().setWorldPosition(*base_);
}

void GOEffectVibration::changeDirection(bool horizontal, bool vertical) {
    directionHorizontal = horizontal;
    directionVertical = vertical;
}

void GOEffectVibration::start() {
    base_ = node().worldPosition();
    horizontal_.on = directionHorizontal;
    vertical_.on = directionVertical;
}

void GOEffectVibration::update(float dt) {
    constexpr float CHANGES = 5;
    tremble(horizontal_, dt);
    tremble(vertical_, dt);
    elapsed_ += dt;
    if (elapsed_ >= time / CHANGES * static_cast<float>(changes_ + 1)) {
        ++changes_;
        change();
    }
    if (elapsed_ < time) return;
    node().setWorldPosition(*base_);
    elapsed_ = 0;
    changes_ = 0;
    enabled = false;
}

void GOEffectVibration::tremble(Motion& motion, float dt) {
    if (!motion.on) return;
    // A mirrored node trembles like any other.
    const float scale = std::abs(node().scale.*motion.axis);
    const Vec2 position = node().worldPosition();
    Vec2 target = position;
    target.*motion.axis = *base_.*motion.axis + range * scale * motion.dir;
    const Vec2 next = moveTowards(position, target, speed * dt * scale);
    node().setWorldPosition(next);
    if ((target - next).length() <= range / 10 * scale) motion.dir = -motion.dir;
}

void MyLibrary::UIEffect::Bound::update(float dt) {
    constexpr float BOUNCE = 0.7f;
    elapsed_ += dt;
    speed_ = static_cast<int>(static_cast<float>(speed_) + gravity * drop_time_);
    drop_time_ += dt;
    float& y = node().position.y;
    y += static_cast<float>(speed_);
    if (y <= floor_) {
        y = floor_;
        speed_ = static_cast<int>(static_cast<float>(-speed_) * BOUNCE);
        drop_time_ = 0;
    }
    if (destroyTime > 0 && elapsed_ >= destroyTime) node().destroy();
}

}  // namespace quib
