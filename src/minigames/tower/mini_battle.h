#pragma once

#include <optional>
#include <vector>

#include "foundation/gauge.h"
#include "foundation/step_queue.h"
#include "minigames/mini_battle_top_bar.h"
#include "minigames/mini_game.h"
#include "minigames/pictures.h"
#include "minigames/tower/ef_te.h"
#include "minigames/tower/tower_fight.h"
#include "minigames/tower/tower_run.h"

namespace quib {

/// The tower's screen: a hundred floors with one monster each. `TowerFight` has the rules of a fight; this shows them,
/// and pays out and climbs between fights.
class MiniBattle : public MiniGame<TowerScene> {
public:
    using Te = TowerTe;
    using BattleData = TowerStep;
    /// The buttons of the command panel. The first three are their signs.
    enum class Command { ATTACK, GUARD, MAGIC, SPECIAL, ESCAPE };

    static constexpr const char* SIGN_TEMPLATE = "Prefabs/MiniBattleEffect/MBattle_Te";
    /// A sheet, by `Te`.
    static constexpr const char* SIGN_PICTURES = "img/MiniBattle/te";

    using MiniGame::MiniGame;

    Ref<Node> ob_tower;
    Ref<Image> img_room;
    Ref<MiniBattleTopBar> topbar;
    Ref<Node> ob_hpbar;
    Ref<Text> text_hpbar_enemy;
    Ref<Text> text_hpbar_bravepower;
    Ref<Text> text_hpbar_bravehp;
    Ref<Node> ob_enemy;
    Ref<Image> img_enemy;
    Ref<Node> ob_brave;
    Ref<Node> ob_command;
    Ref<Animator> ani_command;
    Ref<Button> button_hissatu;
    Ref<Image> img_hissatu;
    Ref<Gauge> gauge_brave;
    Ref<Gauge> gauge_enemy;
    Ref<Node> ob_particleLayer;
    /// Where effects hit. Each has a child "sign", for where that side holds its hand sign up.
    Ref<Node> ob_targetBrave;
    Ref<Node> ob_targetEnemy;
    Ref<Animator> ani_brave;
    Ref<Animator> ani_enemy;
    Ref<Node> ob_box;
    Ref<Animator> ani_box;
    Ref<Node> ob_buttonSet_box;
    Ref<Node> ob_buttonSet_nextFloor;
    Ref<Image> img_braveface;
    /// The hand signs shown last.
    Ref<EfTe> tePlayer;
    Ref<EfTe> teEnemy;

    /// The present fight, or the one just over. There is one from `start` on.
    const TowerFight& fight() const { return fight_.value(); }
    /// The command panel is open and at rest.
    bool takesCommand() const { return isIn(Scene::COMMAND) && ani_command->stateName() == "wait"; }

    void buttonCommand(Command x);
    void button_box_open();
    void button_box_cancel();
    void button_next_up();
    void button_next_cancel();

    void start() override;

private:
    using Target = BattleData::Target;
    static constexpr int FLOOR_MONSTER = -1;

    // The floors (mini_battle.cpp)

    void sceneInit(Scene entered) override;
    void sceneTask(Scene current, float dt) override;
    void setBrave() { img_braveface->sprite = heroFace(gd.getBraveData()); }
    void makeMonsterData();
    void setEnemy(int enemyid = FLOOR_MONSTER);
    void appearInit();
    void beginFight();
    void winInit(Scene kind);
    void boxInit();
    void boxGetInit();
    void payGold(int gold);

    // The exchanges (mini_battle_exchange.cpp)

    void commandInit();
    void showPower();
    void showBraveHp();
    void battletaskInit();
    void battletaskBattle(float dt);
    void play(const BattleData& step);
    void holdAfter(const BattleData& step);
    void playHpChange(const BattleData& step);
    void playEffect(const BattleData& step);
    void playSign(const BattleData& step);
    Node& anchorOf(Target side) const { return *(side == Target::BRAVE ? ob_targetBrave : ob_targetEnemy); }

    MiniBattleDataLib lib_d{TOWER_TABLE};
    std::optional<TowerFight> fight_;
    Te braveCommand = Te::ATTACK;
    StepQueue<BattleData> list_bd;
    /// Runs from when the message window has typed its last line.
    WaitTimer reading_;
};

}  // namespace quib
