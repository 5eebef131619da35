#include "engine/scheduler.h"

#include <utility>

namespace quib {

Scheduler::~Scheduler() {
    root_.expireAll();
}

void Scheduler::enrol(Component& component, bool updates) {
    unstarted_.push_back(&component);
    if (updates) updating_.push_back(&component);
}

void Scheduler::startIfNew(Component& component) {
    if (!std::exchange(component.started_, true)) component.start();
}

void Scheduler::runFrame(float dt) {
    startNewcomers();
    // By index and up to the present end: what an update makes is appended and has its first update next frame.
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component& component = *updating_[i];
        if (!component.isRunning()) continue;
        startIfNew(component);
        if (component.isRunning()) component.update(dt);
    }
    startNewcomers();
    sweep();
}

void Scheduler::startNewcomers() {
    // One start may show something that was made earlier, so go round until nothing is left to start.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < unstarted_.size(); ++i) {
            Component& component = *unstarted_[i];
            if (!component.started_ && !component.isRunning()) continue;
            startIfNew(component);
            again = true;
        }
        if (again) std::erase_if(unstarted_, [](const Component* component) { return component->started_; });
    }
}

void Scheduler::sweep() {
    if (doomed_nodes_.empty() && doomed_components_.empty()) return;

    std::vector<std::unique_ptr<Node>> nodes;
    for (const auto& doomed : std::exchange(doomed_nodes_, {})) {
        Node* node = doomed.get();
        if (!node) continue;  // It went with an ancestor.
        node->expireAll();
        nodes.push_back(node->detach());
    }
    const auto isDoomed = [](const auto& component) { return component->doomed_; };
    std::erase_if(unstarted_, isDoomed);
    std::erase_if(updating_, isDoomed);
    for (const auto& doomed : std::exchange(doomed_components_, {})) {
        if (doomed) std::erase_if(doomed->node().components_, isDoomed);
    }
}

void Scheduler::notify(void (Component::*notice)()) {
    std::vector<Ref<Component>> listeners;
    root_.forEach<Component>([&](Component& component) { listeners.emplace_back(component); });
    for (const auto& listener : listeners) {
        if (listener && listener->started_ && listener->isRunning()) (*listener.*notice)();
    }
}

}  // namespace quib
