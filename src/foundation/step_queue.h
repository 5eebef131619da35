#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "foundation/wait_timer.h"

namespace quib {

/// What the rules have worked out, waiting to be shown in order: one step a frame, with the pauses that a step asks
/// for.
template <class Step>
class StepQueue {
public:
    void push(Step step) { steps_.push_back(std::move(step)); }
    template <class Steps>
    void append(const Steps& steps) {
        steps_.insert(steps_.end(), steps.begin(), steps.end());
    }
    /// Ahead of the step at that index, or at the end when there is none.
    void insert(std::size_t index, Step step) {
        steps_.insert(steps_.begin() + std::min(index, steps_.size()), std::move(step));
    }
    /// Drops the steps and any pause.
    void clear() { *this = {}; }

    /// Holds the next step back for a time.
    void wait(float seconds) { timer_.set(seconds); }
    /// Holds it back until a condition is met, such as a tap on finished text. It is asked once a frame.
    void waitUntil(std::function<bool()> condition) { condition_ = std::move(condition); }

    bool empty() const { return steps_.empty(); }
    /// Nothing left to show or to wait for.
    bool isEnd() const { return steps_.empty() && timer_.isEnd() && !condition_; }

    /// One frame: passes the next step to `show`, unless a pause holds it back.
    template <class Show>
    void play(float dt, const Show& show) {
        timer_.tick(dt);
        if (!timer_.isEnd() || (condition_ && !condition_())) return;
        condition_ = nullptr;
        if (steps_.empty()) return;
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        show(step);
    }

private:
    std::deque<Step> steps_;
    WaitTimer timer_;
    std::function<bool()> condition_;
};

}  // namespace quib
