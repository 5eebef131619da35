#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace quib {

/// The part of a node's `Pose` that a track drives: offsets and degrees are added, the others multiply.
enum class Channel { X, Y, SCALE, SCALE_X, SCALE_Y, ROTATION, ALPHA, BRIGHTNESS };

/// A value at a moment of a state, from 0 (its start) to 1 (its end).
struct Keyframe {
    float time;
    float value;
};

enum class Ease { SMOOTH, LINEAR, STEP };

/// One named state of an `Animator`. Unless told otherwise it plays once and gives way to the resting state.
class AnimationState {
public:
    AnimationState(std::string name, float seconds) : name_(std::move(name)), trigger_(name_), seconds_(seconds) {}

    AnimationState& track(Node& target, Channel channel, std::vector<Keyframe> keys, Ease ease = Ease::SMOOTH);
    AnimationState& loop();
    /// Stays on its last keyframes.
    AnimationState& hold();
    /// The trigger that enters it, when that is not its own name.
    AnimationState& onTrigger(std::string trigger);
    /// Makes it the resting state while the flag is set. Of several, the one declared last wins.
    AnimationState& whileFlag(std::string flag);
    /// Called when it has played through for the first time.
    AnimationState& onEnd(std::function<void()> action);

private:
    friend class Animator;
    enum class Ending { RETURN, LOOP, HOLD };
    struct Track {
        Ref<Node> target;
        Channel channel;
        std::vector<Keyframe> keys;
        Ease ease;
    };

    void apply(float time) const;
    void undo() const;

    std::string name_;
    std::string trigger_;
    std::string flag_;
    bool flag_set_ = false;
    float seconds_;
    Ending ending_ = Ending::RETURN;
    std::vector<Track> tracks_;
    std::function<void()> on_end_;
};

/// An animation controller: named states of keyframed tracks, switched by triggers and flags.
///
///     animator.state("idle", 2).loop().track(body, Channel::SCALE_Y, {{0, 1}, {0.5f, 1.03f}, {1, 1}});
///     animator.state("damage", 0.3f).track(body, Channel::BRIGHTNESS, {{0, 2}, {1, 1}});
///     animator.state("fallen", 0.5f).whileFlag("dead").hold().track(body, Channel::ALPHA, {{0, 1}, {1, 0}});
///
/// Two animators must not drive the same channel of one node; nest nodes to layer movements.
class Animator : public Component {
public:
    using Component::Component;

    /// Declares a state. The first is where the animator starts, and rests while no flag says otherwise.
    AnimationState& state(std::string name, float seconds = 1);

    /// Enters, from its start, the state with that trigger. An unknown trigger does nothing.
    void trigger(std::string_view name);
    void setFlag(std::string_view name, bool set);
    bool flag(std::string_view name) const;
    bool hasState(std::string_view name) const;

    /// Empty while there is no state.
    std::string_view stateName() const { return current_ ? current_->name_ : std::string_view(); }
    /// Time in the state over its length, counting on through loops.
    float normalizedTime() const { return static_cast<float>(time_); }
    /// Jumps within the state, so that a crowd does not breathe in step.
    void setNormalizedTime(float time) { time_ = time; }

    void start() override { show(); }
    void update(float dt) override;

private:
    const AnimationState* resting() const;
    void enter(const AnimationState* state);
    void show() const;

    std::list<AnimationState> states_;
    const AnimationState* current_ = nullptr;
    double time_ = 0;
};

}  // namespace quib
