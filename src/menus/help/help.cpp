/*
 * Leafs through one set of help pages in a window. The layout must have filled obs_page and the
 * node references before start runs, with at least one page, since at() throws on an empty vector.
 * From then on changePage swaps the visible page and brings the counter and both buttons into line
 * with it.
 */
#include "menus/help/help.h"

#include <fmt/format.h>

#include "foundation/ui_text_jp_or_en.h"

namespace quib::Help {
namespace {

constexpr int FONT_SIZE_CHANGE = -2;
constexpr float FAINT = 0.35f;

}  // namespace

void Help::start() {
    gd = GameData::find();
    BottomBarRequests::clearText();  // The buttons need the ticker's place.
    UITextJpOrEn::addFontSize(FONT_SIZE_CHANGE);
    for (const auto& each : obs_page) each->hide();
    changePage(1);
}

void Help::button_back() {
    gd->seSelect();
    backPage();
}

void Help::button_next() {
    gd->seSelect();
    nextPage();
}

void Help::button_end() {
    gd->seCancel();
    UITextJpOrEn::resetFontSize();
    node().destroy();
}

void Help::backPage() {
    if (page > 1) changePage(page - 1);
}

void Help::nextPage() {
    if (page < pageCount()) changePage(page + 1);
}

void Help::changePage(int wanted) {
    if (ob_page) ob_page->hide();
    ob_page = obs_page.at(static_cast<std::size_t>(wanted - 1));
    ob_page->show();
    page = wanted;
    setPageText();
    // Just the look changes here; the range checks in backPage and nextPage are what stop at the
    // ends.
    ob_back->alpha = page > 1 ? 1 : FAINT;
    ob_next->alpha = page < pageCount() ? 1 : FAINT;
}

void Help::setPageText() {
    text_page->setText(fmt::format("{}/{}", page, pageCount()));
}

}  // namespace quib::Help
