#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace quib {

/// Takes the pointer over its node's rectangle, so that nothing under it does. With no handlers it simply blocks.
class PointerTarget : public Component {
public:
    using Component::Component;

    /// What `quib-drive` and the tests call it: its handler, and a bound value after a colon.
    std::string name;
    /// Switched off, the target still blocks the pointer but gets no events.
    bool interactable = true;

    std::function<void()> pressed;
    /// The pointer's step in canvas units. Without it, a drag goes to the nearest ancestor that has one, and the
    /// click is lost.
    std::function<void(Vec2 step)> dragged;
    /// Let go over the target that was pressed, dragged or not. It comes before `dragEnded`.
    std::function<void()> clicked;
    std::function<void()> dragEnded;
    /// Wheel notches. Without it, they go to the nearest ancestor that has one.
    std::function<void(Vec2 notches)> scrolled;

    /// The pointer went down on this target and is still down.
    bool isHeld() const { return held_; }

private:
    friend class PointerRouter;
    bool held_ = false;
};

/// A target with pressed and disabled looks, and any number of click listeners.
class Button : public PointerTarget {
public:
    explicit Button(Node& node);

    /// Adds a listener after the earlier ones.
    Button& onClick(std::function<void()> listener);
    /// The same, and names the button after it.
    Button& onClick(std::string handler_name, std::function<void()> listener);

    /// Calls a component's handler for as long as that component lives.
    template <class T>
    Button& onClick(std::string handler_name, T& owner, void (T::*handler)()) {
        return onClick(std::move(handler_name), [owner = Ref<T>(owner), handler] {
            if (owner) (*owner.*handler)();
        });
    }

    /// The same with a bound number or enumerator, which becomes part of the name.
    template <class T, class Value>
    Button& onClick(const std::string& handler_name, T& owner, void (T::*handler)(Value), Value value) {
        return onClick(handler_name + ":" + std::to_string(static_cast<int>(value)),
                       [owner = Ref<T>(owner), handler, value] {
                           if (owner) (*owner.*handler)(value);
                       });
    }

    /// The node whose pose shows the looks: the button's own at first. Null for a button with no look.
    Ref<Node> face;

    void update(float dt) override;

private:
    enum class Look { NORMAL, PRESSED, DISABLED };

    std::vector<std::function<void()>> listeners_;
    Look look_ = Look::NORMAL;
};

}  // namespace quib
