#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace quib {

class Node;
class Painter;
class Scheduler;
struct DrawState;

/// A template: a function that builds its look and behaviour into an empty node.
using Prefab = std::function<void(Node&)>;

/// One piece of a node's behaviour or look. Make it with `Node::add`.
class Component : public Referent {
public:
    explicit Component(Node& node) : node_(node) {}
    virtual ~Component() = default;

    Node& node() const { return node_; }
    /// Enabled, on a shown node, and not about to be destroyed.
    bool isRunning() const;
    /// Takes this component off its node at the end of the frame.
    void removeComponent();

    /// Runs once, before the first `update`, as soon as the component is running.
    virtual void start() {}
    /// Runs every frame, in the order in which the components were made. `dt` is the frame time in seconds.
    virtual void update(float /*dt*/) {}
    /// Never changes the game: frames that nobody looks at are not drawn.
    virtual void draw(Painter& /*painter*/, const DrawState& /*state*/) {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onQuit() {}

    bool enabled = true;

private:
    friend class Node;
    friend class Scheduler;
    Node& node_;
    bool started_ = false;
    bool doomed_ = false;
};

/// What an animation or a pressed button adds to a node's own placement. It leaves no trace when it ends.
struct Pose {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    /// 0 is black, 1 the node's own colours, 2 twice as bright.
    float brightness = 1;
};

/// An object of the scene tree. Children are drawn over their parent, later ones on top.
class Node : public Referent {
public:
    Node(Scheduler& scheduler, Node* parent, std::string name);
    ~Node();

    std::string name;
    std::string tag;
    /// Where the pivot sits, measured from the parent's pivot.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Degrees anticlockwise.
    float rotation = 0;
    /// Degrees about the x and y axes, seen as foreshortening.
    Vec2 tilt;
    Vec2 size;
    /// The point that the node is placed, scaled and turned by, as a fraction of its size from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// Group transparency: it fades everything under the node too.
    float alpha = 1;
    /// Cuts off the drawing of the children, and the taps on them, at this node's rectangle.
    bool clips = false;
    /// A child of the root that stays when another scene is loaded.
    bool survivesSceneLoad = false;
    Pose pose;

    template <class T, class... Args>
    T& add(Args&&... args);
    /// The first component of that type, or null.
    template <class T>
    T* tryGet() const;
    /// The first component of that type; an error when there is none.
    template <class T>
    T& get() const;
    /// Calls `action` with every component of that type on this node and under it, hidden ones too.
    template <class T, class Action>
    void forEach(const Action& action) const;

    Node& addChild(std::string child_name = {}, Vec2 at = {}, Vec2 child_size = {});
    /// Builds a template into a new child.
    Node& instantiate(const Prefab& prefab, std::string child_name = {});
    /// The direct child of that name, hidden or not, or null.
    Node* findChild(std::string_view child_name) const;
    /// The same, and an error when there is none.
    Node& child(std::string_view child_name) const;
    /// The first node of that name anywhere under this one, or null.
    Node* findDescendant(std::string_view descendant_name) const;
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Moves the node on top of another parent's children, keeping its local placement.
    void setParent(Node& new_parent);
    /// The same, keeping its place on the screen.
    void setParentInPlace(Node& new_parent);
    void bringToFront() { setParent(*parent_); }
    void sendToBack();
    /// Siblings of a higher order stay on top of those of a lower one. It starts at 0.
    void setOrder(int order);

    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    /// The node's own switch.
    bool isActive() const { return active_; }
    /// Switched on, with all its ancestors, and not about to be destroyed.
    bool isShown() const { return shown_; }

    /// The node stops at once and is gone at the end of the frame. Asking twice is harmless.
    void destroy();
    void destroyChildren();
    bool isDoomed() const { return doomed_; }

    void setScale(float uniform) { scale = {uniform, uniform}; }
    /// The node's rectangle in its own space.
    Rect rect() const { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }
    /// From the node's space to its parent's, pose included.
    Affine toParent() const;
    /// From the node's space to the canvas.
    Affine toWorld() const;
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld()(position) : position; }
    void setWorldPosition(Vec2 point) { position = parent_ ? parent_->toWorld().inverse()(point) : point; }

private:
    friend class Component;
    friend class Scheduler;

    void attach(std::unique_ptr<Component> component, bool updates);
    void adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> detach();
    void refreshShown();
    void expireAll();

    Scheduler& scheduler_;
    Node* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    int order_ = 0;
    bool active_ = true;
    bool shown_ = true;
    bool doomed_ = false;
};

inline bool Component::isRunning() const {
    return enabled && !doomed_ && node_.isShown();
}

template <class T, class... Args>
T& Node::add(Args&&... args) {
    constexpr bool idle = requires {
        requires std::same_as<decltype(&T::update), decltype(&Component::update)>;
    };
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component), !idle);
    return added;
}

template <class T>
T* Node::tryGet() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && !component->doomed_) return found;
    }
    return nullptr;
}

template <class T>
T& Node::get() const {
    T* found = tryGet<T>();
    if (!found) throwNullRef(typeid(T*));
    return *found;
}

template <class T, class Action>
void Node::forEach(const Action& action) const {
    // By index: the action may add to either list.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (auto* found = dynamic_cast<T*>(components_[i].get())) action(*found);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEach<T>(action);
}

}  // namespace quib
