#pragma once

#include <vector>

#include "engine/scroll_view.h"
#include "engine/text.h"
#include "state/game_data.h"

namespace quib::Story::Select {

/// One story of the grid: a lock, or its title and a mark while it is unread.
class Icon : public Component {
public:
    using Component::Component;

    Ref<Node> ob_lock;
    Ref<Text> text_title;
    Ref<Text> text_number;
    /// Takes a glimpse of the story's scenery.
    Ref<Node> ob_scenery;
    Ref<Node> ob_new;
    Ref<Button> button;

    /// The table must outlive the icon.
    void init(GameData& data, int story_id, const Lib& titles, MyWork::ClickMethodInt method);
    void up();
    void button_tap();

private:
    void setUnlock() { setLook(true); }
    void setLock() { setLook(false); }
    void setLook(bool unlocked);
    void setNew() { ob_new->show(); }
    void offNew() { ob_new->hide(); }

    Ref<GameData> gd;
    int storyID = -1;
    const Lib* lib = nullptr;
    MyWork::ClickMethodInt button_method;
};

/// The screen that lists the stories. It hides while one of them plays.
class Window : public Component {
public:
    using Component::Component;

    /// The scrolled background, which holds the icons.
    Ref<ScrollView> img_back;
    Prefab icon_base;
    Ref<Node> ob_myself;

    void button_icon(int storyID);
    void button_end();

    void start() override;
    void update(float dt) override;

private:
    void makeAll();
    void make(int id, int posindex);

    Ref<GameData> gd;
    Lib lib;
    Ref<Node> ob_story;
};

}  // namespace quib::Story::Select
