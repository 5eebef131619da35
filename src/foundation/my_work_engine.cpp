/*
 * Thin static helpers over the engine: resources, button listeners, animator queries, device
 * calls, geometry and picking nodes under a point. The animator queries that ask for a state
 * compare its bare name, and those given a full path first strip the layer with `stateOf`. Both
 * picking calls share one search and differ only in the component that a node must have.
 */
#include "engine/animator.h"
#include "engine/error.h"
#include "engine/text.h"
#include "engine/trigger_area.h"
#include "engine/visit.h"
#include "engine/world.h"
#include "foundation/my_work.h"

namespace quib {
namespace {

/// A full path without the name of the one layer; empty when it names another.
std::string_view stateOf(std::string_view full_path) {
    constexpr std::string_view LAYER = "Base Layer.";
    return full_path.starts_with(LAYER) ? full_path.substr(LAYER.size()) : std::string_view();
}

/// The topmost node with a `Kind` and that tag under a pixel counted from the screen's bottom left.
template <class Kind>
Node* topmost(Vec2 screen_point, std::string_view tag) {
    const Viewport& viewport = world().viewport;
    // The given y counts from the bottom, so it is flipped first: on a screen 480 high, 100
    // becomes 380.
    const Vec2 point = viewport.toCanvas()({screen_point.x, viewport.screen.y - screen_point.y});
    Node* found = nullptr;
    // A later hit overwrites an earlier one, so the node visited last wins.
    visitVisible(world().root(), {}, [&](const Node& node, const DrawState& state) {
        const Kind* kind = node.tag == tag ? node.tryGet<Kind>() : nullptr;
        // The inverse transform brings the point into the node's own space, where its rectangle is
        // defined.
        if (kind && node.rect().contains(state.transform.inverse()(point))) found = &kind->node();
    });
    return found;
}

}  // namespace

Prefab MyWork::loadR(const std::string& path) {
    return world().resources.prefab(path);
}

Sprite MyWork::loadRSprite(const std::string& path) {
    return world().resources.sprite(path);
}

const std::vector<Sprite>& MyWork::loadRSprites(const std::string& path) {
    return world().resources.sheet(path);
}

void MyWork::setButtonClick(Button& button, ClickMethod method) {
    button.onClick(std::move(method));
}

void MyWork::setButtonClick(Button& button, ClickMethodInt method, int value) {
    // Goes through the string overload, so the number also ends up in the listener's name.
    setButtonClick(
        button, [method = std::move(method), value](const std::string&) { method(value); }, std::to_string(value));
}

void MyWork::setButtonClick(Button& button, ClickMethodStr method, const std::string& value) {
    // Drops a value that the name already carries: "buy:3" with the value 5 registers "buy:5".
    // Without a colon the whole name is kept.
    const std::string handler = button.name.substr(0, button.name.find(':'));
    button.onClick(handler + ":" + value, [method = std::move(method), value] { method(value); });
}

bool MyWork::isAnimatorEnd(const Animator& animator, std::string_view name) {
    return getAnimatorLoopNum(animator, name) >= 1;
}

bool MyWork::isAnimatorEndFullPath(const Animator& animator, std::string_view full_path) {
    return isAnimatorEnd(animator, stateOf(full_path));
}

bool MyWork::isAnimatorState(const Animator& animator, std::string_view full_path) {
    return isAnimatorStateFullPath(animator, stateOf(full_path));
}

bool MyWork::isAnimatorStateFullPath(const Animator& animator, std::string_view name) {
    return animator.stateName() == name;
}

int MyWork::getAnimatorLoopNum(const Animator& animator, std::string_view name) {
    // The cast drops the unfinished loop: a time of 2.7 gives 2. A first loop still running gives
    // 0, which -1 keeps apart from another state.
    return animator.stateName() == name ? static_cast<int>(animator.normalizedTime()) : -1;
}

bool MyWork::isAnime(const Node& object, std::string_view clip) {
    const auto* animator = object.tryGet<Animator>();
    return animator && animator->hasState(clip);
}

bool MyWork::japanese() {
    const std::string& language = world().device.language;
    return language == "Japanese" || language == "japanese";
}

void MyWork::changeFramerate(int x) {
    world().frameRate = x > 0 ? x : World::DEFAULT_FRAME_RATE;
}

void MyWork::browser(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        world().device.openUrl(url);
    } else {
        logLine("only an http or https address is opened");
    }
}

void MyWork::memory() {
    const Device& device = world().device;
    const std::string line = fmt::format("メモリ{}K/{}M", device.usedKilobytes(), device.memoryMegabytes);
    // The text is captured by copy, because the stored painter outlives this call.
    world().overlay.emplace_back([line](Painter& painter) {
        const Affine top_left{.origin = CANVAS_SIZE * Vec2{-0.5f, 0.5f}};
        painter.quad(top_left, {.rect = {0, -16, 100, 16}, .color = Color::grey(0, 0.6f)});
        painter.text(top_left, {.text = line, .corner = {2, -2}, .fontSize = 12});
    });
}

Vec2 MyWork::calcPos2(Vec2 from, Vec2 to, float distance) {
    const float length = (to - from).length();
    // From (0, 0) towards (3, 4), a distance of 10 gives (6, 8), so the result may lie beyond the
    // target. Equal points have no direction and would divide by zero.
    return length == 0 ? from : from + (to - from) * (distance / length);
}

Vec2 MyWork::calcPosDoDis(Vec2 from, float degrees, float distance) {
    // Converts an angle clockwise from up into one counterclockwise from the right: 0 becomes 90,
    // and 90 becomes 0.
    return from + heading(90 - degrees) * distance;
}

Node* MyWork::hitRay(Vec2 screen_point, std::string_view layer) {
    return topmost<TriggerArea>(screen_point, layer);
}

Node* MyWork::hitRayUI(Vec2 screen_point, std::string_view layer) {
    return topmost<Graphic>(screen_point, layer);
}

void MyWork::setTextHeightOnScrollRect(Text& text, Node& content, float min_height) {
    const float height = text.preferredHeight();
    // With a minimum of 400, a text 450 high makes both nodes 550 high. A text within the minimum
    // leaves them as they are, even if a longer one enlarged them before.
    if (height > min_height) content.size.y = text.node().size.y = height + 100;
}

}  // namespace quib
