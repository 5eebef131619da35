#pragma once

#include <string>

#include "engine/per_world.h"
#include "foundation/phrase.h"
#include "state/character_data.h"
#include "state/safe_math.h"
#include "state/shared_enums.h"

// How the layers below the home screen reach it. A request is a mailbox: the caller sets a value, and the owner acts on
// it in its next frame. Each owner derives from its mailbox, so `LvRequests::setLevel` is `LvCtr::setLevel`.

namespace quib {

/// What can be asked of `GameMain`.
struct GameMainRequests {
    using Scene = GameScene;

    static inline Scene& scene = perWorld(Scene::NONE);
    static inline Scene& nextScene = perWorld(Scene::NONE);
    static inline BattleMode& battle_mode = perWorld(BattleMode::NONE);
    static inline int& battle_questID = perWorld(0);
    static inline bool& unlockLoop_quib_checkOn = perWorld(false);

    static void changeScene(Scene next) { nextScene = next; }
    /// Asks about the scene that is up, not one that is only requested.
    static bool isScene(Scene asked) { return scene == asked; }
    static void setBattleMode(BattleMode mode, int quest_id) {
        battle_mode = mode;
        battle_questID = quest_id;
    }
    /// Has the home screen look for level unlocks once.
    static void unlockLoop_quib_checkON() { unlockLoop_quib_checkOn = true; }
};

/// What can be asked of `LvCtr`: the level that the counter rolls to.
struct LvRequests {
    static inline int& setLv = perWorld(0);

    static void setLevel(int level) { setLv = level; }
};

/// What can be asked of `MaoBarCtr`, the progress bar.
struct MaoBarRequests {
    /// The progress shown, which counts up to `sindo_gauge`.
    static inline int& sindo = perWorld(0);
    static inline int& sindo_gauge = perWorld(0);
    static inline bool& upBraveIcon_on = perWorld(false);
    static inline CharacterData::BraveID& upBraveIcon_braveID = perWorld(CharacterData::BRAVE);

    static void init(CharacterData::BraveID type, int progress) {
        setSindo2(progress);
        upBraveIcon(type);
    }
    static void reset(CharacterData::BraveID type) { init(type, 0); }
    /// Only ever raises the target.
    static void setSindo(int progress) { sindo_gauge = progress; }
    /// Jumps to one step short of the target, so that the bar is redrawn.
    static void setSindo2(int progress) {
        sindo_gauge = progress;
        sindo = safeSub(progress, 1);
    }
    static void upBraveIcon(CharacterData::BraveID type) {
        upBraveIcon_on = true;
        upBraveIcon_braveID = type;
    }
};

/// What can be asked of `MapWalk`: the progress that the map walks to.
struct MapWalkRequests {
    static inline int& targetSindo = perWorld(0);

    static void setSindo(int progress) { targetSindo = progress; }
};

/// What can be asked of `MenuBarCtr`: a refresh of its buttons.
struct MenuBarRequests {
    static inline bool& upShow_on = perWorld(false);

    static void upShow() { upShow_on = true; }
};

/// What can be asked of `BottomBar::Ctr`, the ticker.
struct BottomBarRequests {
    /// Empty when no text is waiting.
    static inline std::string& settext_text = perWorld(std::string());
    static inline bool& clearText_on = perWorld(false);

    static void setText(const Phrase& text) { settext_text = text.str(); }
    static void clearText() { clearText_on = true; }
};

/// What can be asked of `QuestCtr`, the quest spawner.
struct QuestRequests {
    static inline bool& sleepTimeStatic_on = perWorld(false);
    static inline bool& removeAllSindoQuests_on = perWorld(false);
    static inline int& makeQuestStaticCount = perWorld(0);

    /// Catches up with the time away.
    static void sleepTimeStatic() { sleepTimeStatic_on = true; }
    /// Removes the waiting progress cards.
    static void removeAllSindoQuestsOn() { removeAllSindoQuests_on = true; }
    static void makeQuestStatic() { ++makeQuestStaticCount; }
};

/// What can be asked of `HpCtr`: a pause in the hero's real-time recovery.
struct HpRequests {
    static inline bool& recoverOff_on = perWorld(false);

    static void recoverOff() { recoverOff_on = true; }
    static void recoverOn() { recoverOff_on = false; }
};

/// What a new run needs at once of the component on "Quests" under "CanvasHome".
class QuestBoard {
public:
    virtual void removeAllQuests() = 0;

protected:
    ~QuestBoard() = default;
};

/// What `GameData::showHelp` needs of the component at the root of a help template.
class TitledHelp {
public:
    virtual void init(const std::string& title) = 0;

protected:
    ~TitledHelp() = default;
};

}  // namespace quib
