/*
 * Builds the node trees of the help index and of the page windows, and registers both as prefabs.
 * The builders wire things up: they create nodes, hand references to Help, HelpList and
 * HelpListLine, and connect the buttons to their methods. The index is built without lines; it
 * gets buildLine as a prefab, which HelpList instantiates for its rows. A page window is built
 * with its whole set of pages at once, and Help then shows them one at a time.
 */
#include "menus/help/help_layout.h"

#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "menus/help/help.h"
#include "menus/help/help_list.h"
#include "menus/help/illustration.h"
#include "menus/help/page_sets.h"

namespace quib::Help {
namespace {

constexpr float BUTTON_ROW = -422;
/// The index is enlarged, so that a line is tall enough for a thumb.
constexpr float LIST_SCALE = 1.5f;

/// A child that counts in canvas units, even inside an enlarged screen such as a mini-game.
Node& unscaled(Node& root) {
    Node& canvas = root.addChild("canvas");
    // Divides out the scale of root and of its ancestors, so that they cancel on the way down.
    // With a root at 1.5 under a parent at 2, a canvas that starts at 1 ends at 1 / 1.5 / 2 = 1/3.
    // Reading scale.x alone presumes uniform scaling.
    for (const Node* above = &root; above; above = above->parent()) canvas.scale = canvas.scale / above->scale.x;
    return canvas;
}

Node& addPage(Node& window, const Page& content) {
    Node& page = window.addChild("help page");
    // The panel is 24 units larger than the stage, which leaves a rim of 12 on each side.
    Node& stage = ui::panel(page, {{0, 104}, STAGE + Vec2{24, 24}}).addChild("stage", {}, STAGE);
    stage.clips = true;
    content.illustrate(stage);

    Node& paper = ui::panel(page, {{0, -238}, {608, 252}}, ui::Skin::PAPER);
    ui::label(paper, content.text,
              {.at = {0, -14}, .size = {560, 196}, .font = 27, .color = ui::INK, .align = Align::LEFT})
        .format.lineSpacing = 1.36f;
    Node& ribbon = ui::panel(page, {{0, -108}, {500, 62}}, ui::Skin::CARD, ui::PURPLE);
    ui::label(ribbon, content.heading, {.size = {468, 48}, .font = 32, .outlined = true, .wrap = false});
    return page;
}

void buildPageSet(Node& root, const Pages& pages) {
    auto& help = root.add<Help>();
    Node& window = ui::modalWindow(unscaled(root), {});
    // The window is given an empty title, and this text takes the title's place so that Help::init
    // can fill it at run time.
    help.text_title = ui::text(
        window, {.at = window.child("title").position, .size = {440, 56}, .font = 38, .outlined = true, .wrap = false});
    for (const Page& page : pages) help.obs_page.push_back(addPage(window, page));

    ui::button(window, {"とじる", "Close"}, {.at = {-214, BUTTON_ROW}, .size = {180, 88}, .font = 32})
        .onClick("button_end", help, &Help::button_end);
    help.ob_back = ui::arrowButton(window, 180, {{-48, BUTTON_ROW}, {108, 88}})
                       .onClick("button_back", help, &Help::button_back)
                       .node();
    help.text_page = ui::text(window, {.at = {64, BUTTON_ROW}, .size = {100, 44}, .font = 34, .outlined = true});
    help.ob_next = ui::arrowButton(window, 0, {{214, BUTTON_ROW}, {180, 88}}, ui::Tone::MAIN)
                       .onClick("button_next", help, &Help::button_next)
                       .node();
}

void buildLine(Node& root) {
    // The place of row 0, from which makeListLine subtracts whole steps: -55 / 2 - 4 = -31.5, so
    // row 2 lands at -141.5.
    root.position.y = -HelpList::LINE_STEP / 2 - 4;
    root.size = {400, HelpList::LINE_STEP};
    auto& line = root.add<HelpListLine>();
    line.button = root.add<Button>();

    Node& row = ui::panel(root, {{}, {584, 76}}, ui::Skin::ROW);
    // Undoes the scale of the list, so the sizes in the row are window units. A step of 55 is 82.5
    // there, which leaves 6.5 between rows 76 high.
    row.setScale(1 / LIST_SCALE);
    line.img_icon = ui::picture(row, "", {{-244, 0}, {60, 60}});
    line.text_title =
        ui::text(row, {.at = {20, 0}, .size = {430, 56}, .font = 30, .align = Align::LEFT, .wrap = false});
    ui::picture(row, "ui/arrow", {{258, 0}, {34, 34}}).color = ui::GOLD;
}

void buildIndex(Node& root) {
    auto& index = root.add<HelpList>();
    Node& window = ui::modalWindow(root, {"ヘルプ", "Help"});
    index.ob_body = window;
    index.lineBase = buildLine;

    Node& list = window.addChild("list", {0, -26});
    list.setScale(LIST_SCALE);
    index.rect_listBase = ui::scrollView(list, {{}, Vec2{624, 636} / LIST_SCALE});
    ui::button(window, {"とじる", "Close"}, {.at = {0, ui::FOOT_Y}, .size = {260, ui::FOOT_HEIGHT}})
        .onClick("button_end", index, &HelpList::button_end);
}

}  // namespace

void addTemplates(Resources& resources) {
    resources.addPrefab("Prefabs/Help", buildIndex);
    for (const PageSet& set : pageSets()) {
        // Captures the function and not its result, so the pages are made when a window is
        // instantiated, not at registration.
        resources.addPrefab("Prefabs/Help/Help" + std::to_string(set.id),
                            [pages = set.pages](Node& root) { buildPageSet(root, pages()); });
    }
}

}  // namespace quib::Help
