#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "foundation/scene_machine.h"
#include "foundation/step_queue.h"
#include "minigames/cave/cave_field.h"
#include "minigames/cave/cave_turn.h"
#include "minigames/cave/mini_dungeon_dark_ctr.h"
#include "minigames/cave/mini_dungeon_item_bar_ctr.h"
#include "minigames/cave/mini_dungeon_map.h"
#include "minigames/cave/mini_dungeon_party_icon_ctr.h"
#include "minigames/elements.h"
#include "minigames/mini_game.h"
#include "state/cave_party.h"

namespace quib {

/// The cave's screen. It hands the player's taps to the rules (`CaveField`, `CaveBattle`, `CaveTurn`), plays the steps
/// that they return, and saves.
class MiniDungeon : public MiniGame<CaveScene>, public CaveParty {
public:
    using BattleScene = CaveBattleScene;
    using EventData = CaveEvent;
    using Direction = MyWork::Direction;
    enum class Answer { YES, NO };

    static constexpr auto makeElementPer = quib::makeElementPer;

    using MiniGame::MiniGame;

    /// Where the message window goes once the entrance is passed.
    Vec2 fieldTextPos;
    Ref<MiniDungeonMap> mapctr;
    Ref<MiniDungeonItemBarCtr> itemBar;
    Ref<MiniDungeonDarkCtr> darkCtr;
    std::array<Ref<MiniDungeonPartyIconCtr>, SaveData::Length::PARTY> partyCtr;
    /// The picture of the entrance, and the hero before it.
    Ref<Node> ob_cave;
    Ref<Image> img_caveBrave;
    /// The map, the floor label and the controls.
    Ref<Node> ob_map;
    Ref<Node> ob_partyIcon;
    Ref<Image> img_brave;
    /// One of each for every hero type.
    std::vector<Sprite> sprites_brave;
    std::vector<Sprite> sprites_caveBrave;
    Ref<Animator> animator_brave;
    /// Closes in on a battle.
    Ref<Animator> animator_zoom;
    Ref<Animator> animator_fadeblack;
    Ref<Text> text_floor;
    Ref<Text> text_captured;
    Ref<Text> text_onigirinum;
    /// These two only work in `MAIN`.
    Ref<Button> ob_buttonSet_onigiri;
    Ref<Button> ob_button_end;
    /// By the direction in which the enemy stands.
    std::array<Ref<Node>, 4> rect_pos_particle_enemy;
    Ref<Node> rect_pos_particle_brave;
    /// These take turns in one place.
    Ref<Node> ob_buttonSet_move;
    Ref<Node> ob_buttonSet_question;
    Ref<Node> ob_buttonSet_command;
    Ref<Node> ob_buttonSet_nakama;
    Ref<Node> ob_button_partyRemove;
    Ref<Node> ob_button_partySkill;
    Ref<Node> ob_hint_tap;
    Ref<Node> ob_hint_swap;
    std::array<Ref<Text>, 2> texts_question;

    // The screen as a whole (mini_dungeon.cpp)

    void start() override;
    void update(float dt) override;
    void button_end();
    /// For developers: jumps to floor 70.
    void debug_first();

    const CaveRun& run() const { return run_; }
    /// The battle that is being fought, if any.
    const std::optional<CaveBattle>& battle() const { return battle_; }
    using MiniGame::isIn;
    bool isIn(BattleScene scene) const { return isIn(Scene::BATTLE) && battle_machine_.is(scene); }
    /// The player is free to walk.
    bool isIdle() const { return isIn(Scene::MAIN) && isEventSysEnd(); }

    // Walking and floors (mini_dungeon_field.cpp)

    void main_buttonMove(Direction muki);
    void button_onigiri();

    // The queue of steps (mini_dungeon_events.cpp)

    /// The queue runs whenever it holds a step.
    void addEventSys(const CaveEvents& events) { list_ev.append(events); }
    void insertEventSys(std::size_t index, EventData event) { list_ev.insert(index, std::move(event)); }
    void endEventSys();
    bool isEventSysEnd() const { return list_ev.isEnd(); }
    void button_eventSys(Answer answer);

    // Battles (mini_dungeon_battle.cpp)

    void button_battleCommand(CaveCommand command);

    // The party (mini_dungeon_party.cpp)

    /// The icons count from the hero's, which is 1.
    void button_partyIcon(int x);
    void button_party_remove(Answer answer);
    void button_party_skill();
    void button_battle_nakama_add();
    void button_battle_nakama_notadd();

private:
    enum class Descent { DARKENING, READING, BRIGHTENING };
    enum class Recruiting { ASKING, SWAPPING, JOINED };

    void changeBattleScene(BattleScene scene) { battle_machine_.change(scene); }
    void sceneInit(Scene scene) override;
    void sceneTask(Scene scene, float dt) override;
    void save() { gd.save(); }
    void bgmChange(const std::string& path);
    void openEmptyWindow();
    void showControls(Node& wanted);
    void upMap();
    /// Brings the map, the darkness and the items up to date with the record.
    void upFloorState();
    void upItemBar();
    void upOnigiriNum();

    void mainInit();
    void main_moveKey();
    void walk(Direction direction);
    void faceBrave(Direction direction);
    void upfloorInit();
    void upfloorLoop();
    void captureFloor();
    void deadInit();
    void deadLoop();

    void eventSysLoop(float dt);
    bool isEventAnswered();
    void playEvent(const EventData& event);
    void playOnGauges(const EventData& event);
    void playEffects(const EventData& event);
    void askQuestion(const EventData& event);
    void applyEvent(const EventData& event);
    /// Null outside a battle, and once stairs have taken a boss's place.
    MiniDungeonMapTipCtr* enemyTile();
    Node& enemyAnchor() { return *rect_pos_particle_enemy.at(static_cast<std::size_t>(battle_eDir)); }

    void startBattle(Direction direction);
    void battleInit();
    void battleSceneInit(BattleScene scene);
    void battleSceneLoop(BattleScene scene);
    void battle_winInit();
    void battle_winLoop();
    void battle_loseInit();
    void battle_endInit();
    void escapeInit();
    void leaveBattle();

    void upShowParty(int index);
    void upShowPartyAll();
    void upSameMarks();
    void removeParty(int index);
    void party_removeInit();
    void party_removeLoop();
    void party_skillInit();
    void battle_nakamaInit();
    void battle_nakamaLoop();
    bool isRecruiting(Recruiting step) const { return isIn(BattleScene::NAKAMA) && battle_nakama_s == step; }
    void askToRecruit();
    void recruit();
    void battle_nakama_hazusu_ok(int index);
    void battle_nakama_hazusu_cancel();

    CaveRun run_{gd, world().random};
    CaveField field_{run_};

    StepQueue<EventData> list_ev;
    bool eventsys_tapwait = false;
    bool eventsys_button_on = false;

    Descent upfloor_s = Descent::DARKENING;
    /// The floor just left was the last.
    bool cave_cleared_ = false;
    bool dead_announced_ = false;

    std::optional<CaveBattle> battle_;
    SceneMachine<BattleScene> battle_machine_;
    Direction battle_eDir = Direction::DOWN;
    CaveCommand command_ = CaveCommand::ATTACK;
    /// The win has lines to be read before the recruit roll.
    bool spoils_shown_ = false;
    Recruiting battle_nakama_s = Recruiting::ASKING;

    int party_remove_select = 0;
    bool party_removed_ = false;
};

}  // namespace quib
