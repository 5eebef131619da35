#pragma once

#include <optional>
#include <vector>

#include "foundation/gauge.h"
#include "foundation/step_queue.h"
#include "minigames/mini_battle_top_bar.h"
#include "minigames/opening.h"
#include "minigames/tower/ef_te.h"
#include "minigames/tower/tower_fight.h"
#include "minigames/tower/tower_run.h"
#include "state/game_data.h"

namespace quib {

/// The tower's screen: a hundred floors with one monster each. `TowerFight` has the rules of a fight; this shows them,
/// and pays out and climbs between fights.
class MiniBattle : public Component {
public:
    using Te = TowerTe;
    using Scene = TowerScene;
    using BattleData = TowerStep;
    /// The buttons of the command panel. The first three are their signs.
    enum class Command { ATTACK, GUARD, MAGIC, SPECIAL, ESCAPE };

    static constexpr int MAXF = MINIGAME_FLOORS;
    static constexpr const char* SIGN_TEMPLATE = "Prefabs/MiniBattleEffect/MBattle_Te";
    /// A sheet, by `Te`.
    static constexpr const char* SIGN_PICTURES = "img/MiniBattle/te";

    explicit MiniBattle(Node& node) : Component(node), s(node.add<MySound>()) {}

    Ref<TextWindowCtr> textw;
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
    /// Showers for a reward of gold, and for the middle and the top of the tower.
    Prefab coins;
    Prefab confetti;
    /// The hand signs shown last.
    Ref<EfTe> tePlayer;
    Ref<EfTe> teEnemy;

    Scene scene() const { return machine_.scene; }
    void changeScene(Scene wanted) { machine_.change(wanted); }
    /// The present fight, or the one just over. There is one from `start` on.
    const TowerFight& fight() const { return fight_.value(); }
    /// The command panel is open and at rest.
    bool takesCommand() const { return machine_.is(Scene::COMMAND) && ani_command->stateName() == "wait"; }

    void buttonCommand(Command x);
    void button_box_open();
    void button_box_cancel();
    void button_next_up();
    void button_next_cancel();

    void start() override;
    void update(float dt) override;

private:
    using Target = BattleData::Target;
    static constexpr int FLOOR_MONSTER = -1;

    // The floors (mini_battle.cpp)

    void sceneInit(Scene entered);
    void sceneTask(Scene current, float dt);
    void setBrave();
    void makeMonsterData();
    void setEnemy(int enemyid = FLOOR_MONSTER);
    void appearInit();
    void beginFight();
    void winInit(Scene kind);
    void boxInit();
    void boxGetInit();
    void payGold(int gold);
    /// True, with the select sound, at a tap on finished text.
    bool readOn();
    void se(TowerSe sound) { s.se2(static_cast<int>(sound)); }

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

    MySound& s;
    Ref<GameData> gd;
    MiniBattleDataLib lib_d{TOWER_TABLE};
    SceneMachine<Scene> machine_;
    Opening opening_;
    std::optional<TowerFight> fight_;
    Te braveCommand = Te::ATTACK;
    StepQueue<BattleData> list_bd;
    WaitTimer battletask_wait;
    /// Runs from when the message window has typed its last line.
    WaitTimer reading_;
};

}  // namespace quib
