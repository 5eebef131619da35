/*
 * Reads the screen from the node tree instead of from pixels. Look collects texts by walking the
 * visible nodes and buttons from a TargetMap, and findButton does the second half for one name.
 * Both rely on reach, so a button counts only when a tap at the returned point would land on it.
 * The points suit a default viewport, which is what Driver::tap expects.
 */
#include "support/look.h"

#include <ranges>

#include "engine/text.h"
#include "engine/visit.h"
#include "engine/world.h"

namespace quib {
namespace {

/// A whole-numbered point where a tap lands on the area's target: its centre, or else some uncovered spot.
std::optional<Vec2> reach(const TargetMap& map, const TargetMap::Area& area) {
    if (area.target->name.empty() || !area.target->interactable) return std::nullopt;
    constexpr float SPOTS[]{0.5f, 0.3f, 0.7f, 0.12f, 0.88f, 0.03f, 0.97f};
    // Tries up to 49 spots, the centre first. For an area at (100, 200) of size 80 x 40 that is
    // (140, 220), then (124, 220).
    for (const float up : SPOTS) {
        for (const float across : SPOTS) {
            const Vec2 exact = area.bounds.low() + area.bounds.size() * Vec2{across, up};
            const Vec2 point{std::round(exact.x), std::round(exact.y)};
            // The rounded point is the one tested, as it is the one handed out. A spot covered by
            // another target fails here.
            if (map.at(point) == area.target) return Viewport{}.toPixels()(point);
        }
    }
    return std::nullopt;
}

}  // namespace

Look::Look(World& world) : missing(world.resources.missing().begin(), world.resources.missing().end()) {
    visitVisible(world.root(), {}, [&](const Node& node, const DrawState& state) {
        auto* text = node.tryGet<Text>();
        if (!text || !text->enabled || text->color.a <= 0 || text->text().empty()) return;
        // A node with no size of its own gets a box from twice the text's size, which covers the
        // text on whichever side of the origin it lies.
        const Rect box = node.size.x > 0 && node.size.y > 0 ? node.rect() : Rect::around({}, text->layout().size * 2);
        if (!state.transform.bounds(box).overlaps(state.clip)) return;
        texts.push_back(text->text());
        if (!text->layout().fits) overflow.push_back(text->text());
    });

    const TargetMap map(world.root());
    for (const auto& area : map.areas()) {
        if (const auto point = reach(map, area)) buttons.push_back({area.target->name, *point});
    }
}

bool Look::shows(std::string_view fragment) const {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(fragment) != text.npos; });
}

bool Look::offers(std::string_view button) const {
    return std::ranges::find(buttons, button, &Target::name) != buttons.end();
}

std::optional<Vec2> findButton(World& world, std::string_view name) {
    const TargetMap map(world.root());
    // Goes from the top down. If the topmost button of that name is covered, one beneath it may
    // still be found.
    for (const auto& area : map.areas() | std::views::reverse) {
        if (area.target->name != name) continue;
        if (const auto point = reach(map, area)) return point;
    }
    return std::nullopt;
}

}  // namespace quib
