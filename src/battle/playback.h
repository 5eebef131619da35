#pragma once

#include <memory>
#include <optional>

#include "battle/rules/turn.h"
#include "battle/view/bom.h"
#include "battle/view/boss_blink.h"
#include "battle/view/cast.h"
#include "foundation/scene_machine.h"
#include "foundation/step_queue.h"
#include "foundation/text_window_ctr.h"
#include "state/game_data.h"

namespace quib::Battle {

/// True, with the sound of it, when the player taps anywhere after the last line has been typed out.
bool tappedPast(const TextWindowCtr& textw);

/// Runs a turn: has the rules resolve one action at a time, and shows its steps.
class Playback : public Component {
public:
    enum class BattleS { NONE, ENEMYSETTING, MAKEORDER, MAKE, PLAY, NEXT, TURNEND };

    using Component::Component;

    Ref<Cast> cast;
    Ref<TextWindowCtr> textw;
    Ref<MySound> s;
    Ref<Bom> bom_daimao;
    Ref<BossBlink> blink;
    Ref<Node> layer_ef;
    /// Shakes the scenery on "quake".
    Ref<Animator> scenery;

    void battleInit(std::shared_ptr<Field> field);
    /// One frame. Gives the scene to go on with when the turn is over, and `NONE` until then.
    Scene battleLoop(float dt);

private:
    void battle_init(BattleS entered);
    void battle_loop(BattleS current, float dt);
    void battle_makeorder_init();
    void battle_next_init();
    void battle_turnend_init();
    void battle_turnend_loop();
    void battleDplay(float dt);

    void show(const BattleD& step);
    void showValues(const BattleD& step, CombatantView& target);
    void showEffect(int id, int target);
    void showBoss(const BattleD& step, EnemyOb& boss);
    void showSummons(const BattleD& step);
    void roar(const EnemyOb& boss, Color color);

    std::shared_ptr<Field> field_;
    std::optional<Turn> turn_;
    SceneMachine<BattleS> machine_;
    StepQueue<BattleD> list_bd;
    Scene leaving_for_ = Scene::NONE;
};

}  // namespace quib::Battle
