/*
 * Builds the main menu, closed at first, and the ticker along the bottom of the page. The menu is
 * a dimmed area over the canvas with a panel of nine tiles on it: eight come from a table and lead
 * to `MenuBarCtr` handlers, the ninth goes back. Each of the eight carries a `MenuIconCtr` that
 * switches its parts on and off. The ticker's strip gets a low and a high layer to work with.
 */
#include "home/menu_layout.h"

#include "foundation/ui/kit.h"
#include "foundation/ui/motion.h"
#include "home/bottom_bar.h"
#include "home/home_layout.h"

namespace quib {
namespace {

using Type = MenuIconCtr::Type;

constexpr int COLUMNS = 3;
constexpr Vec2 TILE{172, 172};
constexpr Vec2 TILE_STEP{184, 186};

// One tile of the menu. The order in the table decides the place in the grid.
struct Entry {
    Type type;
    const char* picture;
    Phrase title;
    ui::Tone tone;
    const char* handlerName;
    void (MenuBarCtr::*handler)();
};

Button& addTile(Node& panel, int place, ui::Tone tone) {
    // Places count from the upper left, row by row: 0 is {-1, 1}, 5 is {1, 0} and 8 is {1, -1}.
    // The steps then leave gaps of 12 across and 14 down.
    const Vec2 cell{static_cast<float>(place % COLUMNS - 1), static_cast<float>(1 - place / COLUMNS)};
    return ui::button(panel, {}, {.at = cell * TILE_STEP + Vec2{0, -14}, .size = TILE, .tone = tone});
}

Node& addTitle(Node& tile, const Phrase& title) {
    return ui::label(tile, title, {.at = {0, -48}, .size = {156, 32}, .font = 26, .outlined = true, .wrap = false})
        .node();
}

void addEntry(MenuBarCtr& menu, Node& panel, const Entry& entry) {
    // The number of icons so far is this tile's place, so it must be read before the new icon
    // joins the list.
    Node& tile = addTile(panel, static_cast<int>(menu.icons.size()), entry.tone)
                     .onClick(entry.handlerName, menu, entry.handler)
                     .node();
    // `MenuIconCtr::start` uses the nodes assigned below, so all of them must be set before it
    // runs.
    auto& icon = tile.add<MenuIconCtr>(entry.type);
    menu.icons.emplace_back(icon);

    const std::string picture = std::string("img/home/menu_") + entry.picture;
    const ui::Box place{{0, 22}, {104, 104}};
    ui::picture(tile, picture, place);
    icon.ob_title = addTitle(tile, entry.title);

    // How far the player has come in a mini-game. Other tiles have this plate as well, but
    // `setUnlock` keeps it hidden.
    icon.ob_f = ui::panel(tile, {{46, -14}, {68, 30}}, ui::Skin::PLATE, ui::INK);
    icon.text_f = ui::text(*icon.ob_f, {.size = {62, 28}, .font = 22, .color = ui::GOLD, .wrap = false});

    // A locked feature shows only its shadow.
    icon.ob_lock = ui::panel(tile, {{}, TILE}, ui::Skin::ROW);
    // The same picture in the same place, tinted black and mostly transparent, makes the shadow.
    ui::picture(*icon.ob_lock, picture, place).color = Color::grey(0, 0.3f);
    ui::picture(*icon.ob_lock, "img/home/lock", {{0, -40}, {60, 60}});

    // Added after the lock, to lie on top of the tile.
    icon.ob_new = addNewMark(tile, {-46, 76});
}

}  // namespace

MenuBarCtr& addMenu(Node& canvas) {
    Node& root = canvas.addChild("Menu");
    auto& menu = root.add<MenuBarCtr>();
    // Lies under the panel and covers the canvas, so that a tap beside the panel closes the menu.
    Button& outside = ui::tapArea(root, {{}, CANVAS_SIZE}).onClick("tapEnd", menu, &MenuBarCtr::tapEnd);
    // Without a face, the dimmed area doesn't react visibly to being pressed.
    outside.face = nullptr;
    outside.node().add<Fill>(ui::INK.withAlpha(ui::DIM));

    Node& panel = ui::panel(root, {{0, -108}, {600, 632}});
    menu.ob_menu = panel;
    Node& plaque = ui::panel(panel, {{0, 312}, {260, 72}});
    ui::label(plaque, {"メニュー", "Menu"}, {.size = {220, 48}, .font = 34, .color = ui::GOLD, .outlined = true});

    using enum ui::Tone;
    const Entry entries[]{
        {Type::TOWER, "tower", {"戦士の塔", "Tower"}, MAIN, "buttonTower", &MenuBarCtr::buttonTower},
        {Type::CAVE, "cave", {"猛者の洞窟", "Cave"}, MAIN, "buttonCave", &MenuBarCtr::buttonCave},
        {Type::PUB, "pub", {"知識の酒場", "Pub"}, MAIN, "buttonPub", &MenuBarCtr::buttonPub},
        {Type::SHOP, "shop", {"お店", "Shop"}, USUAL, "buttonShop", &MenuBarCtr::buttonShop},
        {Type::RANKING, "ranking", {"ランキング", "Ranking"}, USUAL, "buttonRanking", &MenuBarCtr::buttonRanking},
        {Type::NEW, "new", {"新勇者", "New Brave"}, MAGIC, "buttonNewBrave", &MenuBarCtr::buttonNewBrave},
        {Type::CONFIG, "config", {"設定", "Settings"}, USUAL, "buttonConfig", &MenuBarCtr::buttonConfig},
        {Type::BOX, "box", {"歴代勇者", "Brave Box"}, MAGIC, "buttonBraveBox", &MenuBarCtr::buttonBraveBox},
    };
    for (const Entry& entry : entries) addEntry(menu, panel, entry);

    // Takes place 8, at the lower right. It isn't among the icons, so it has no lock and is never
    // refreshed.
    Node& back = addTile(panel, std::ssize(entries), GOLD).onClick("tapEnd", menu, &MenuBarCtr::tapEnd).node();
    ui::picture(back, "ui/arrow", {{0, 22}, {84, 84}}).node().rotation = 180;
    addTitle(back, {"もどる", "Back"});

    // `MenuBarCtr::on` shows it again.
    root.hide();
    return menu;
}

void addBottomBar(Node& canvas) {
    constexpr Vec2 SIZE{CANVAS_SIZE.x, 40};
    Node& low = canvas.addChild("BottomBarLow");
    Node& high = canvas.addChild("BottomBarHigh");
    // Keeps this layer above its siblings, the menu included, although the menu is added later.
    high.setOrder(1);

    Node& strip = ui::fill(low, {{0, ui::PAGE_BOTTOM + SIZE.y / 2}, SIZE}, ui::INK);
    strip.name = "BottomBar";
    auto& ticker = strip.add<BottomBar::Ctr>();
    ticker.lowLayer = low;
    ticker.highLayer = high;
    ticker.ef_icon = ui::picture(strip, "img/home/notice", {{-282, 0}, {34, 34}}).node().add<GOEffectBigSmall>();
    ticker.ef_icon->range = 0.12f;
    ticker.ef_icon->speed = 0.6f;

    // At this size the longest text that does not scroll just fits.
    Node& window = strip.addChild("window", {}, {576, SIZE.y});
    // Puts the left edge at -256, just right of the icon, and the right edge at 320.
    window.pivot.x = 256.0f / 576;
    window.clips = true;
    ticker.text_text = ui::text(window, {.size = SIZE, .font = 18, .align = Align::LEFT, .wrap = false});
    // With the pivot at the left, x is where the text begins, however long it is.
    ticker.text_text->node().pivot.x = 0;
}

}  // namespace quib
