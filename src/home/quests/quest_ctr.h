#pragma once

#include "foundation/ui_text_jp_or_en.h"
#include "home/game_main.h"
#include "home/quests/quest_picker.h"
#include "home/quests/quest_window.h"

namespace quib {

/// The quest board: it deals a card every interval of real time, time away included, while there is room.
class QuestCtr : public Component, public QuestRequests, public QuestBoard {
public:
    QuestCtr(Node& node, GameMain& main) : Component(node), gd(GameData::find()), gm(main) {}
    /// The one on "Quests" under the home canvas.
    static QuestCtr& find() { return GameMain::find().questsGO->get<QuestCtr>(); }

    const Ref<GameData> gd;
    const Ref<GameMain> gm;
    Prefab questWindow;
    /// Holds the cards. It lies under this node, behind the hero, or under `questsFront`.
    Ref<Node> layerBase;
    Ref<Node> questsFront;
    /// Always in front of the hero: the card that was touched last, and the rewards' popups.
    Ref<Node> layerFront;
    Ref<Node> layerResult;
    Ref<UITextJpOrEn> questButtonText;
    /// The parts of the canvas where a card would be hidden.
    std::vector<Rect> keepClear;

    /// Picks a quest and deals its card; there may be none to pick.
    void makeQuest();
    /// With `only_make`, the quest is among the held ones already.
    void makeQuest(int id, bool only_make = false);
    int selectQuestData(bool goddess = false) const { return picker().selectQuestData(goddess); }
    /// A card of that quest is on the board.
    bool isSameQuest(int id) const;
    /// Oldest first. Those that have gone since the last deal are null.
    const std::vector<Ref<QuestWindow>>& cards() const { return list_quest; }

    void removeAllQuests() override;
    /// False when the card was in front already.
    bool setFront(QuestWindow& card);
    void buttonFront();

    /// Deals a bonus card every few seconds until then.
    void startGoddess(DateTime end);
    void endGoddess() { goddess_on = false; }
    void setRealTimeMaking(bool on) { realtimeMaking_on = on; }
    void realTimeMakingOn();
    void realTimeMakinOff() { setRealTimeMaking(false); }

    void start() override { realTimeMakingOn(); }
    void update(float dt) override;

private:
    QuestPicker picker() const;
    Vec2 findPlace() const;
    void makeOldQuests();
    void sleepTime();
    void realTimeMaking();
    void upNextTime();
    void goddessTask(float dt);
    void goddess_makeQuest();
    void removeAllSindoQuests();
    void dropFront();

    std::vector<Ref<QuestWindow>> list_quest;
    /// The card under `layerFront`.
    Ref<QuestWindow> selectQuest;
    bool makeOldAndSleepQuestsOK = false;
    bool realtimeMaking_on = true;
    /// When the next card is due.
    DateTime nextTime;
    bool goddess_on = false;
    DateTime goddess_time;
    Interval goddess_c;
};

}  // namespace quib
