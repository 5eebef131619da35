#pragma once

#include <memory>
#include <vector>

#include "battle/view/cast.h"
#include "battle/view/skill_bar.h"
#include "battle/view/target_icon.h"
#include "foundation/scene_machine.h"
#include "foundation/text_window_ctr.h"

namespace quib::Battle {

/// The start of a turn: the player gives each living hero a command, by its face, the skill bar and a marker.
class CommandInput : public Component {
public:
    enum class ComS { NONE, CHARA, SKILL, TARGET };

    using Component::Component;

    Ref<Cast> cast;
    Ref<TextWindowCtr> textw;
    Ref<SkillBar> skillbar;
    Prefab tagetIcon_base;
    Ref<Node> layer_markers;
    Ref<Node> ob_cancel;
    /// Darkens the scenery, so that the markers stand out.
    Ref<Node> ob_dim;

    void commandInit(std::shared_ptr<Field> field);
    /// One frame. True once every living hero has its command.
    bool commandLoop();
    bool is(ComS step) const { return machine_.is(step); }

    void command_chara_tap(int index);
    /// The first tap on an icon describes it, and the second picks it.
    void command_skill_tap(int itemid);
    void command_target_button(int index);
    void command_button_cancel();

private:
    void command_init(ComS entered);
    void command_skillInit();
    void command_targetInit();
    void command_target_makeIcon(int index);
    void command_skillOK(int tapped);
    void askForNextHero();
    void refreshFaces();
    void releaseHero();

    Ref<GameData> gd;
    std::shared_ptr<Field> field_;
    SceneMachine<ComS> machine_;
    int command_chara_select = NOBODY;
    /// The item id that is being described, and then aimed.
    int command_skill_select = NOBODY;
    std::vector<Ref<TargetIcon>> command_target_icon;
};

}  // namespace quib::Battle
