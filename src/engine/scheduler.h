#pragma once

#include <vector>

#include "engine/node.h"

namespace quib {

/// Owns the scene tree and runs its components' life cycle: start, update, and destruction at the end of the frame.
class Scheduler {
public:
    Scheduler() : root_(*this, nullptr, "root") {}
    ~Scheduler();

    Node& root() { return root_; }
    /// Starts what is new, updates everything that runs, starts what that made, and destroys what was given up.
    void runFrame(float dt);
    /// Gives a notice to every running component.
    void notify(void (Component::*notice)());

    void enrol(Component& component, bool updates);
    void doom(Node& node) { doomed_nodes_.emplace_back(node); }
    void doom(Component& component) { doomed_components_.emplace_back(component); }

private:
    static void startIfNew(Component& component);
    void startNewcomers();
    void sweep();

    std::vector<Component*> unstarted_;
    std::vector<Component*> updating_;
    std::vector<Ref<Node>> doomed_nodes_;
    std::vector<Ref<Component>> doomed_components_;
    Node root_;
};

}  // namespace quib
