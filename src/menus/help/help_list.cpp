/*
 * Lists the help table and opens a page set when its line is tapped. Each line calls back into
 * button_line with its id, which hides the index body and keeps the opened window in ob_help.
 * update polls that reference and shows the body again once it is empty.
 */
#include "menus/help/help_list.h"

#include "menus/help/page_sets.h"

namespace quib::Help {
namespace {

constexpr float LIST_MARGIN = 200;

}  // namespace

void HelpListLine::init(int id, const std::string& title, MyWork::ClickMethodInt method) {
    text_title->setText(title);
    // For an id without a page set, the icon stays as the layout made it.
    if (const PageSet* set = findPageSet(id)) img_icon->sprite = MyWork::loadRSprite(set->icon);
    MyWork::setButtonClick(*button, std::move(method), id);
    button->name = "button_line:" + std::to_string(id);
}

void HelpList::start() {
    gd = GameData::find();
    makeList();
}

void HelpList::update(float /*dt*/) {
    if (!ob_help && !ob_body->isActive()) bodyOn();
}

void HelpList::makeList() {
    // With 11 rows the content is 11 * 55 + 200 = 805 long.
    rect_listBase->length = static_cast<float>(lib.rowCount()) * LINE_STEP + LIST_MARGIN;
    for (int row = 0; row < lib.rowCount(); ++row) {
        // The first row with a missing or blank id ends the list.
        if (MyWork::trim(lib.getSindex(row, DataLib::Para::ID).value_or("")).empty()) break;
        makeListLine(lib.getIndex(row, DataLib::Para::ID), row);
    }
}

void HelpList::makeListLine(int id, int posIndex) {
    Node& line = rect_listBase->content().instantiate(lineBase);
    line.position.y -= static_cast<float>(posIndex) * LINE_STEP;
    line.get<HelpListLine>().init(id, lib.name(id), [this](int chosen) { button_line(chosen); });
}

void HelpList::button_line(int id) {
    gd->seOK();
    bodyOff();
    ob_help = gd->showHelp(id, node());
}

void HelpList::button_end() {
    gd->seCancel();
    node().destroy();
}

}  // namespace quib::Help
