/*
 * Plays keyframed states onto the poses of nodes. `update` advances the time as a fraction of the
 * state's length, `show` turns it into a moment from 0 to 1, and `apply` samples the tracks there.
 * Triggers, flags and the end of a state all switch through `enter`.
 */
#include "engine/animator.h"

#include "engine/error.h"

namespace quib {
namespace {

void setChannel(Pose& pose, Channel channel, float value) {
    switch (channel) {
        case Channel::X: pose.offset.x = value; break;
        case Channel::Y: pose.offset.y = value; break;
        case Channel::SCALE: pose.scale = {value, value}; break;
        case Channel::SCALE_X: pose.scale.x = value; break;
        case Channel::SCALE_Y: pose.scale.y = value; break;
        case Channel::ROTATION: pose.rotation = value; break;
        case Channel::ALPHA: pose.alpha = value; break;
        case Channel::BRIGHTNESS: pose.brightness = value; break;
    }
}

float neutralValue(Channel channel) {
    return channel == Channel::X || channel == Channel::Y || channel == Channel::ROTATION ? 0 : 1;
}

// Expects keys in rising order of time. Outside them the nearest value holds. With {0, 0} and
// {0.3, 34}, time 0.075 gives t = 0.25, which is 8.5 when linear and about 5.3 when smooth.
float sample(const std::vector<Keyframe>& keys, Ease ease, float time) {
    // Strictly later, so the division below has no zero divisor, and of two keys at one time the
    // second wins.
    const auto next = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Keyframe& last = next[-1];
    if (next == keys.end() || ease == Ease::STEP) return last.value;
    const float t = (time - last.time) / (next->time - last.time);
    return mix(last.value, next->value, ease == Ease::SMOOTH ? t * t * (3 - 2 * t) : t);
}

}  // namespace

AnimationState& AnimationState::track(Node& target, Channel channel, std::vector<Keyframe> keys, Ease ease) {
    // `sample` reads a key without checking that there is one.
    if (keys.empty()) fail("a track of the animation '{}' has no keyframes", name_);
    tracks_.push_back({target, channel, std::move(keys), ease});
    return *this;
}

AnimationState& AnimationState::loop() {
    ending_ = Ending::LOOP;
    return *this;
}

AnimationState& AnimationState::hold() {
    ending_ = Ending::HOLD;
    return *this;
}

AnimationState& AnimationState::onTrigger(std::string trigger) {
    trigger_ = std::move(trigger);
    return *this;
}

AnimationState& AnimationState::whileFlag(std::string flag) {
    flag_ = std::move(flag);
    return *this;
}

AnimationState& AnimationState::onEnd(std::function<void()> action) {
    on_end_ = std::move(action);
    return *this;
}

void AnimationState::apply(float time) const {
    for (const Track& track : tracks_) {
        if (Node* target = track.target.get()) {
            setChannel(target->pose, track.channel, sample(track.keys, track.ease, time));
        }
    }
}

// Resets the driven channels to neutral, not to what they held before.
void AnimationState::undo() const {
    for (const Track& track : tracks_) {
        if (Node* target = track.target.get()) setChannel(target->pose, track.channel, neutralValue(track.channel));
    }
}

AnimationState& Animator::state(std::string name, float seconds) {
    if (seconds <= 0) fail("the animation '{}' has no length", name);
    AnimationState& added = states_.emplace_back(std::move(name), seconds);
    // The states are in a list, so this pointer and the returned references stay valid as more are
    // added.
    if (!current_) current_ = &added;
    return added;
}

void Animator::trigger(std::string_view name) {
    const auto found = std::ranges::find(states_, name, &AnimationState::trigger_);
    if (found != states_.end()) enter(&*found);
}

void Animator::setFlag(std::string_view name, bool set) {
    const AnimationState* before = resting();
    for (AnimationState& state : states_) {
        if (state.flag_ == name) state.flag_set_ = set;
    }
    // Compared first, so that a flag that changes nothing does not restart the animation. A real
    // change cuts off whatever is playing.
    if (resting() != before) enter(resting());
}

bool Animator::flag(std::string_view name) const {
    return std::ranges::any_of(states_, [&](const auto& state) { return state.flag_ == name && state.flag_set_; });
}

bool Animator::hasState(std::string_view name) const {
    return std::ranges::find(states_, name, &AnimationState::name_) != states_.end();
}

const AnimationState* Animator::resting() const {
    const AnimationState* rest = states_.empty() ? nullptr : &states_.front();
    for (const AnimationState& state : states_) {
        if (state.flag_set_) rest = &state;
    }
    return rest;
}

void Animator::enter(const AnimationState* state) {
    // The new state may not drive the same channels, and what the old one left there would stick.
    current_->undo();
    current_ = state;
    time_ = 0;
    show();
}

void Animator::show() const {
    if (!current_) return;
    const bool loops = current_->ending_ == AnimationState::Ending::LOOP;
    // A loop at 2.25 shows 0.25; the other endings stay at 1.
    current_->apply(static_cast<float>(loops ? time_ - std::floor(time_) : std::min(time_, 1.0)));
}

void Animator::update(float dt) {
    if (!current_) return;
    const AnimationState& playing = *current_;
    const bool had_ended = time_ >= 1;
    time_ += dt / playing.seconds_;
    if (had_ended && playing.ending_ != AnimationState::Ending::LOOP) return;
    show();
    // Passed just in the update that crosses 1, so the action runs once per entry, even in a loop.
    if (had_ended || time_ < 1) return;

    if (playing.ending_ == AnimationState::Ending::RETURN && &playing != resting()) enter(resting());
    // Comes after the return to rest, so that a state triggered by the action is not replaced at
    // once.
    if (playing.on_end_) playing.on_end_();
}

}  // namespace quib
