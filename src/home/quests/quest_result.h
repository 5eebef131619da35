#pragma once

#include "engine/text.h"
#include "foundation/effects/scale_effects.h"
#include "foundation/scene_machine.h"
#include "foundation/wait_timer.h"

namespace quib {

/// A popup that names one of a quest's rewards, and rises and fades.
class QuestResult : public Component {
public:
    enum class Scene { NONE, IN, MOVE, OUT };

    using Component::Component;

    Ref<Image> img;
    Ref<Text> text;
    Ref<GOEffectFadeInSmallToNormal> in_ef;

    void initSindo(int progress);
    void initLv(int levels);
    void initItem(const std::string& name);
    /// Fits the plate around a text whose every line ends in a line feed.
    void init(const std::string& lines);
    void changeScene(Scene wanted) { machine_.change(wanted); }

    void start() override { changeScene(Scene::IN); }
    void update(float dt) override;

private:
    void sceneTask(Scene current, float dt);
    void sceneInit(Scene entered);

    SceneMachine<Scene> machine_;
    WaitTimer wait_;
};

}  // namespace quib
