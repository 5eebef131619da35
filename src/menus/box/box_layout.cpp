/*
 * Lays out the hero box: a page with a scrolling row, the head count and a close button, and over
 * it a layer for the parameter window with its two hero buttons. The row starts without slots, as
 * BoxCtr::init makes them from the prefab handed over here. Every slot carries an empty and a
 * filled look, and SetCtr::init swaps them when a hero moves in.
 */
#include "menus/box/box_layout.h"

#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "menus/box/box_ctr.h"
#include "menus/page_layout.h"

namespace quib {
namespace {

using namespace menu_page;
using BraveBox::BoxCtr;
using BraveBox::SetCtr;

// On a pitch of 260, a width of 252 leaves a gap of 8 between neighbours.
constexpr Vec2 SLOT_SIZE{252, 548};
constexpr float ROW_MARGIN = 8;
constexpr Vec2 ALCOVE{0, 68};
constexpr Vec2 FEET{0, -84};

void addFilledLook(Node& root, SetCtr& slot) {
    Node& card = ui::panel(root, {{}, SLOT_SIZE}, ui::Skin::ROW);
    slot.ob_normal = card;
    slot.button_select = card.add<Button>();
    slot.button_select->name = "button_set";
    ui::picture(card, "img/menus/alcove", {ALCOVE});

    // Glow, frame and ribbon share this node, so SetCtr::init can switch them together for the
    // active hero.
    Node& active = card.addChild("active");
    slot.ob_active = active;
    ui::pulse(glow(active, {0, 50}, 300, ui::GOLD.withAlpha(0.6f)), 0.08f, 2);
    ui::panel(active, {{}, SLOT_SIZE}, ui::Skin::FRAME, ui::GOLD);
    Node& ribbon = ui::panel(active, {{24, 238}, {168, 46}}, ui::Skin::CARD, ui::RED);
    ui::label(ribbon, {"冒険中", "Active"}, {.at = {0, 2}, .size = {140, 32}, .font = 26, .outlined = true});

    slot.img_chara = figure(card, "", FEET, {});
    Node& plate = ui::panel(card, {{0, -164}, {228, 60}}, ui::Skin::PAPER);
    slot.text_name = ui::text(plate, {.at = {0, 2}, .size = {208, 40}, .font = 30, .color = ui::INK, .wrap = false});
    Node& well = ui::panel(card, {{0, -227}, {228, 58}}, ui::Skin::WELL);
    slot.text_lv = ui::text(well, {.size = {204, 42}, .font = 36, .color = ui::GOLD, .wrap = false});
    // The empty look, which stays visible, is what a slot shows until SetCtr::init runs.
    card.hide();
}

void addEmptyLook(Node& root, SetCtr& slot) {
    Node& hollow = ui::panel(root, {{}, SLOT_SIZE}, ui::Skin::WELL);
    slot.ob_none = hollow;
    ui::picture(hollow, "img/menus/alcove", {ALCOVE}).color = Color::grey(0.7f, 0.4f);
    ui::label(hollow, {"空き", "Empty"},
              {.at = {0, -196}, .size = {200, 40}, .font = 30, .color = ui::QUIET.withAlpha(0.6f)});
}

void buildSlot(Node& root) {
    // The middle of the first place, at 8 + 130 = 138. BoxCtr::init adds 260 for each further
    // place, so the third slot lies at 658.
    root.position = {ROW_MARGIN + BoxCtr::SLOT_PITCH / 2, 8};
    auto& slot = root.add<SetCtr>();
    addEmptyLook(root, slot);
    addFilledLook(root, slot);
    // Belongs to the root and not to either look, so the number remains when the looks are
    // swapped. Being added last, it lies over both.
    Node& tag = ui::panel(root, {{-90, 238}, {52, 46}}, ui::Skin::WELL);
    slot.number = ui::text(tag, {.size = {40, 30}, .color = ui::QUIET, .wrap = false});
}

}  // namespace

void buildBraveBox(Node& root) {
    auto& box = root.add<BoxCtr>();
    Node& page = ui::modalWindow(root, {"勇者BOX", "Brave box"});
    ui::label(page, {"勇者をタップして、確認・交代・削除。", "Tap a brave to view, exchange or delete."},
              {.at = {0, 264}, .size = {WIDTH, 36}, .color = ui::QUIET});

    box.set_base = buildSlot;
    box.row = ui::scrollView(page, {{0, -54}, {CANVAS_SIZE.x, 576}}, ScrollView::Axis::HORIZONTAL);
    // Room for every place, filled or not, with a margin at both ends: ten places would take 2616.
    box.row->length = BoxCtr::SLOT_PITCH * GameData::BRAVE_BOX_MAX + 2 * ROW_MARGIN;

    footButton(page, {"とじる", "Close"}, -1).onClick("button_end", box, &BoxCtr::button_end);
    Node& count = ui::panel(page, {{104, ui::FOOT_Y}, {404, 76}}, ui::Skin::WELL);
    ui::picture(count, "img/home/menu_box", {{-156, 2}, {64, 64}});
    ui::label(count, {"勇者の数", "Braves"}, lineFrom({-112, 0}, 150, 24, ui::QUIET));
    box.headCount = ui::text(count, {.at = {110, 0}, .size = {140, 46}, .font = 38, .align = Align::RIGHT});

    // The two buttons fill the parameter window's foot row.
    box.layer_parawindow = root.addChild("parameters");
    // Both buttons follow the layer, so they lie over the window that opens in it. They hang on
    // the root, outside the page, and BoxCtr::start hides them until a hero who is not active is
    // tapped.
    box.button_del = footButton(root, {"削除", "Delete"}, -1, ui::Tone::MAIN)
                         .onClick("button_bravedel", box, &BoxCtr::button_bravedel)
                         .node();
    box.button_change = footButton(root, {"交代", "Exchange"}, 0, ui::Tone::MAGIC)
                            .onClick("button_bravechange", box, &BoxCtr::button_bravechange)
                            .node();
}

}  // namespace quib
