#pragma once

#include "engine/animator.h"
#include "home/game_main.h"
#include "home/hp_ctr.h"

namespace quib {

/// The active hero on the home screen: its picture, and the panel with its level, HP and name.
class BraveCtr : public Component {
public:
    static constexpr int LOOKS = 5;

    explicit BraveCtr(Node& node) : Component(node), gd(GameData::find()) {}
    /// The one on "Brave" under the home canvas.
    static BraveCtr& find() { return *GameMain::find().braveCtr; }

    Ref<Image> braveImg;
    Ref<Node> braveParaRect;
    Ref<HpCtr> hpctr;
    Ref<Text> text_name;
    /// Has the states "normal", "lucky", "god" and "transform".
    Ref<Animator> animator;
    /// Where effects go that belong behind the picture.
    Ref<Node> backdrop;

    /// Makes the hero at that place of the box the active one, and shows it. The caller saves.
    void changeBrave(int index);
    void changeBrave() { changeBrave(gd->sd.braveActiveIndex); }
    /// Both are counted from 1.
    void changeImg(int type, int look);
    /// The picture's centre, as `x` and `y`, and its size.
    Rect getTapRect() const;
    void setName(const std::string& name) { text_name->setText(name); }

    /// The hero bounces, and sparks fly from under the pointer.
    void cheer(GameMain::LevelType type);
    void celebrateLook();

    void start() override { changeBrave(); }

private:
    Ref<GameData> gd;
};

}  // namespace quib
