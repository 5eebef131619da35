/*
 * Lists the stories as a grid of icons and starts the one that is tapped. Window makes an icon for
 * each row of the table and hands it a callback. A tap puts the story beside the list and hides
 * the page; update shows the page again once the story is gone.
 */
#include "menus/story/story_select.h"

#include "engine/world.h"
#include "menus/story/scenery.h"
#include "menus/story/story.h"

namespace quib::Story::Select {
namespace {

constexpr int COLUMNS = 3;
constexpr Vec2 GRID_STEP{190, -100};
constexpr int LEAST_HEIGHT = 780;
constexpr int HEIGHT_PER_ROW = 120;

}  // namespace

void Icon::init(GameData& data, int story_id, const Lib& titles, MyWork::ClickMethodInt method) {
    gd = data;
    storyID = story_id;
    lib = &titles;
    button_method = std::move(method);
    button->name = "button_tap:" + std::to_string(storyID);
    text_number->setText(std::to_string(storyID));
    addGlimpse(*ob_scenery, storyID);
    up();
}

void Icon::up() {
    if (!gd->isStoryUnlock(storyID)) return setLock();
    setUnlock();
    text_title->setText(lib->name(storyID));
    // Comes last, because setUnlock hides the mark.
    if (gd->getStoryShowNum(storyID) <= 0) setNew();
}

void Icon::setLook(bool unlocked) {
    ob_lock->setActive(!unlocked);
    ob_scenery->setActive(unlocked);
    text_title->node().setActive(unlocked);
    button->interactable = unlocked;
    offNew();
}

void Icon::button_tap() {
    offNew();
    button_method(storyID);
}

void Window::start() {
    gd = GameData::find();
    makeAll();
}

void Window::update(float /*dt*/) {
    if (!ob_story && !ob_myself->isActive()) ob_myself->show();
}

void Window::makeAll() {
    // Allows for one row more than the full ones: 18 stories give 7 * 120 = 840, while 17 give 720
    // and are raised to 780.
    img_back->length = static_cast<float>(std::max(LEAST_HEIGHT, (lib.rowCount() / COLUMNS + 1) * HEIGHT_PER_ROW));
    for (int row = 0; row < lib.rowCount(); ++row) make(lib.getIndex(row, Lib::Para::ID), row);
}

void Window::make(int id, int posindex) {
    Node& icon = img_back->content().instantiate(icon_base);
    // Index 4 is column 1 in row 1, so an icon built at (-190, -74) moves to (0, -174).
    icon.position += GRID_STEP * Vec2{static_cast<float>(posindex % COLUMNS), static_cast<float>(posindex / COLUMNS)};
    icon.get<Icon>().init(*gd, id, lib, [this](int chosen) { button_icon(chosen); });
}

void Window::button_icon(int storyID) {
    // Keeps a second tap from starting another story over the one that plays.
    if (ob_story) return;
    gd->seOK();
    ob_story = world().instantiate("Prefabs/Story", *node().parent());
    ob_story->get<Story>().init(storyID);
    // Counted when the story starts, not when it ends.
    gd->addStoryShowNum(storyID);
    ob_myself->hide();
}

void Window::button_end() {
    gd->seCancel();
    node().destroy();
}

}  // namespace quib::Story::Select
