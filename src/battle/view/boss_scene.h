#pragma once

#include <memory>

#include "engine/image.h"
#include "foundation/effects/move_effects.h"
#include "foundation/scene_machine.h"
#include "foundation/wait_timer.h"

namespace quib::Battle {

/// What a boss's entrance and defeat work on.
struct BossFigure {
    Ref<Node> ob_mao;
    Ref<Node> ob_shadow;
    Ref<Node> ob_back;
    /// Shared by all its pictures.
    std::shared_ptr<Material> material;
};

/// An entrance or a defeat. It waits until it is enabled, plays once, and then rests.
class BossScene : public Component {
public:
    BossScene(Node& node, BossFigure boss) : Component(node), figure(std::move(boss)) { enabled = false; }

    virtual bool isEnd() const = 0;
    void setWait(float x) { timer.set(x); }
    bool isWaitEnd() const { return timer.isEnd(); }
    void setMaoColor(Color c) { figure.material->color = c; }

protected:
    /// Starts the background shaking sideways, or changes how hard it does.
    void shake(float speed, float range) {
        if (!ef_shake) ef_shake = figure.ob_back->add<GOEffectShake>();
        ef_shake->x = true;
        ef_shake->y = false;
        ef_shake->speed = speed;
        ef_shake->range = range;
    }
    void rumble() { shake(75, 5); }
    void stopShaking() {
        ef_shake->stop();
        ef_shake->removeComponent();
    }

    BossFigure figure;
    WaitTimer timer;

private:
    Ref<GOEffectShake> ef_shake;
};

/// A boss scene that runs through the stages of an enumeration, up to its `END`.
template <class Stages>
class StagedScene : public BossScene {
public:
    using Scene = Stages;
    using BossScene::BossScene;

    Scene scene() const { return machine_.scene; }
    void changeScene(Scene next) { machine_.change(next); }
    bool isEnd() const override { return scene() == Scene::END; }

    void update(float dt) override {
        machine_.step([&](Scene current) { loopScene(current, dt); }, [&](Scene entered) { initScene(entered); });
        timer.tick(dt);
    }

protected:
    void afterWait(Scene next) {
        if (isWaitEnd()) changeScene(next);
    }

private:
    virtual void initScene(Scene entered) = 0;
    virtual void loopScene(Scene current, float dt) = 0;

    SceneMachine<Scene> machine_;
};

}  // namespace quib::Battle
