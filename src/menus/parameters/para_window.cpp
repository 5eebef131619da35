/*
 * Turns the pages of the hero window and stores a changed name when it closes. The start remembers
 * the name as the field will hold it, and `end` compares the field with that. Box mode is shared
 * state outside the window: it is set before the start and cleared by `end`.
 */
#include "menus/parameters/para_window.h"

#include <fmt/core.h>

#include "home/brave_ctr.h"
#include "menus/parameters/pages.h"

namespace quib::ParaWindow {
namespace {

/// The two pages of orbs, at the end.
constexpr int PAGES_NOT_IN_BOX = 2;
constexpr float UNLIT_MARK = 0.35f;

}  // namespace

void ParaWindow::setBoxMode(int braveindex) {
    boxmode_braveindex = braveindex;
    boxmode = true;
}

BraveData& ParaWindow::shownHero(const GameData& gd) {
    return boxmode ? gd.getBraveData(boxmode_braveindex) : gd.getBraveData();
}

void ParaWindow::start() {
    // As the field will hold it, so that a stored name which is too long does not count as changed.
    firstname = fitName(shownHero(*gd).cData->nameMemo);
    changePage();
}

int ParaWindow::pageCount() const {
    // Five pages become three for a hero of the box.
    return static_cast<int>(ob_pages.size()) - (boxmode ? PAGES_NOT_IN_BOX : 0);
}

void ParaWindow::button_pageNext() {
    gd->seSelect();
    ++page;
    changePage();
}

void ParaWindow::button_close() {
    gd->seCancel();
    end();
}

void ParaWindow::changePage() {
    // Turning past the last page closes the window, so the page never wraps to the first.
    if (page > pageCount()) return end();
    for (int i = 0; i < std::ssize(ob_pages); ++i) {
        const bool open = i + 1 == page;
        ob_pages[i]->setActive(open);
        pageMarks[i]->setActive(i < pageCount());
        pageMarks[i]->alpha = open ? 1 : UNLIT_MARK;
    }
    pageCounter->setText(fmt::format("{}/{}", page, pageCount()));
}

void ParaWindow::end() {
    // A second call must not store the name again.
    if (node().isDoomed()) return;
    const std::string& name = ob_pages.front()->get<PagePara>().input_name->text();
    // This has to come before box mode is cleared, or `shownHero` would give the active hero the
    // name.
    if (name != firstname) rename(name);
    boxmode = false;
    node().destroy();
}

void ParaWindow::rename(const std::string& name) {
    BraveData& hero = shownHero(*gd);
    hero.cData->nameMemo = name;
    // Only the active hero stands on the home screen.
    if (&hero == &gd->getBraveData()) BraveCtr::find().setName(name);
    gd->save();
}

}  // namespace quib::ParaWindow
