/*
 * Draws the props of the help pictures by adding nodes to the parent it is given. Places count
 * from the parent's centre, with y pointing up. The small props wrap a picture or a label; lineUp,
 * legend and cycle arrange such props, and the first two derive their spacing from STAGE, so they
 * expect a parent of that size. Nothing is stored here: what is drawn lives in the nodes.
 */
#include "menus/help/illustration.h"

#include "engine/animator.h"
#include "foundation/ui/motion.h"
#include "home/quests/quests_layout.h"
#include "minigames/elements.h"

namespace quib::Help {

void scenery(Node& stage, const std::string& path, float height, float brightness) {
    Image& picture = ui::picture(stage, path);
    picture.color = Color::grey(brightness);
    Node& node = picture.node();
    // The larger ratio makes the picture cover both sides, and the 1 keeps a bigger picture from
    // being shrunk. One of 400 by 400 grows by 584 / 400 = 1.46 to 584 by 584.
    node.size = node.size * std::max({STAGE.x / node.size.x, STAGE.y / node.size.y, 1.0f});
    // Shifts by a share of the surplus height. For 584 by 584 the surplus is 236, so a height of
    // 0.15 moves the picture up by 82.6 and shows its lower part.
    node.position.y = (node.size.y - STAGE.y) * (0.5f - height);
}

Node& icon(Node& parent, const std::string& path, Vec2 at, float side) {
    return ui::picture(parent, path, {at, {side, side}}).node();
}

Node& figure(Node& parent, const std::string& path, Vec2 at, float side) {
    // Moving down by half a side and putting the pivot at the foot keeps the square where icon
    // would place it, while scaling leaves the feet on the ground.
    Node& body = icon(parent, path, at - Vec2{0, side / 2}, side);
    body.pivot.y = 0;
    ui::breathe(body);
    return body;
}

Text& note(Node& parent, const Phrase& wording, Vec2 at, float font, Color color) {
    return ui::label(parent, wording, {.at = at, .font = font, .color = color, .outlined = true});
}

void arrow(Node& parent, Vec2 at, float degrees, float side) {
    Image& head = ui::picture(parent, "ui/arrow", {at, {side, side}});
    head.color = ui::GOLD;
    head.node().rotation = degrees;
}

void finger(Node& parent, Vec2 at) {
    using enum Channel;
    Node& ripple = icon(parent, "ui/fx/ring", at, 84);
    Node& hand = ui::picture(parent, "img/help/finger", {at}).node();
    // Puts the pivot near the upper left of the hand, so that this spot stays on the tapped point
    // as the hand changes size.
    hand.pivot = {0.2f, 0.9f};
    // Both nodes run in one loop. The ring starts small and opaque when the hand is at its
    // smallest, and has faded out halfway through.
    hand.add<Animator>()
        .state("tap", 0.8f)
        .loop()
        .track(hand, SCALE, {{0, 0.9f}, {0.5f, 1.1f}, {0.85f, 1.1f}, {1, 0.9f}})
        .track(hand, Y, {{0, 0}, {0.5f, -10}, {0.85f, -10}, {1, 0}})
        .track(ripple, SCALE, {{0, 0.3f}, {0.5f, 1}, {1, 1}}, Ease::LINEAR)
        .track(ripple, ALPHA, {{0, 1}, {0.5f, 0}, {1, 0}});
}

Node& dummyButton(Node& parent, const Phrase& wording, const ui::ButtonStyle& style) {
    Button& button = ui::button(parent, wording, style);
    button.removeComponent();
    return button.node();
}

void bar(Node& parent, const ui::Box& box, float filled, Color color) {
    Node& hollow = ui::panel(parent, box, ui::Skin::PLATE, ui::INK);
    const Vec2 inside = box.size - Vec2{8, 8};
    // Keeps the left end fixed. A box 500 wide has 492 inside; at 0.3 the fill is 147.6 wide and
    // centred on -172.2, so it starts at -246, the inner edge.
    ui::panel(hollow, {{inside.x * (filled - 1) / 2, 0}, {inside.x * filled, inside.y}}, ui::Skin::PLATE, color);
}

void lineUp(Node& parent, float y, float side, const std::vector<Entry>& entries) {
    const float step = (STAGE.x - 16) / static_cast<float>(entries.size());
    // Centres the row: three entries get a step of 189.3 and stand at -189.3, 0 and 189.3.
    float x = step * (1 - static_cast<float>(entries.size())) / 2;
    for (const Entry& entry : entries) {
        icon(parent, entry.picture, {x, y}, side);
        ui::label(parent, entry.wording,
                  {.at = {x, y - side / 2 - 32}, .size = {step - 4, 58}, .valign = VAlign::TOP, .outlined = true});
        x += step;
    }
}

void legend(Node& stage, int columns, const std::vector<Entry>& entries) {
    const int count = static_cast<int>(entries.size());
    // Rounds up, so 7 entries in 2 columns give 4 rows. columns must be at least 1.
    const int rows = (count + columns - 1) / columns;
    const Vec2 area = STAGE - Vec2{8, 8};
    const Vec2 cell{area.x / static_cast<float>(columns), area.y / static_cast<float>(rows)};
    const float side = std::min(cell.y - 18, 76.0f);
    for (int i = 0; const Entry& entry : entries) {
        const Vec2 place{static_cast<float>(i % columns) + 0.5f, static_cast<float>(i / columns) + 0.5f};
        // Rows count downwards but y points up, hence the flip. Of 7 entries in 2 columns, entry 3
        // has place {1.5, 1.5} and lands at {144, 42.5}.
        const Vec2 at = (place * cell - area / 2) * Vec2{1, -1};
        Node& row = ui::panel(stage, {at, cell - Vec2{6, 6}}, ui::Skin::ROW);
        icon(row, entry.picture, {(side - cell.x) / 2 + 12, 0}, side);
        ui::label(row, entry.wording,
                  {.at = {side / 2 + 4, 0}, .size = {cell.x - side - 32, cell.y - 14}, .align = Align::LEFT});
        ++i;
    }
}

void cycle(Node& stage, const std::array<Entry, 3>& entries) {
    constexpr std::array<Vec2, 3> CORNERS{{{0, 112}, {140, -70}, {-140, -70}}};
    // Arrow i leads from corner i to the next one, clockwise from the top, so the order of the
    // entries decides who beats whom.
    constexpr std::array<Vec2, 3> ARROWS{{{92, 34}, {0, -70}, {-92, 34}}};
    constexpr std::array<float, 3> DEGREES{-52, 180, 52};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        icon(stage, entries[i].picture, CORNERS[i], 104);
        note(stage, entries[i].wording, CORNERS[i] - Vec2{0, 68}, 28);
        // Shaft and head are laid out pointing right, and this node turns them together.
        Node& pointer = stage.addChild("arrow", ARROWS[i]);
        pointer.rotation = DEGREES[i];
        ui::panel(pointer, {{-14, 0}, {52, 20}}, ui::Skin::CARD, ui::GOLD);
        arrow(pointer, {18, 0}, 0, 50);
    }
}

void elementCycle(Node& stage) {
    cycle(stage, {{{elementIcon(Element::FIRE), {"火", "Fire"}},
                   {elementIcon(Element::GROUND), {"地", "Ground"}},
                   {elementIcon(Element::WATER), {"水", "Water"}}}});
    note(stage, "x2", {0, -20}, 40, ui::GOLD);
    icon(stage, elementIcon(Element::LIGHT), {-230, 120}, 68);
    note(stage, {"光", "Light"}, {-230, 68});
    icon(stage, elementIcon(Element::DARK), {230, 120}, 68);
    note(stage, {"闇", "Dark"}, {230, 68});
}

void questCard(Node& parent, int quest_id, Vec2 at, float scale) {
    GameData& gd = GameData::find();
    // Takes the card face from the quests layout, so the help follows its looks.
    QuestFace& face = addQuestFace(parent.addChild("card", at));
    face.makeWindow(Quest(gd, quest_id), gd.lib_q);
    face.node().setScale(scale);
}

}  // namespace quib::Help
