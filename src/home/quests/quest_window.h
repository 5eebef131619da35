#pragma once

#include "engine/pointer_target.h"
#include "foundation/scene_machine.h"
#include "foundation/wait_timer.h"
#include "home/quests/card_drag.h"
#include "home/quests/quest_face.h"
#include "home/quests/quest_result.h"
#include "home/quests/quest_walk.h"

namespace quib {

class GameMain;
class QuestCtr;

/// One quest card: it pops in, waits to be tapped or flung away, and plays out its quest.
class QuestWindow : public Component {
public:
    enum class Scene {
        NONE,
        IN,
        WAIT,
        WALK,
        /// The hero cheers or falls.
        WALKOK,
        /// The mark of success or failure.
        SUCCESS,
        /// The rewards' popups.
        RESULT,
        REMOVE
    };

    static constexpr const char* TAG = "QuestWindow";

    using Component::Component;

    Ref<Button> button;
    Ref<QuestFace> face;
    Prefab animeOb;
    Prefab baseQuestResult;

    /// For a quest that is among the held ones.
    void init(QuestCtr& spawner, int id);
    const Quest& quest() const { return quest_; }
    bool isBoss() const { return face->boss; }
    /// Asks about the scene that has been requested.
    bool isScene(Scene asked) const { return machine_.nextScene == asked; }
    bool isTapOK() const { return tap_ok; }
    bool isOverlap() const;
    /// Gives the quest up at once, and fades away.
    void remove();

    void tap();
    void dragBasePosSet();
    void drag();
    void dragEnd();

    void start() override;
    void update(float dt) override;

private:
    /// The next popup.
    enum class Reward { SINDO, LV, ITEM, DONE };

    void changeScene(Scene wanted);
    void sceneTask(Scene current, float dt);
    void sceneInit(Scene entered);
    void walkInit();
    void successInit();
    void resultInit();
    void resultTask();
    void challenge(BattleMode boss);
    /// Takes the quest from the held ones, the first time only.
    void release();
    QuestResult& makeQuestResult();
    void makeQuestResultItem(const std::string& name) { makeQuestResult().initItem(name); }
    void close();
    Vec2 pointer() const;

    Ref<GameData> gd;
    Ref<GameMain> gm;
    Ref<QuestCtr> spawner_;
    Quest quest_;
    bool held_ = true;
    bool success = false;

    SceneMachine<Scene> machine_;
    WaitTimer wait_;
    float in_baseScale = 1;
    Ref<QuestWalk> walk_;
    Reward result_s = Reward::SINDO;
    int popups_ = 0;
    Vec2 popup_place_;
    Interval removeCheck_c;

    bool tap_ok = false;
    /// The pointer's latest action was a drag, so its release is no tap.
    bool drag_now = false;
    CardDrag drag_;
};

}  // namespace quib
