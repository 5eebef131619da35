/*
 * Keeps the scene tree, in which each parent owns its children in a list sorted by order, back to
 * front. Moving a node means detaching it and letting a parent adopt it, which also renews the
 * cached shown flag down the branch. Destruction only marks and hides at once, and leaves the
 * removal to the scheduler.
 */
#include "engine/node.h"

#include <utility>

#include "engine/error.h"
#include "engine/scheduler.h"

namespace quib {

void Component::removeComponent() {
    if (std::exchange(doomed_, true)) return;
    node_.scheduler_.doom(*this);
}

Node::Node(Scheduler& scheduler, Node* parent, std::string name)
    : name(std::move(name)), scheduler_(scheduler), parent_(parent) {}

Node::~Node() = default;

void Node::attach(std::unique_ptr<Component> component, bool updates) {
    scheduler_.enrol(*component, updates);
    components_.push_back(std::move(component));
}

Node& Node::addChild(std::string child_name, Vec2 at, Vec2 child_size) {
    auto node = std::make_unique<Node>(scheduler_, this, std::move(child_name));
    Node& added = *node;
    added.position = at;
    added.size = child_size;
    adopt(std::move(node));
    return added;
}

Node& Node::instantiate(const Prefab& prefab, std::string child_name) {
    // Checked before the child is added, so a missing template leaves the tree unchanged.
    if (!prefab) fail("the template for '{}' under '{}' is missing", child_name, name);
    Node& node = addChild(std::move(child_name));
    prefab(node);
    return node;
}

Node* Node::findChild(std::string_view child_name) const {
    for (const auto& node : children_) {
        if (node->name == child_name && !node->doomed_) return node.get();
    }
    return nullptr;
}

Node& Node::child(std::string_view child_name) const {
    Node* found = findChild(child_name);
    if (!found) fail("'{}' has no child '{}'", name, child_name);
    return *found;
}

Node* Node::findDescendant(std::string_view descendant_name) const {
    // Direct children win over deeper nodes; after them each branch is searched in turn.
    if (Node* found = findChild(descendant_name)) return found;
    for (const auto& node : children_) {
        if (node->doomed_) continue;
        if (Node* found = node->findDescendant(descendant_name)) return found;
    }
    return nullptr;
}

void Node::adopt(std::unique_ptr<Node> node) {
    node->parent_ = this;
    node->refreshShown();
    // Walks back past higher orders only: a node of order 0 joining 0, 0, 5 lands just before the
    // 5, on top of its equals.
    auto place = children_.end();
    while (place != children_.begin() && place[-1]->order_ > node->order_) --place;
    children_.insert(place, std::move(node));
}

// Needs a parent. parent_ keeps its old value, which sendToBack relies on, and dropping the result
// destroys the node.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::setParent(Node& new_parent) {
    // Starts at the new parent itself and runs before detaching, since a cycle would cut the
    // branch off from the root.
    for (const Node* above = &new_parent; above; above = above->parent_) {
        if (above == this) fail("'{}' cannot be put under itself", name);
    }
    new_parent.adopt(detach());
}

void Node::setParentInPlace(Node& new_parent) {
    // Maps the old parent's space to the new one's, so it must be computed before the move. From a
    // parent scaled by 2 to one scaled by 1, the node's scale doubles.
    const Affine change = new_parent.toWorld().inverse() * parent_->toWorld();
    position = change(position);
    scale = scale * Vec2{change.right.length(), change.up.length()};
    setParent(new_parent);
}

void Node::sendToBack() {
    auto self = detach();
    auto& siblings = parent_->children_;
    // Goes behind its equals but not behind lower orders: with order 0 among -1, 0, 0 it lands at
    // index 1.
    const auto place = std::ranges::find_if(siblings, [&](const auto& node) { return node->order_ >= order_; });
    siblings.insert(place, std::move(self));
}

void Node::setOrder(int order) {
    order_ = order;
    bringToFront();
}

void Node::setActive(bool active) {
    active_ = active;
    refreshShown();
}

void Node::refreshShown() {
    const bool shown = active_ && !doomed_ && (!parent_ || parent_->shown_);
    // An unchanged flag means that nothing below can have changed either, so the walk stops here.
    if (shown == shown_) return;
    shown_ = shown;
    for (const auto& node : children_) node->refreshShown();
}

void Node::destroy() {
    // The mark comes before refreshShown, which reads it to hide the branch; a second call ends
    // here.
    if (std::exchange(doomed_, true)) return;
    refreshShown();
    scheduler_.doom(*this);
}

void Node::destroyChildren() {
    for (const auto& node : children_) node->destroy();
}

void Node::expireAll() {
    expire();
    for (const auto& component : components_) {
        // Set directly, without the scheduler, so that isRunning and tryGet pass over the
        // component from now on.
        component->doomed_ = true;
        component->expire();
    }
    for (const auto& node : children_) node->expireAll();
}

Affine Node::toParent() const {
    Vec2 stretch = scale * pose.scale;
    // A tilt.y of 60 degrees halves the width, as cos 60 is 0.5.
    if (tilt != Vec2{}) stretch = stretch * Vec2{std::cos(radians(tilt.y)), std::cos(radians(tilt.x))};
    return Affine::placing(position + pose.offset, stretch, rotation + pose.rotation);
}

Affine Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

}  // namespace quib
