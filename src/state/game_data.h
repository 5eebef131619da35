#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "foundation/drawing/my_touch.h"
#include "foundation/info_window.h"
#include "foundation/my_sound.h"
#include "foundation/my_work.h"
#include "state/orbs.h"
#include "state/save_data.h"
#include "state/tables.h"

namespace quib {

/// The game state: the live saved record, the shared tables and the shared sound player. It lives on the node
/// "GameData" for the whole run. Screens change the state through it or in `sd`, and then call `save`.
class GameData : public Component, public ButtonSounds {
public:
    using BraveID = CharacterData::BraveID;
    using Merit = BraveMeritDataLib::Para;
    using UnlockFunction = SaveData::UnlockFunction;

    /// The rewards that everyone earns as the ranking gains entrants.
    enum class RankingMerit {
        QUEST_PLUS1,
        QUEST_UPLEVEL,
        QUEST_PLUS1_2,
        TAPLEVEL_PLUS1,
        TAPLEVEL_PLUS2,
        TAPLEVEL_PLUS3
    };
    /// The common sound effects, by their slots in `s`. The first three are the normal, lucky and god taps.
    enum class Se { QUIB1, QUIB2, QUIB3, OK, SELECT, CANCEL, UNLOCK };

    static constexpr int MAXLV = 100'000'000;
    static constexpr int MAXSINDO = 500;
    static constexpr int AREASINDO = 100;
    static constexpr int BRAVE_BOX_MAX = 20;
    /// The cap of gold, gp and medals.
    static constexpr int MONEY_MAX = 99'999'999;
    static constexpr int RANKING_MERITS = 6;
    /// The preference entry that holds the record.
    static constexpr const char* savePath = "crgdfqsjwckrzx";

    static inline bool& saveNow = perWorld(false);
    /// The stored record could not be read. The run goes on from the default state, and saves only once the record
    /// is kept elsewhere.
    static inline bool& LOAD_ERROR = perWorld(false);
    /// For developers: loads the record from a plain JSON file, and never saves.
    static inline bool& DEBUG = perWorld(false);
    /// For developers: keeps the game off the network.
    static inline bool& NETOFF = perWorld(false);

    /// Runs the whole start-up. `start_banner` starts the banner advert, before the record is loaded.
    explicit GameData(Node& node, const std::function<void()>& start_banner = {});
    /// The one on the node "GameData"; an error when there is none.
    static GameData& find();

    /// Holds the cipher pair of the saved record.
    MyWork w;
    MyTouch t;
    MySound& s;
    ItemDataLib lib_item;
    QuestDataLib lib_q;
    BraveDataLib lib_b;
    BraveMeritDataLib lib_bm;
    SaveData sd;
    /// The older account client's login code.
    std::string passCode;
    BattleMode battleMode = BattleMode::NONE;
    BattleWin battleWin = BattleWin::NONE;
    /// A story has been unlocked and not looked at.
    bool storyNew = false;
    /// The hidden line that `debugText` writes on, when the first scene has one.
    Ref<Text> text_debug_text;

    // Start-up, load and save (game_data.cpp)

    /// Fills a fresh record with the default state.
    void initValue();
    /// Replaces `sd` by the stored record, or stores `sd` when there is none. A record that cannot be read is kept in a
    /// file beside the store, and `sd` is stored in its place.
    void load();
    /// Puts the level and the progress on the home screen's bars.
    void initShow();
    /// Does nothing while a load is under way, nor after a load error whose record could not be kept. When the store
    /// refuses it, the old record stays, the player is told once, and the next save tries again.
    void save();
    void saveGuard_save();
    void saveGuard_load();
    /// The stored record, deciphered.
    std::string getSaveDataStr() const { return w.loadPrefAngo(savePath); }
    void debugText(const std::string& text);
    static void debugLog(const std::string& text) { MyWork::log(text); }

    /// Shows a message box above every screen, as soon as there is one.
    void tell(const Phrase& notice);
    /// What `tell` has not yet shown: the last save, at the quit notice, has no frame left to show it in.
    const std::vector<Phrase>& untold() const { return notices; }

    void update(float dt) override;

    // Heroes, level, money and items (game_data_heroes.cpp)

    /// The active hero.
    BraveData& getBraveData() const { return getBraveData(sd.braveActiveIndex); }
    /// An error when the box has no such place.
    BraveData& getBraveData(int index) const;
    /// A level-1 hero with random growth factors, not yet in the box.
    static std::shared_ptr<BraveData> makeNewBraveData(BraveID type);
    void addBrave(std::shared_ptr<BraveData> hero);
    /// The same hero stays active. The last hero cannot be removed.
    void removeBrave(int index);

    int getLv() const { return getBraveData().lv; }
    /// These leave the other parameters to `CharacterData::enableLvToPara`.
    void addLv(int x);
    void setLv(int level);
    /// Also rolls the home screen's counter.
    void addLvAndHome(int x);

    int getGold() const { return sd.gold; }
    bool isUseGold(int x) const { return sd.gold >= x; }
    void addGold(int x);
    void useGold(int x);
    void addGp(int x);
    void useGp(int x);
    void addMedal(int x);
    void useMedal(int x);

    std::vector<BattleItemData>& getItems(int index) const { return getBraveData(index).items; }
    void addItem(int id, int count = 1);
    int getItemNum(int id) const { return getItemNum(sd.braveActiveIndex, id); }
    int getItemNum(int index, int id) const;

    /// Starts a new run for the active hero: progress, quests and mini-games begin again.
    void resetWhenNewBrave();
    void resetQuest();
    void ResetMiniGame();

    // Progress and quests (game_data_quests.cpp)

    int getSindo() const { return sd.sindo; }
    void addSindo(int x);
    void setSindo(int x);

    /// Each area has boss points at 30, 60, 90 and 100. A progress between two belongs to the one before it.
    static int getQuestBossKillIndex(int sindo);
    static int getQuestBossKillSindo(int index);
    static bool isQuestSindoIsBoss(int sindo);
    void setQuestBossKill(int sindo);
    void setQuestBossKillOff(int sindo);
    bool isQuestBossKillOK(int sindo) const;
    /// Every boss point up to that progress is beaten.
    bool isQuestBossKillSindoOK(int sindo) const;
    void setQuestSindoLock() { sd.questSindoLock = true; }
    void setQuestSindoUnlock() { sd.questSindoLock = false; }
    bool isQuestSindoLock() const { return sd.questSindoLock; }

    /// The board has room for another card.
    bool isAddQuest() const { return sd.questNum < sd.questNumMax; }
    void addQuest(int id);
    void removeQuest(int id);
    /// Works out the board's capacity from the shield orbs.
    void upQuestStockNum();
    /// Starts a new quest interval, and saves.
    void upQuestTime();
    /// The seconds between two new quests.
    int getQuestSecond();

    void addQuestSuccessNum(int id);
    void addQuestFailureNum(int id);
    void addQuestChallengeNum(int id);
    int getQuestSuccessNum(int id) const { return questCounters(id).successNum; }
    int getQuestFailureNum(int id) const { return questCounters(id).failureNum; }
    int getQuestChallengeNum(int id) const { return questCounters(id).challengeNum; }
    /// From 1 to 99: a point better for every 500 levels that the hero has over `base_lv`.
    int getQuestSuccessPer(int base, int base_lv) const;
    int getQuestDangerPer(int base, int base_lv) const;
    static int getQuestGetLv(int base) { return base; }

    // Abilities of the hero types, and ranking rewards (game_data_merits.cpp)

    /// Lends a type's abilities to every hero from now on.
    void learnMerit(BraveID type);
    bool isMeritOK(int type) const;
    /// The type's own value plus those of the other types that are learned.
    int addHaveMerit(BraveID type, Merit ability) const;
    int getMeritLucky() const { return activeMerit(Merit::LUCKY); }
    int getMeritGod() const { return activeMerit(Merit::GOD); }
    int getMeritQuest() const { return activeMerit(Merit::QUEST); }
    int getMeritTapLevel() const { return activeMerit(Merit::TAPLEVEL); }
    int getMeritLuckyTime() const { return activeMerit(Merit::LUCKYTIME); }
    int getMeritGodTime() const { return activeMerit(Merit::GODTIME); }
    int getMeritGoddessTime() const { return activeMerit(Merit::GODDESS); }
    int getMeritMDungeonRiceBall() const { return activeMerit(Merit::DUN_RICEBALL); }
    int getMeritMDungeonNakama() const { return activeMerit(Merit::DUN_NAKAMA); }
    static std::string getBraveMeritText(Merit ability);
    /// As in "Lucky tap+5%"; nothing when the type lacks the ability.
    std::optional<std::string> getBraveMeritTextPlus(Merit ability, BraveID type) const;
    /// The number of ability columns, which start at `Merit::LUCKY`.
    int getBraveMeritNumMax() const;

    /// Earns every reward that so many entrants reach, and tells which of them are new.
    std::array<bool, RANKING_MERITS> calcRankingMerit(int entrants);
    void onRankingMerit(RankingMerit reward) { sd.rankingMerit[reward] = true; }
    bool isRankingMerit(RankingMerit reward) const { return sd.rankingMerit[reward]; }
    static int getRankingMeritEntryNumMax() { return RANKING_MERITS; }
    static int getRankingMeritEntryNum(RankingMerit reward);
    static std::optional<std::string> getRankingMeritText(RankingMerit reward);
    /// 0 until the reward is earned.
    int getRankingMeritValue(RankingMerit reward) const { return static_cast<int>(getRankingMeritValueF(reward)); }
    float getRankingMeritValueF(RankingMerit reward) const;
    float getRankingMerit_QuestUpLevel() const { return getRankingMeritValueF(RankingMerit::QUEST_UPLEVEL); }
    int getRankingMerit_TapLevel() const;
    int getRankingMerit_QuestNum() const;

    // Unlocks and stories (game_data_unlocks.cpp)

    void unlockFunction(UnlockFunction function) { sd.unlock_function[function] = true; }
    void lockFunction(UnlockFunction function) { sd.unlock_function[function] = false; }
    bool isUnlockFunction(UnlockFunction function) const { return sd.unlock_function[function]; }
    /// The function's "new" mark has been seen.
    void setUnlockFunctionNewComp(UnlockFunction function) { sd.unlock_function_new[function] = true; }
    bool isUnlockFunctionNewComp(UnlockFunction function) const { return sd.unlock_function_new[function]; }
    static std::string getUnlockFunctionStr(UnlockFunction function);
    /// Announces the functions named in `text`, one a line. It saves unless the text is empty.
    void showUnlockFunction(const std::string& text, bool story_unlocked = false);
    void showUnlockFunction(std::same_as<bool> auto story_unlocked) { showUnlockFunction("", story_unlocked); }

    void unlockStory(int id) { sd.unlock_story[id] = true; }
    void lockStroy(int id) { sd.unlock_story[id] = false; }
    bool isStoryUnlock(int id) const { return sd.unlock_story[id]; }
    void addStoryShowNum(int id);
    int getStoryShowNum(int id) const { return sd.story_showNum[id]; }
    void clearStoryShowNum(int id) { sd.story_showNum[id] = 0; }

    // The mini-games (game_data_minigames.cpp)

    /// The level of the opponents on a floor or in a round.
    static int makeMiniGameDefaultLv(int f);
    /// For developers: gives the active hero that level, in full health.
    void setDefaultLvMiniGame(int f);
    static int makeGold(int f);
    void addMiniCardTip(int x);
    /// A full collection gives up its weakest common card for the new one.
    void addMiniCardCard(int id);
    int getMiniCardCardNum() const;
    void addMiniDungeonItem(CaveItem item) { sd.minid_items.push_back(item); }
    void clearMiniDungeonItem() { sd.minid_items.clear(); }

    // Sounds, help and windows (game_data_windows.cpp)

    void se(int id) { s.se2(id); }
    void se(Se sound) { se(static_cast<int>(sound)); }
    /// An effect under "sound/se/".
    void se(const std::string& name) { s.se("sound/se/" + name); }
    void seOK() override { se(Se::OK); }
    void seSelect() { se(Se::SELECT); }
    void seCancel() override { se(Se::CANCEL); }
    void seUnlock() { se(Se::UNLOCK); }

    /// Opens a set of help pages, which closes itself.
    Node& showHelp(int id, Node& parent);
    /// The same on the home canvas.
    Node& showHelp(int id);
    void makeWindowOK(const std::string& comment, const std::string& comment_en, MyWork::ClickMethod on_ok = {});
    void makeWindowOK(const std::string& title, const std::string& comment, const std::string& title_en,
                      const std::string& comment_en, MyWork::ClickMethod on_ok);
    /// Grants what a pass word bought, and saves.
    void passwordShop(int item_id);
    /// Replaces the pass-word shop's window by the home window.
    static void passwordShopEnd(Node& shop);

private:
    void loadDebugRecord();
    /// Plays on from the stored entry, and says whether it could. An empty one is a first start.
    bool loadEntry(const std::string& entry);
    /// After a load error: keeps the stored entry in a file, unless one holds it already, and stores the default state
    /// in its place.
    void keepUnreadableRecord(const std::string& entry);
    /// Tells the player once where a damaged store was kept, and whether the game `goes_on` from what was in it.
    void tellKeptStores(bool goes_on);
    /// Once the player has been told: the store no longer names its kept files.
    void forgetKeptStores();
    void bringUpToDate();
    QuestSaveData questCounters(int id) const { return sd.questData[id].value_or(QuestSaveData{}); }
    int activeMerit(Merit ability) const { return addHaveMerit(getBraveData().getBraveID(), ability); }

    /// Saving is refused from the start of a load until it has succeeded, or until an unreadable record is safe.
    bool loadNow = false;
    /// The last save was refused by the store, and the player has been told. Told once while the store refuses, and
    /// again should it refuse once more after taking a save.
    bool saveRefused = false;
    /// Message boxes waiting for a screen to show them on.
    std::vector<Phrase> notices;
    /// False while the notice of the kept stores waits among them.
    bool keptStoresShown = true;
};

}  // namespace quib
