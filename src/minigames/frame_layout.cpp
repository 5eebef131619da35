/*
 * Builds the pieces that the mini-games' screens have in common, from the page measures in the
 * header. `topBar` makes one strip for all of them, hands its parts to the `MiniBattleTopBar` and
 * leaves it hidden, so each game shows what it needs.
 */
#include "minigames/frame_layout.h"

#include "foundation/ui/motion.h"

namespace quib::minigame {
namespace {

constexpr float BAR_HEIGHT = 49;

/// A small icon and a number, in a hollow.
Text& counter(Node& parent, float x, const std::string& icon) {
    // Boxes are placed by their centres: in a hollow from -44 to 44 the icon covers -40 to -12 and
    // the number -10 to 36, so they never touch.
    Node& hollow = ui::panel(parent, {{x, 0}, {88, 34}}, ui::Skin::PLATE, ui::INK);
    ui::picture(hollow, icon, {{-26, 0}, {28, 28}});
    return ui::text(hollow, {.at = {13, 0}, .size = {46, 30}, .font = 22, .align = Align::RIGHT, .wrap = false});
}

}  // namespace

void backdrop(Node& root) {
    ui::fadeIn(root, 0.3f);
    ui::blocker(root);
    ui::fill(root, {{}, {PAGE.size.x, 740}}, ui::INK);
}

Node& arrivalPicture(Node& parent, const std::string& path) {
    Image& picture = ui::picture(parent, path, PAGE);
    picture.keepAspect = false;
    return picture.node();
}

MiniBattleTopBar& topBar(Node& parent) {
    // The centre is at 244 + 24.5 = 268.5, so the strip rests on `HEADER_BOTTOM` and reaches 293,
    // about the top of `PAGE`.
    Node& strip = ui::fill(parent, {{0, HEADER_BOTTOM + BAR_HEIGHT / 2}, {PAGE.size.x, BAR_HEIGHT}}, ui::PANEL);
    strip.name = "topbar";
    strip.hide();
    ui::fill(strip, {{0, 1.5f - BAR_HEIGHT / 2}, {PAGE.size.x, 3}}, ui::GOLD);
    Node& row = strip.addChild("row", {0, 1});

    auto& bar = strip.add<MiniBattleTopBar>();
    bar.text_f = ui::text(row, {.at = {-168, 0},
                                .size = {132, 40},
                                .font = 30,
                                .color = ui::GOLD,
                                .align = Align::LEFT,
                                .outlined = true,
                                .wrap = false});

    bar.ob_boss = ui::panel(row, {{-20, 0}, {144, 34}}, ui::Skin::PLATE);
    bar.img_boss = bar.ob_boss->get<Image>();
    bar.ef_boss = bar.ob_boss->add<UIImageEffectBlinkColor>();
    bar.ef_boss->rgba = {255, 201, 74, 255};
    bar.ef_boss->enabled = false;
    bar.text_boss = ui::text(*bar.ob_boss, {.size = {136, 30}, .font = 22, .outlined = true, .wrap = false});

    // This plate covers 114 to 238, the same stretch as the two counters below, so only one of the
    // two groups can be shown at a time.
    bar.ob_towerCounts = ui::panel(row, {{176, 0}, {124, 34}}, ui::Skin::PLATE, ui::INK);
    bar.text_turn = ui::text(*bar.ob_towerCounts, {.size = {112, 30}, .font = 22, .wrap = false});

    bar.ob_pubCounts = row.addChild("counts");
    bar.text_tip = counter(*bar.ob_pubCounts, 102, "img/MiniBattle/header_tip");
    bar.text_card = counter(*bar.ob_pubCounts, 195, "img/MiniBattle/header_cards");
    return bar;
}

TextWindowCtr& messageWindow(Node& parent) {
    return ui::messageWindow(parent, {0, -317}, 484);
}

}  // namespace quib::minigame
