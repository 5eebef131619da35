/*
 * Fills one row of a ranking list from text fields and answers a press on it. Each fill first
 * resets the row to an empty slot and clears the kept fields, and only a complete entrant then
 * replaces them, so a reused row does not keep its former entrant. The press converts the kept
 * fields to numbers without a check of its own, because the fill lets through only fields that
 * convert. start must run before both, since it finds the game data they use.
 */
#include "online/ranking_window_line.h"

#include <algorithm>

#include "engine/error.h"
#include "foundation/ui/kit.h"
#include "online/simple_ranking.h"

namespace quib::Home {
namespace {

using enum RankingWindowLine::DataPara;

constexpr Color EMPTY_BACK = MyWork::newColor(133, 133, 133, 174);
constexpr Color ENTRANT_BACK = MyWork::newColor(255, 255, 255, 174);
constexpr Color OWN_BACK = MyWork::newColor(139, 207, 255, 174);
/// Empty slots recede, since a small ranking is mostly made of them.
constexpr float EMPTY_ALPHA = 0.4f;
constexpr int CROWNED_RANKS = 3;
constexpr std::size_t OWN_MARK = 3;

// The size test comes first because getDStr fails on a missing field: VELMO is index 9, so nine
// fields are refused and ten go on. The name, UPDAY, UPNUM and BASESCORE are not looked at.
bool isEntrant(const RankingFields& fields) {
    const auto isNumber = [&](auto p) { return MyWork::parseInt(RankingWindowLine::getDStr(fields, p)).has_value(); };
    return fields.size() > static_cast<std::size_t>(VELMO) && !RankingWindowLine::getDStr(fields, USERID).empty() &&
           std::ranges::all_of(std::array{SCORE, USECHARAID, MAO, DAIMAO, VELMO}, isNumber);
}

std::string typeName(int type) {
    if (!CharacterData::isBraveID(type)) return {};
    return CharacterData::getBraveTypeName(static_cast<CharacterData::BraveID>(type));
}

}  // namespace

void RankingWindowLine::start() {
    gd = GameData::find();
    showEmpty();
}

void RankingWindowLine::showEmpty() {
    data.clear();
    img_back->color = EMPTY_BACK;
    for (const auto& text : {text_rank, text_name, text_score}) text->setText("-----");
    text_rank->color = ui::INK;
    text_rank->outline.width = 0;
    img_rankOkan->node().hide();
    img_card->color = ui::PURPLE;
    node().alpha = EMPTY_ALPHA;
    ob_sub->hide();
}

// showEmpty undoes all of this, so a mark never carries over to the next fill.
void RankingWindowLine::showMark(std::size_t mark) {
    img_rankOkan->sprite = sprites_okan.at(mark);
    img_rankOkan->node().show();
    text_rank->color = ui::WHITE;
    text_rank->outline = {ui::INK, 3};
}

void RankingWindowLine::setData(int rank, RankingFields fields) {
    showEmpty();
    if (!isEntrant(fields)) return;
    // From here on only the kept copy may be read, as the parameter has been moved from.
    data = std::move(fields);

    // The player's own line is told by its name, not by its user ID.
    const bool own = getDStr(NAME) == gd->sd.rankData.userName;
    img_back->color = own ? OWN_BACK : ENTRANT_BACK;
    if (rank >= 1 && rank <= CROWNED_RANKS) showMark(rank - 1);
    // This must follow the crown: at rank 2 the player's line first gets mark 1, and then mark 3
    // in its place.
    if (own) showMark(OWN_MARK);

    text_rank->setText(std::to_string(rank));
    text_name->setText(MyWork::strCut(getDStr(NAME), SimpleRanking::NAME_WIDTH));
    text_score->setText(fmt::format("Lv{}", getD(SCORE)));
    text_useCharaName->setText(typeName(getD(USECHARAID)));
    img_card->color = ui::PAPER;
    node().alpha = 1;
    ob_sub->show();
}

void RankingWindowLine::button() {
    gd->seSelect();
    // An empty slot still plays the sound but opens no window.
    if (data.empty()) return;
    const int mao = getD(MAO);
    const int daimao = getD(DAIMAO);
    const int velmo = getD(VELMO);
    InfoWindow::makeOK(
        {fmt::format("魔王討伐回数:{}   大魔王討伐回数:{}   ｳﾞｪﾙﾓ討伐回数:{}", mao, daimao, velmo),
         fmt::format("Killed Devil lord:{}   Killed Deep devil lord:{}   Killed Velmo:{}", mao, daimao, velmo)});
}

const std::string& RankingWindowLine::getDStr(const RankingFields& fields, DataPara p) {
    const auto index = static_cast<std::size_t>(p);
    if (index >= fields.size()) fail("a ranking line has no field {}", index);
    return fields[index];
}

int RankingWindowLine::getD(const RankingFields& fields, DataPara p) {
    const auto number = MyWork::parseInt(getDStr(fields, p));
    if (!number) fail("field {} of a ranking line is not a number", static_cast<int>(p));
    return *number;
}

}  // namespace quib::Home
