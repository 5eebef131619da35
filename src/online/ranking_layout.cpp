/*
 * Builds the node trees of the ranking screen and of the waiting overlay. `buildRanking` puts a
 * `RankingWindow` on the root, and the helpers then create the widgets and store references to
 * them in the window and its lines, which fill in the content later. All list lines are made up
 * front: 30 for the top list and 21 for the ranks around the player.
 */
#include "online/ranking_layout.h"

#include <span>

#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "online/ranking_window.h"

namespace quib {
namespace {

using Home::RankingWindow;
using Home::RankingWindowLine;

constexpr Vec2 LIST_SIZE{306, 424};
constexpr float LINE_PITCH = 82;
// Four units shorter than the pitch, which leaves a gap between the cards. The tap area in
// `addLine` takes the full pitch, so a tap in the gap still belongs to a line.
constexpr Vec2 LINE_SIZE{LIST_SIZE.x - 10, LINE_PITCH - 4};

RankingWindowLine& addLine(Node& list, int index) {
    // Lines hang down from the top of the content, centred in their pitch: index 0 sits at y -41,
    // index 1 at -123.
    Button& button = ui::tapArea(list, {{-3, -(index + 0.5f) * LINE_PITCH}, {LINE_SIZE.x, LINE_PITCH}});
    Node& row = button.node();
    auto& line = row.add<RankingWindowLine>();
    button.onClick("button", line, &RankingWindowLine::button);

    line.img_card = ui::panel(row, {{}, LINE_SIZE}, ui::Skin::PLATE).get<Image>();
    line.img_back = ui::panel(row, {{}, LINE_SIZE}, ui::Skin::PLATE).get<Image>();

    Node& back_rank = row.addChild("back_rank", {-112, 0});
    line.img_rankOkan = ui::picture(back_rank, "", {{}, {68, 68}});
    // Slots 0 to 3 receive gold, silver, bronze and own in this order, so code that picks a mark
    // by its index depends on it.
    std::ranges::transform(std::array{"gold", "silver", "bronze", "own"}, line.sprites_okan.begin(),
                           [](std::string mark) { return MyWork::loadRSprite("img/online/mark_" + mark); });
    line.text_rank = ui::text(back_rank, {.at = {0, -6}, .size = {58, 34}, .font = 26, .wrap = false, .minFont = 12});

    ui::TextStyle style{
        .at = {33, 16}, .size = {218, 32}, .font = 26, .color = ui::INK, .align = Align::LEFT, .wrap = false};
    line.text_name = ui::text(row, style);
    // The style is reused for the score: place, size, font and colour change, while the left
    // alignment and the ban on wrapping carry over.
    style.at = {-26, -18};
    style.size = {100, 28};
    style.font = 22;
    style.color = Color::hex(0x9c2a45);
    line.text_score = ui::text(row, style);

    line.ob_sub = row.addChild("sub", {84, -18});
    line.text_useCharaName = ui::text(
        *line.ob_sub, {.size = {118, 26}, .font = 18, .color = ui::PANEL, .align = Align::RIGHT, .wrap = false});
    return line;
}

// The span refers to the window's own array, so the assignments in the loop fill `line_top` or
// `line_my` directly. The view is returned for a caller that has to scroll it later.
ScrollView& addList(Node& page, float x, const Phrase& heading, std::span<Ref<RankingWindowLine>> lines) {
    ui::label(page, heading, {.at = {x, 116}, .size = {290, 34}, .font = 26, .color = ui::GOLD, .outlined = true});
    Node& well = ui::panel(page, {{x, -124}, LIST_SIZE + Vec2{8, 16}}, ui::Skin::WELL);
    ScrollView& view = ui::scrollView(well, {{}, LIST_SIZE});
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = addLine(view.content(), static_cast<int>(i));
    // 30 lines make a length of 2460 and 21 lines one of 1722, against a visible height of 424.
    view.length = static_cast<float>(lines.size()) * LINE_PITCH;
    return view;
}

void addHeader(Node& page, RankingWindow& window) {
    Node& card = ui::panel(page, {{0, 216}, {624, 152}});
    ui::pulse(ui::picture(card, "img/home/menu_ranking", {{-244, 0}}).node(), 0.05f, 2);

    // Makes one unwrapped text on the card. The window supplies the words: dashes at first, the
    // real values once the lists are in.
    const auto line = [&](const ui::Box& box, float font, Color color, Align align) -> Text& {
        return ui::text(card,
                        {.at = box.at, .size = box.size, .font = font, .color = color, .align = align, .wrap = false});
    };
    window.text_rankingName = line({{-98, 42}, {180, 28}}, 22, ui::QUIET, Align::LEFT);
    window.text_stageName = line({{42, 42}, {84, 28}}, 22, ui::QUIET, Align::LEFT);
    window.text_name = line({{-52, 4}, {272, 42}}, 34, ui::WHITE, Align::LEFT);
    ui::picture(card, "img/home/level", {{-172, -38}, {34, 34}});
    window.text_score = line({{-34, -38}, {232, 36}}, 30, ui::SP, Align::LEFT);

    ui::panel(card, {{192, 18}, {196, 72}}, ui::Skin::WELL);
    window.text_rank = line({{192, 18}, {176, 56}}, 44, ui::GOLD, Align::CENTER);
    ui::label(card, {"参加者", "Players"},
              {.at = {140, -40}, .size = {80, 28}, .font = 21, .color = ui::QUIET, .align = Align::LEFT});
    window.text_entryNum = line({{234, -40}, {100, 30}}, 24, ui::WHITE, Align::RIGHT);
}

}  // namespace

void buildRanking(Node& root) {
    auto& window = root.add<RankingWindow>();
    window.ef_out = root.add<GOEffectFadeOutNormalToThin>();
    // The window waits this same time in `OUT` before it destroys itself, so the fade must not
    // take longer. It stays off until that scene enables it.
    window.ef_out->time = RankingWindow::TRANSITION_SECONDS;
    window.ef_out->enabled = false;

    Node& page = ui::modalWindow(root, {"ランキング", "Ranking"});
    addHeader(page, window);
    addList(page, -158, {"トップ30", "Top 30"}, window.line_top);
    // Only this view is kept, because the window scrolls it to the player's own line; the top list
    // is left where it starts.
    window.scroll_my = addList(page, 158, {"あなたのまわり", "Around you"}, window.line_my);
    ui::button(page, {"閉じる", "Close"}, {.at = {0, ui::FOOT_Y}, .size = {260, ui::FOOT_HEIGHT}})
        .onClick("button_cancel", window, &RankingWindow::button_cancel);
}

// Nothing here closes the overlay or times it out, so whoever shows it must destroy it.
void buildNowLoading(Node& root) {
    Node& box = ui::dialog(root, {340, 230});
    ui::bob(ui::picture(box, "Sprites/brave3_1", {{0, 28}, {113, 130}}).node(), 7, 0.4f);
    ui::label(box, {"通信中…", "Now loading..."}, {.at = {0, -68}, .size = {290, 40}, .font = 28});
}

}  // namespace quib
