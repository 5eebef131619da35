#pragma once

#include <deque>

#include "home/frame_skip.h"
#include "online/simple_ranking.h"
#include "state/game_data.h"
#include "state/requests.h"

namespace quib {

class BraveCtr;
class MapWalk;
class MenuBarCtr;

namespace SpecialTime {
class Ctr;
}

/// The scene driver: it opens each screen from its template and returns home when that screen has destroyed itself.
/// The hero tap and the unlocks are its work too.
class GameMain : public Component, public GameMainRequests {
public:
    /// The kind of a level gain.
    enum class LevelType { NONE, NORMAL, LUCKY, GOD };

    static constexpr float FRAMESCALE = quib::FRAMESCALE;

    explicit GameMain(Node& node) : Component(node), gd(GameData::find()) {}
    /// The one on the node "GameCtr"; an error when there is none.
    static GameMain& find();
    /// The home screen is up, and no other has been asked for.
    static bool isHome() { return scene == Scene::LEVELUP && nextScene == Scene::LEVELUP; }

    Ref<Node> mainCanvas;
    Ref<BraveCtr> braveCtr;
    Ref<Node> braveGO;
    /// The quest cards behind the hero, and those in front of it.
    Ref<Node> questsGO;
    Ref<Node> quest_front;
    Ref<MenuBarCtr> menuCtr;
    Ref<MapWalk> mapWalk;
    Ref<SpecialTime::Ctr> specialTime;
    Ref<Node> ob_storyNew;

    // Scenes and buttons (game_main.cpp)

    void buttonMenu();
    void buttonStory();
    void button_braveParaShow();
    /// Tells the player when the active hero is too hurt to challenge anything.
    bool refuseDeadBrave();

    void start() override { changeScene(Scene::NAME); }
    void update(float dt) override;
    void onPause() override { gd->save(); }
    void onResume() override;
    void onQuit() override { gd->save(); }

    // The hero tap (game_main_tap.cpp)

    void braveQuib();
    /// The levels that a normal tap gains.
    int calcBaseLv() const;
    int calcLvLucky() const { return calcLvLucky(calcBaseLv()); }
    int calcLvGod() const { return calcLvGod(calcBaseLv()); }
    static int calcLvLucky(int base) { return safeMul(base, 20); }
    static int calcLvGod(int base) { return safeMul(base, 100); }
    /// Adds the levels and shows them.
    void addLv(int gain, LevelType type);
    /// Sends a number floating up from the hero.
    void makeLvIcon(LevelType type, int gain);

private:
    void sceneTask(Scene current, float dt);
    void sceneInit(Scene entered);
    void nameInit();
    void nameTask();
    void helpInit();
    void levelupInit();
    void battleInit();
    void openMiniGame(const std::string& path);
    void openScreen(const std::string& path);
    void showQuests(bool shown);
    void setBraveHp();
    void setMapWalk();
    void paramaterEnable();

    LevelType rollTap();
    void braveQuibSe(LevelType type);
    void braveQuibSeWait(float dt);
    void changeBraveImgByLv();

    // Unlocks (game_main_unlocks.cpp)

    /// What the level opens.
    void unlockLoop_quib();
    /// What a boss's defeat opens.
    void unlock_quibInit();
    /// Unlocks a function and returns its line of the announcement; nothing when it was unlocked before.
    std::string unlockShori(SaveData::UnlockFunction function);
    /// Opens every story that the record has earned; true when one is new.
    bool unlockStories();
    void announce(const std::string& functions);

    Ref<GameData> gd;
    std::optional<SimpleRanking> ranking;
    /// The screen that the present scene is waiting on.
    Ref<Node> screen_;
    bool pc_start_pauseskip = false;
    FrameSkip setMapWalk_c{10};
    bool setMapWalk_ok = false;
    FrameSkip paramaterEnable_skip{20};
    int paramaterEnable_lv_old = 0;
    FrameSkip setStoryNewLoop_skip{20};

    /// Time in the present window of the tap sounds.
    float braveQuib_seWaitC = 0;
    /// A tap has been heard in this window.
    bool braveQuib_sePlaying = false;
    /// The kinds of the latest gains, newest first.
    std::deque<LevelType> braveQuib_stock;
};

}  // namespace quib
