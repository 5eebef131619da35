/*
 * Keeps the quest board supplied with cards. On each frame, update first makes up for time away if
 * needed, then deals a timed card when one is due, works off the cards asked for through a static
 * counter, runs the goddess's bonus deals and clears progress cards on request. These deals all
 * end in makeQuest(int, bool), which finds a place and adds the card to list_quest. Duplicates,
 * placement and removal are all judged by that list.
 */
#include "home/quests/quest_ctr.h"

#include <limits>
#include <utility>

#include "engine/error.h"
#include "engine/world.h"
#include "home/bottom_bar.h"
#include "home/quests/board.h"

namespace quib {
namespace {

constexpr float GODDESS_INTERVAL = 3;
/// Far more than a board holds. Without it, years away with no quest to pick would be worked through one by one.
constexpr int MOST_INTERVALS_CAUGHT_UP = 200;

/// What a card at a place of the board covers of the canvas.
Rect cardAt(Vec2 place) {
    return Rect::around(place * board::SCALE, board::CARD);
}

float sharedArea(const Rect& one, const Rect& other) {
    const Rect shared = one.intersection(other);
    return shared.empty() ? 0 : shared.width * shared.height;
}

}  // namespace

void QuestCtr::update(float dt) {
    // The exchange returns the old value, so this runs on the first update only. Held quests come
    // first, so that sleepTime's picks can see their cards as duplicates.
    if (!std::exchange(makeOldAndSleepQuestsOK, true)) {
        makeOldQuests();
        sleepTime();
    }
    if (std::exchange(sleepTimeStatic_on, false)) sleepTime();
    realTimeMaking();
    for (; makeQuestStaticCount > 0; --makeQuestStaticCount) makeQuest();
    goddessTask(dt);
    if (std::exchange(removeAllSindoQuests_on, false)) removeAllSindoQuests();
}

void QuestCtr::makeOldQuests() {
    // Loops over a copy, since the erase below would invalidate iterators into questHave.
    for (const int id : std::vector(gd->sd.questHave)) {
        if (gd->lib_q.has(id)) {
            makeQuest(id, /*only_make=*/true);
        } else {
            logLine("dropped the held quest {}, which {} lacks", id, gd->lib_q.path());
            std::erase(gd->sd.questHave, id);
            gd->sd.questNum = static_cast<int>(gd->sd.questHave.size());
        }
    }
}

void QuestCtr::sleepTime() {
    // Counts whole intervals: 100 seconds at 30 each give 3. With less than one, questTime is left
    // alone, so the part already waited still counts.
    const int missed = truncToInt(MyWork::now().secondsSince(gd->sd.questTime) / gd->getQuestSecond());
    if (missed < 1) return;
    // An interval is used up even when makeQuest finds nothing to pick.
    for (int left = std::min(missed, MOST_INTERVALS_CAUGHT_UP); left > 0 && gd->isAddQuest(); --left) makeQuest();
    gd->upQuestTime();
}

void QuestCtr::realTimeMaking() {
    if (!realtimeMaking_on || !gd->isAddQuest() || MyWork::now() < nextTime) return;
    makeQuest();
    // upNextTime counts from questTime, so this has to come before it.
    gd->upQuestTime();
    upNextTime();
}

void QuestCtr::realTimeMakingOn() {
    setRealTimeMaking(true);
    upNextTime();
}

void QuestCtr::upNextTime() {
    nextTime = gd->sd.questTime.plusSeconds(gd->getQuestSecond());
}

void QuestCtr::startGoddess(DateTime end) {
    goddess_on = true;
    goddess_time = end;
    goddess_c = {};
}

void QuestCtr::goddessTask(float dt) {
    if (!goddess_on || !goddess_c.elapses(dt, GODDESS_INTERVAL)) return;
    if (gd->isAddQuest()) goddess_makeQuest();
    // The end is looked at only on these ticks and after the deal, so one last card can land
    // shortly past it.
    if (MyWork::now() >= goddess_time) endGoddess();
}

void QuestCtr::goddess_makeQuest() {
    if (const int id = picker().selectBonusQuest(); id > 0) makeQuest(id);
}

QuestPicker QuestCtr::picker() const {
    // The lambda holds this, so a picker must not outlive the controller.
    return {*gd, world().random, [this](int id) { return isSameQuest(id); }};
}

bool QuestCtr::isSameQuest(int id) const {
    return std::ranges::any_of(list_quest, [id](const auto& card) { return card && card->quest().ID == id; });
}

void QuestCtr::makeQuest() {
    // A secret boss is picked by its conditions, not from the table.
    if (const int id = selectQuestData(); id > 0 && gd->lib_q.has(id)) makeQuest(id);
}

void QuestCtr::makeQuest(int id, bool only_make) {
    if (!only_make) gd->addQuest(id);
    Node& card = layerBase->instantiate(questWindow, "QuestWindow");
    // Done before the card joins list_quest, or findPlace would weigh the new card as an obstacle
    // to itself.
    card.position = findPlace();
    card.setScale(board::CARD_SCALE);
    std::erase(list_quest, nullptr);
    list_quest.emplace_back(card.get<QuestWindow>())->init(*this, id);
}

/// The least covered of some random places, so that a new card can usually be read where it lands.
Vec2 QuestCtr::findPlace() const {
    constexpr int TRIES = 16;
    // Lying on another card is less of a loss than lying out of sight.
    constexpr float HIDDEN_WEIGHT = 3;
    Random& random = world().decorRandom;
    Vec2 best;
    float least = std::numeric_limits<float>::max();
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        // These ranges lie inside board::contains by 50 at both sides, 60 at the low end of y and
        // 70 at the high end, so a new card does not start where it would be thrown away.
        const Vec2 place{static_cast<float>(random.range(50 - board::RIGHT, board::RIGHT - 50)),
                         static_cast<float>(random.range(70 - board::TOP, board::TOP - 200))};
        float covered = 0;
        for (const Rect& area : keepClear) covered += HIDDEN_WEIGHT * sharedArea(cardAt(place), area);
        for (const auto& card : list_quest) {
            if (card) covered += sharedArea(cardAt(place), cardAt(card->node().position));
        }
        // 100 units under a keepClear area weigh as much as 300 under a card. A tie keeps the
        // earlier place, and the first try always sets best.
        if (covered >= least) continue;
        least = covered;
        best = place;
    }
    return best;
}

void QuestCtr::removeAllQuests() {
    // The loop runs over a list already taken out of the member, so changes to list_quest during a
    // removal can't upset it.
    for (const auto& card : std::exchange(list_quest, {})) {
        if (card) card->remove();
    }
    gd->sd.questNum = 0;
}

void QuestCtr::removeAllSindoQuests() {
    for (auto& card : list_quest) {
        if (!card || card->quest().sindo <= 0 || card->isBoss() || !card->isScene(QuestWindow::Scene::WAIT)) continue;
        // The entry becomes null instead of being erased, which keeps the loop valid. The next
        // deal drops it.
        std::exchange(card, nullptr)->remove();
    }
}

bool QuestCtr::setFront(QuestWindow& card) {
    if (selectQuest.get() == &card) return false;
    // The former front card goes back to layerBase first, so layerFront holds one chosen card at a
    // time.
    dropFront();
    selectQuest = card;
    card.node().setParent(*layerFront);
    return true;
}

void QuestCtr::dropFront() {
    if (selectQuest) std::exchange(selectQuest, nullptr)->node().setParent(*layerBase);
}

void QuestCtr::buttonFront() {
    if (!GameMain::isHome()) return;
    gd->seSelect();
    // The front card rejoins the others first, so that it moves along with them.
    dropFront();
    // The layer's present parent tells which way to switch, so there is no separate flag to keep
    // in step.
    const bool to_front = layerBase->parent() == &node();
    layerBase->setParent(to_front ? *questsFront : node());
    layerBase->sendToBack();
    questButtonText->wording = to_front ? Phrase{"ｸｴｽﾄ奥", "Quest back"} : Phrase{"ｸｴｽﾄ手前", "Quest front"};
    questButtonText->up();
    BottomBar::Ctr::setText({"クエストが勇者の影に隠れてしまっている時に、手前に出したり、逆に奥に隠したりできます。",
                             "Can move quest to front or back."});
}

}  // namespace quib
