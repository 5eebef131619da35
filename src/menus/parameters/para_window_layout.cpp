/*
 * Builds the window about a hero: a frame with a close button, a next button, a page counter and
 * five pages laid over each other. `addPage` makes an empty sheet and its mark, and one function
 * per subject fills the sheet and attaches the component that later writes its texts. Sheets and
 * marks are kept in the same order, which `ParaWindow::changePage` relies on. Lists are one text
 * over separate slabs, so line pitch and slab pitch must stay equal.
 */
#include "menus/parameters/para_window_layout.h"

#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "menus/page_layout.h"
#include "menus/parameters/pages.h"
#include "menus/parameters/para_window.h"
#include "menus/shop/wares.h"

namespace quib {
namespace {

using namespace menu_page;
using Window = ParaWindow::ParaWindow;

constexpr float HEADER_Y = (ui::PAGE_TOP + ui::HEADER_BOTTOM) / 2;

/// A text whose lines lie `pitch` apart, one on each of a column of slabs. `first` is where its first line starts.
Text& addListText(Node& parent, Vec2 first, float width, float font, float pitch) {
    // The pivot set below is the top left corner, so the text hangs down from `at`. Half a font
    // height is added to bring the middle of the first line to `first.y`: with font 30 the text
    // hangs from 15 above it. The smallest font equals the font, so that the lines cannot shrink
    // away from their slabs.
    Text& list = ui::text(parent, {.at = first + Vec2{0, font / 2},
                                   .size = {width, 0},
                                   .font = font,
                                   .align = Align::LEFT,
                                   .valign = VAlign::TOP,
                                   .wrap = false,
                                   .minFont = font});
    list.node().pivot = {0, 1};
    // The spacing is a multiple of the font: a pitch of 54 with font 30 gives 1.8, and 84 with 28
    // gives 3.
    list.format.lineSpacing = pitch / font;
    return list;
}

Node& addPage(Node& frame, Window& window, const Phrase& title, const char* icon) {
    // Read before the page is added, so the first page gets place 0. The marks stand at x = -272,
    // -208, -144, -80 and -16.
    const float place = static_cast<float>(window.ob_pages.size());
    window.pageMarks.emplace_back(ui::picture(frame, icon, {{-272 + 64 * place, ui::FOOT_Y}, {52, 52}}).node());
    Node& page = frame.addChild("sheet", {}, BODY.size);
    window.ob_pages.emplace_back(page);
    // The size is 1 only for the first page. The others stay hidden, and so do not fill themselves
    // until they are turned to.
    page.setActive(window.ob_pages.size() == 1);
    ui::fadeIn(page);
    ui::label(page, title, {.at = {0, HEADER_Y + 3}, .size = {400, 56}, .font = 38, .outlined = true, .wrap = false});
    return page;
}

void addParameters(Node& page, ParaWindow::PagePara& para) {
    constexpr float PITCH = 54;
    Node& stage = ui::picture(page, "img/menus/stage", {{-184, 63}}).node();
    // The path is empty because `PagePara::up` sets the sprite of the shown hero.
    para.portrait = figure(stage, "", {0, -112}, {221, 255});

    // Starting two steps above 63 puts the five slabs at 171, 117, 63, 9 and -45, centred on the
    // height of the stage beside them.
    const Vec2 first{128, 63 + 2 * PITCH};
    Vec2 at = first;
    for (const char* icon : {"img/home/level", "img/home/heart", "img/Battle/icons/12_sword",
                             "img/Battle/icons/02_guard", "img/Battle/icons/21_boots"}) {
        ui::picture(ui::panel(page, {at, {360, PITCH}}, ui::Skin::ROW), icon, {{-148, 2}, {40, 40}});
        at.y -= PITCH;
    }
    para.text_para = addListText(page, first + Vec2{-116, 2}, 290, 30, PITCH);
}

/// The panel beside the abilities: a picture over a short text.
Text& addNote(Node& page, const char* picture) {
    // Both notes are built on this same spot, as `PagePara::up` shows one at a time.
    Node& panel = ui::panel(page, {{177, -213}, {262, 266}});
    glow(panel, {0, 36}, 200, ui::PURPLE);
    ui::picture(panel, picture, {{0, 40}, {120, 120}});
    return ui::text(panel, {.at = {0, -70}, .size = {224, 76}, .font = 26, .color = ui::SP});
}

void addHeroPage(Node& page) {
    auto& para = page.add<ParaWindow::PagePara>();
    TextInput& name = ui::textField(page, {{0, 248}, {WIDTH, 84}}, {"タップして名前を入力", "Tap to enter a name"});
    // The same cut that `start` applies to the stored name. If the two differed, an untouched long
    // name would count as changed.
    name.filter = Window::fitName;
    // Submitting just leaves the field; the name is stored when the window closes. The reference
    // is good as long as the field that holds this function.
    name.submitted = [&name] { name.blur(); };
    ui::picture(name.node(), "img/menus/pencil", {{264, 2}, {52, 52}});
    para.input_name = name;
    addParameters(page, para);

    Node& abilities = ui::panel(page, {{-134, -213}, {348, 266}});
    ui::picture(abilities, "ui/fx/star", {{0, -16}, {190, 190}}).color = ui::PURPLE.withAlpha(0.25f);
    ui::label(abilities, {"発動中の能力", "Abilities"},
              {.at = {0, 102}, .size = {300, 28}, .color = ui::GOLD, .wrap = false});
    para.text_ability = ui::text(abilities, {.at = {0, -16}, .size = {300, 198}, .font = 32, .wrap = false});
    para.text_ability->format.lineSpacing = 1.15f;

    para.text_mao = addNote(page, "img/home/castle");
    // `addNote` returns the text, but the whole panel has to be switched, so it is reached as the
    // text's parent.
    para.roadNote = para.text_mao->node().parent();
    para.typeName = addNote(page, "img/home/menu_box");
    para.boxNote = para.typeName->node().parent();
}

void addItemRow(ScrollView& list, int item_id, float pitch) {
    const ItemDataLib& items = GameData::find().lib_item;
    // `list.length` is the height used so far, and y runs downwards from 0. With a pitch of 84 the
    // first slab is centred at -42 and the second at -126. The length may grow only after the slab
    // is placed.
    Node& row = ui::panel(list.content(), {{-4, -list.length - pitch / 2}, {WIDTH - 8, pitch - 2}}, ui::Skin::ROW);
    list.length += pitch;
    const auto& icons = MyWork::loadRSprites("img/Battle/icons");
    // Icon numbers count from 1 and the sprites from 0. A number outside the sheet makes `at`
    // throw.
    ui::picture(row, "", {{-260, 2}, {60, 60}}).sprite = icons.at(items.get(item_id, ItemDataLib::Para::ICONID) - 1);
    ui::label(row, items.description(item_id), lineFrom({-218, -15}, 510, 20, ui::QUIET));
}

void addItemsPage(Node& page) {
    constexpr float PITCH = 84;
    auto& items = page.add<ParaWindow::PageItems>();
    ui::panel(page, {BODY.at, BODY.size + Vec2{12, 4}}, ui::Skin::WELL);
    ScrollView& list = ui::scrollView(page, {BODY.at, BODY.size - Vec2{0, 8}});
    // `PageItems::up` calls this once for each line it writes. The list is held by reference, and
    // it lives on the same page as the component.
    items.addRow = [&list](int item_id) { addItemRow(list, item_id, PITCH); };
    // The first line is centred at -25, which is 17 above the middle of the first slab. That
    // leaves room for the description at 15 below it.
    items.text_text = addListText(list.content(), {-222, 17 - PITCH / 2}, 510, 28, PITCH);
    // The slabs join the list later than the text, so without a higher order they would cover the
    // names.
    items.text_text->node().setOrder(1);

    Node& note = page.addChild("empty", BODY.at);
    items.emptyNote = note;
    glow(note, {0, 70}, 300, ui::PURPLE);
    ui::bob(ui::picture(note, "img/home/item", {{0, 70}, {128, 128}}).node());
    ui::label(note, {"まだ何も持っていません。\nクエストで集めよう！", "Nothing in the bag yet.\nQuests will fill it!"},
              {.at = {0, -70}, .size = {540, 90}, .font = 28, .color = ui::QUIET});
}

void addOrb(Node& page, Orb orb, const ui::Box& box) {
    Node& row = ui::panel(page, box, ui::Skin::ROW);
    auto& line = row.add<PageOrb>(orb);
    const Sprite picture = Shop::Wares::pictureOf(line.OrbIndex);
    // The distance of title and tray from the middle follows the row's height: a row of 206 on the
    // page of three orbs gives 55.5, and one of 153 on the page of four gives 42.25.
    const float spread = box.size.y / 4 + 4;
    glow(row, {-230, 2}, 170, ui::WHITE.withAlpha(0.35f));
    Image& big = ui::picture(row, "", {{-230, 2}, {116, 116}});
    big.sprite = picture;
    ui::bob(big.node(), 3, 2.4f);

    line.text_title = ui::text(row, lineFrom({-152, spread + 3}, 330, 32, ui::GOLD));
    line.text_num =
        ui::text(row, {.at = {232, spread + 3}, .size = {108, 42}, .font = 36, .align = Align::RIGHT, .wrap = false});
    line.text_des = ui::text(row, lineFrom({-152, 5}, 440, 26));
    Node& tray = ui::panel(row, {{66, 2 - spread}, {444, 46}}, ui::Skin::WELL);
    for (int i = 0; i < ORB_MAX; ++i) {
        // Sockets stand 43 apart around the middle of the tray. Four of them would lie at -64.5,
        // -21.5, 21.5 and 64.5. The divisor is a float, since whole-number division would shift an
        // even count off centre.
        const ui::Box socket{{43 * (static_cast<float>(i) - (ORB_MAX - 1) / 2.0f), 0}, {36, 36}};
        // The shadow comes first so that the pip covers it. It is not put in `pips`, so it stays
        // as a dark shape when `PageOrb::up` hides the pip above it.
        Image& shadow = ui::picture(tray, "", socket);
        Image& pip = ui::picture(tray, "", socket);
        shadow.sprite = pip.sprite = picture;
        shadow.color = Color::grey(0, 0.4f);
        line.pips.emplace_back(pip.node());
    }
}

void addOrbsPage(Node& page, std::initializer_list<Orb> orbs) {
    const int rows = static_cast<int>(orbs.size());
    const Vec2 size{WIDTH, BODY.size.y / static_cast<float>(rows) - 6};
    int row = 0;
    for (const Orb orb : orbs) addOrb(page, orb, {{0, rowY(row++, rows)}, size});
}

void addRewardsPage(Node& page) {
    // The first row explains the others.
    constexpr int ROWS = GameData::RANKING_MERITS + 1;
    // The slabs are 4 lower than this pitch, which leaves gaps, but the text must use the full
    // pitch to keep step with them.
    constexpr float PITCH = BODY.size.y / ROWS;
    ui::label(page,
              {"ランキングの参加者が増えるほど、\nみんなにごほうびが届きます。",
               "The more people join the ranking,\nthe more rewards everyone gets."},
              {.at = {0, rowY(0, ROWS)}, .size = {WIDTH, 70}, .color = ui::QUIET});
    for (int i = 0; i < GameData::RANKING_MERITS; ++i) {
        // `setText` asks the same question for the same index, so a slab's tick or lock agrees
        // with the line on it.
        const bool earned = GameData::find().isRankingMerit(static_cast<GameData::RankingMerit>(i));
        Node& row =
            ui::panel(page, {{0, rowY(i + 1, ROWS)}, {WIDTH, PITCH - 4}}, earned ? ui::Skin::ROW : ui::Skin::WELL);
        ui::picture(row, earned ? "img/home/menu_ranking" : "img/home/lock", {{-254, 2}, {64, 64}});
        if (earned) ui::picture(row, "img/menus/tick", {{262, 2}, {48, 48}});
    }
    // The text starts at row 1, beside the first slab, as row 0 holds the explanation.
    page.add<ParaWindow::PageRankingMerit>().text_text = addListText(page, {-204, rowY(1, ROWS) + 2}, 490, 30, PITCH);
}

}  // namespace

void buildParaWindow(Node& root) {
    using enum Orb;
    auto& window = root.add<Window>();
    Node& frame = ui::modalWindow(root, {});
    // The hero page has to be the first, because `end` looks for the name field on the front page.
    addHeroPage(addPage(frame, window, {"つよさ", "Status"}, "img/home/heart"));
    addItemsPage(addPage(frame, window, {"もちもの", "Items"}, "img/home/item"));
    addRewardsPage(addPage(frame, window, {"ランキング報酬", "Ranking rewards"}, "img/home/menu_ranking"));
    // The orbs are the player's, not a hero's: they come last, as a pair of pages that a hero of the box goes without.
    addOrbsPage(addPage(frame, window, {"タップのオーブ", "Tap orbs"}, "img/shop/orbs/00_bird"), {BIRD, PENGUIN, GOD});
    addOrbsPage(addPage(frame, window, {"クエストのオーブ", "Quest orbs"}, "img/shop/orbs/03_sword"),
                {SWORD, ROD, SHIELD, CLOCK});

    // The counter is left empty here; `changePage` writes it when the window starts and at each
    // turn.
    window.pageCounter =
        ui::text(ui::panel(frame, {{-277, HEADER_Y + 3}, {74, 48}}, ui::Skin::WELL), {.size = {64, 32}, .font = 26});
    ui::button(frame, {}, {.at = {276, HEADER_Y}, .size = {80, 80}, .icon = "img/menus/cross"})
        .onClick("button_close", window, &Window::button_close);
    footButton(frame, {"つぎへ", "Next"}, 1).onClick("button_pageNext", window, &Window::button_pageNext);
}

}  // namespace quib
