/*
 * Lays out the row of party icons and, above each one, a skill window on a stalk. `partyRow`
 * spreads the places evenly, builds an icon for each, binds its button and stores it in
 * `cave.partyCtr`. The windows and the row itself start hidden.
 */
#include "foundation/ui/motion.h"
#include "minigames/cave/cave_layout.h"
#include "minigames/cave/mini_dungeon.h"
#include "minigames/frame_layout.h"

namespace quib::cave_layout {
namespace {

using minigame::MIN_FONT;

constexpr Vec2 SKILL_WINDOW{134, 118};

/// Neighbours' windows would overlap, so every other one stands on a longer stalk. `row_reach` is how far from the
/// row's middle it may go.
void skillWindow(MiniDungeonPartyIconCtr& icon, int windowID, float row_reach) {
    const Node& place = icon.node();
    // Even places get a stalk of 12, so their paper ends at 12 + 118 = 130. Odd ones start at 118
    // + 18 = 136, which clears their neighbours by 6.
    const float stalk = windowID % 2 == 1 ? SKILL_WINDOW.y + 18 : 12;
    Node& window = icon.node().addChild("skills", {0, place.size.y / 2});
    window.hide();
    // Runs 4 beyond the stalk's length, so that it reaches under the paper without a gap.
    ui::fill(window, {{0, stalk / 2 + 2}, {4, stalk + 4}}, ui::PAPER);

    // Shifts the paper left when it would pass the right end of the row. In a row 486 wide, the
    // sixth place is at 202.5, so the shift is 243 - 67 - 202.5 = -26.5; the stalk stays above its
    // icon.
    const float x = std::min(0.0f, row_reach - SKILL_WINDOW.x / 2 - place.position.x);
    Node& paper = ui::panel(window, {{x, stalk + SKILL_WINDOW.y / 2}, SKILL_WINDOW}, ui::Skin::PAPER);
    icon.text_name = ui::text(
        paper, {.at = {0, 40}, .size = {122, 20}, .font = 16, .color = ui::PURPLE, .wrap = false, .minFont = MIN_FONT});
    icon.text_window = ui::text(paper, {.at = {0, -10},
                                        .size = {122, 76},
                                        .font = 16,
                                        .color = ui::INK,
                                        .valign = VAlign::TOP,
                                        .wrap = false,
                                        .minFont = MIN_FONT});
    icon.ob_window = window;
}

MiniDungeonPartyIconCtr& partyIcon(Node& row, const ui::Box& box) {
    auto& icon = row.addChild("member", box.at, box.size).add<MiniDungeonPartyIconCtr>();
    icon.button_self = ui::panel(icon.node(), {{}, box.size}, ui::Skin::ROW).add<Button>();
    Node& slot = icon.button_self->node();

    Image& shadow = ui::picture(slot, "ui/fx/dot", {{0, -14}, {52, 18}});
    // Lets the round dot be stretched into a flat shadow of 52 by 18.
    shadow.keepAspect = false;
    shadow.color = ui::INK;
    icon.ob_kage = shadow.node();

    Image& aura = ui::picture(slot, "ui/fx/ring", {{0, 8}, {70, 70}});
    aura.color = ui::GOLD;
    ui::pulse(aura.node(), 0.12f, 0.6f);
    icon.ob_sameef = aura.node();
    icon.efSameOff();

    // The picture is 60 high and centred 30 above this node, so the feet are at its origin and the
    // squashing in `animateFigure` goes towards them.
    Node& figure = slot.addChild("figure", {0, -21});
    icon.img_chara = ui::picture(figure, "", {{0, 30}, {60, 60}});
    icon.anime_chara = animateFigure(figure);
    icon.img_element = ui::picture(slot, "", {{-26, 27}, {20, 20}});

    icon.gauge_hp = ui::gauge(slot, {{0, -28}, {box.size.x - 8, 17}});
    // The gauge's parent is kept so that hiding it also hides the HP text, which is added to it
    // below.
    icon.ob_hp = icon.gauge_hp->node().parent();
    icon.text_hp = ui::text(*icon.ob_hp, {.font = MIN_FONT, .outlined = true, .wrap = false, .minFont = MIN_FONT});
    return icon;
}

}  // namespace

void partyRow(Node& parent, const ui::Box& box, MiniDungeon& cave) {
    Node& row = parent.addChild("party", box.at);
    row.hide();
    cave.ob_partyIcon = row;

    const int places = std::ssize(cave.partyCtr);
    const float pitch = box.size.x / static_cast<float>(places);
    for (int index = 0; index < places; ++index) {
        // Centres each icon in its share of the row: with six places in 486 the pitch is 81, and
        // the centres run from -202.5 to 202.5.
        const float x = pitch * (static_cast<float>(index) + 0.5f) - box.size.x / 2;
        auto& icon = partyIcon(row, {{x, 0}, {pitch - 3, box.size.y}});
        // The handler counts members from 1, while `partyCtr` and the window's number count from
        // 0.
        icon.button_self->onClick("button_partyIcon", cave, &MiniDungeon::button_partyIcon, index + 1);
        skillWindow(icon, index, box.size.x / 2);
        cave.partyCtr[index] = icon;
    }
    cave.rect_pos_particle_brave = row.addChild("effects");
    // Raised above the icons so that effects on a member are not covered by them.
    cave.rect_pos_particle_brave->setOrder(1);
}

}  // namespace quib::cave_layout
