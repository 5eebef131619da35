#pragma once

#include <vector>

#include "engine/animator.h"
#include "engine/scroll_view.h"
#include "engine/text.h"
#include "state/game_data.h"

namespace quib::Battle {

/// One command of the skill bar.
class SkillBarIcon : public Component {
public:
    using Component::Component;

    std::vector<Sprite> sprites;
    Ref<Image> img_icon;
    Ref<Button> button;
    /// Shown while its description is.
    Ref<Node> ob_chosen;

    /// A tap calls `method` with the item id.
    void init(int iconImgID, int itemID, MyWork::ClickMethodInt method);
    int item() const { return item_; }

private:
    int item_ = 0;
};

/// The scrolling row of what a hero can do, with the description of one command over it.
class SkillBar : public Component {
public:
    static constexpr const char* CLOSE_STATE = "battle_skillbar_close";

    using Component::Component;

    /// It places itself where the first icon goes.
    Prefab ob_skillIcon_base;
    Ref<ScrollView> scroll;
    Ref<Animator> animator;
    Ref<Node> ob_description;
    Ref<Text> text_description_name;
    Ref<Text> text_description_des;

    /// Makes the icons for a hero with that stock and SP. A tap on one calls `iconTap` with its item id.
    void init(GameData& game, std::vector<BattleItemData> itemdatas, const MyWork::ClickMethodInt& iconTap, int sp);
    void onDescriptionWindow(int itemid);
    void offDescriptionWindow();
    int getItemNum(int itemid) const;
    void open();
    /// The bar hides itself when it has folded up.
    void close();

    void update(float dt) override;

private:
    Ref<GameData> gd;
    std::vector<Ref<SkillBarIcon>> list_icons;
    std::vector<BattleItemData> itemDatas;
    bool close_on = false;
};

}  // namespace quib::Battle
