/*
 * Runs one quest card from popping in to its disappearance. `update` steps a scene machine:
 * `sceneInit` sets the shared timer and does a scene's one-time work, while `sceneTask` animates
 * the scene and asks for the next when the time is up. A tap on a waiting card leads either
 * through the walk, the mark and the reward popups, or straight into a boss battle. On these ways
 * and when it is given up, the card drops its quest from the held ones through `release`. `init`
 * has to come first, as it supplies the data and the spawner that the rest uses.
 */
#include "home/quests/quest_window.h"

#include <utility>

#include "engine/trigger_area.h"
#include "engine/world.h"
#include "foundation/ui/motion.h"
#include "home/brave_ctr.h"
#include "home/quests/board.h"
#include "home/quests/quest_ctr.h"

namespace quib {
namespace {

// Where popping in starts, and also the scale that `close` hands to the shrinking effect.
constexpr float SMALLEST_SCALE = 0.1f;
/// Seconds for popping in, and for each of the walk, the cheer and the mark.
constexpr float BEAT = 0.5f;
constexpr float POPUP_GAP = 0.35f;
constexpr float FADE_SECONDS = 0.35f;
constexpr float OFF_BOARD_CHECK = 0.5f;

// `NONE` stands for a quest without a battle of its own, which `tap` sends on the walk instead.
BattleMode battleOf(QuestDataLib::Type type) {
    switch (type) {
        case QuestDataLib::Type::MAO: return BattleMode::MAO;
        case QuestDataLib::Type::DAIMAO: return BattleMode::DAIMAO;
        case QuestDataLib::Type::VELMO: return BattleMode::VELMO;
        default: return BattleMode::NONE;
    }
}

Phrase chainNews(BattleMode boss) {
    if (boss == BattleMode::DAIMAO) {
        return {"隠しボス大魔王の出現条件クエストをコンプリートした！",
                "You completed the Quest of the Deep devil lord of secret boss!"};
    }
    return {"隠しボスヴェルモの出現条件クエストをコンプリートした！",
            "You completed the Quest of the Velmo of secret boss!"};
}

}  // namespace

void QuestWindow::init(QuestCtr& spawner, int id) {
    spawner_ = spawner;
    gd = spawner.gd;
    gm = spawner.gm;
    quest_ = Quest(*gd, id);
    face->makeWindow(quest_, gd->lib_q);
    button->name += ":" + std::to_string(id);
}

void QuestWindow::start() {
    // Read before the card is shrunk, because IN grows it back to this scale; afterwards it would
    // be 0.1.
    in_baseScale = node().scale.x;
    node().setScale(SMALLEST_SCALE);
    changeScene(Scene::IN);
}

// REMOVE is final. Once it has been requested, a later request is dropped, so a fading card cannot
// start its quest or come back.
void QuestWindow::changeScene(Scene wanted) {
    if (!isScene(Scene::REMOVE)) machine_.change(wanted);
}

void QuestWindow::update(float dt) {
    machine_.step([&](Scene current) { sceneTask(current, dt); }, [this](Scene entered) { sceneInit(entered); });
    wait_.tick(dt);
}

void QuestWindow::sceneTask(Scene current, float dt) {
    const auto afterWait = [this](Scene next) {
        if (wait_.isEnd()) changeScene(next);
    };
    switch (current) {
        case Scene::NONE: return;
        case Scene::IN:
            node().setScale(mix(SMALLEST_SCALE, in_baseScale, wait_.progress()));
            return afterWait(Scene::WAIT);
        case Scene::WAIT:
            drag_.step(node().position, dt);
            // A tapped card can still be in WAIT while its next scene is only requested; `tap_ok`
            // keeps it from being given up then. The interval stands first so that it goes on
            // counting whatever the other two tests say.
            if (removeCheck_c.elapses(dt, OFF_BOARD_CHECK) && !tap_ok && !board::contains(node().position)) remove();
            return;
        case Scene::WALK: walk_->setProgress(wait_.progress()); return afterWait(Scene::WALKOK);
        case Scene::WALKOK: return afterWait(Scene::SUCCESS);
        case Scene::SUCCESS: return afterWait(Scene::RESULT);
        case Scene::RESULT: return resultTask();
        case Scene::REMOVE:
            node().alpha = 1 - wait_.progress();
            if (wait_.isEnd()) node().destroy();
    }
}

void QuestWindow::sceneInit(Scene entered) {
    wait_.set(entered == Scene::REMOVE ? FADE_SECONDS : BEAT);
    switch (entered) {
        case Scene::WALK: return walkInit();
        case Scene::WALKOK: return walk_->animeAnimator->setFlag(success ? "win" : "lose", true);
        case Scene::SUCCESS: return successInit();
        case Scene::RESULT: return resultInit();
        default: return;
    }
}

/// Everything is paid and saved before the show starts, so that quitting during it loses nothing.
void QuestWindow::walkInit() {
    release();
    const QuestOutcome outcome = quest_.makeResult(*gd, world().random);
    success = outcome.success;
    // The other cards of this kind are cleared here, before the walk begins, and not when the
    // result is shown.
    if (outcome.locked) QuestCtr::removeAllSindoQuestsOn();
    if (outcome.completedChain != BattleMode::NONE) {
        gd->seUnlock();
        InfoWindow::makeOK(chainNews(outcome.completedChain));
    }
    face->showOdds(quest_);
    walk_ = face->node().instantiate(animeOb).get<QuestWalk>();
    walk_->hero->sprite = gm->braveCtr->braveImg->sprite;
    walk_->setProgress(0);
}

void QuestWindow::successInit() {
    (success ? walk_->animeSuccess : walk_->animeFailure)->show();
    gd->se(success ? "q_success" : "q_failure");
    if (success) ui::sparkle(walk_->node(), {});
}

void QuestWindow::resultInit() {
    // Drops the half second that `sceneInit` has just set, so that the first popup need not wait
    // for it.
    wait_.clear();
    if (!success) return close();
    if (quest_.lv > 0) {
        LvRequests::setLevel(gd->getLv());
        gm->makeLvIcon(GameMain::LevelType::NORMAL, quest_.lv);
    }
    if (quest_.sindo > 0) {
        MaoBarRequests::setSindo(gd->getSindo());
        MapWalkRequests::setSindo(gd->getSindo());
    }
    // A king's defeat opens a story, whether or not it paid levels.
    if (isBoss()) GameMain::unlockLoop_quib_checkON();
}

// Hands out one reward a call, moving `result_s` on before it looks at the amount. A reward of
// zero therefore costs a frame but no pause. With no progress, 2 levels and no item, the first
// call only moves on to LV, the second shows the levels and waits 0.35 seconds, and the next one
// after that closes the card.
void QuestWindow::resultTask() {
    if (!wait_.isEnd()) return;
    switch (result_s) {
        case Reward::SINDO:
            result_s = Reward::LV;
            if (quest_.sindo <= 0) return;
            makeQuestResult().initSindo(quest_.sindo);
            return wait_.set(POPUP_GAP);
        case Reward::LV:
            result_s = Reward::ITEM;
            if (quest_.lv <= 0) return;
            makeQuestResult().initLv(quest_.lv);
            return wait_.set(POPUP_GAP);
        case Reward::ITEM:
            if (quest_.itemID > 0) makeQuestResultItem(gd->lib_item.name(quest_.itemID));
            return close();
        case Reward::DONE: return;
    }
}

/// Somewhere near the card. Each popup of one card has a row of its own, so that none hides another.
QuestResult& QuestWindow::makeQuestResult() {
    constexpr Vec2 SCATTER{60, 40};
    constexpr float ROW = 42;
    // What keeps the widest of them on the screen until it has gone.
    constexpr Rect ROOM{-84, -100, 168, 150};
    // The place is chosen for the first popup only, and the later ones hang below it in steps of
    // 42: at y 50 the three rows would be 50, 8 and -34.
    if (popups_ == 0) {
        // The scatter is mere decoration, so it draws from a generator other than the one that
        // decides the quest's outcome.
        Random& random = world().decorRandom;
        const Vec2 near = node().toParent()({random.real(-SCATTER.x, SCATTER.x), random.real(-SCATTER.y, SCATTER.y)});
        popup_place_ = {std::clamp(near.x, ROOM.x, ROOM.high().x), std::clamp(near.y, ROOM.y, ROOM.high().y)};
    }
    Node& popup = spawner_->layerResult->instantiate(baseQuestResult, "QuestResult");
    popup.position = popup_place_ - Vec2{0, ROW * static_cast<float>(popups_++)};
    popup.setScale(0);
    return popup.get<QuestResult>();
}

void QuestWindow::close() {
    constexpr float SHRINK_SPEED = 5;
    // The scene stays RESULT while the card shrinks, so `resultTask` is still called; DONE makes
    // those calls do nothing.
    result_s = Reward::DONE;
    node().add<GOEffectSmallLost>().init(SHRINK_SPEED, SMALLEST_SCALE);
}

void QuestWindow::release() {
    // The flag is cleared in the same step as it is read, so a second call on the same card cannot
    // remove the quest again.
    if (std::exchange(held_, false)) gd->removeQuest(quest_.ID);
}

void QuestWindow::remove() {
    release();
    changeScene(Scene::REMOVE);
}

bool QuestWindow::isOverlap() const {
    return node().get<TriggerArea>().touches(TAG);
}

void QuestWindow::tap() {
    // A drag's release arrives as a tap too. Reading `drag_now` also clears it, so only that one
    // tap is swallowed.
    if (tap_ok || std::exchange(drag_now, false) || !GameMain::isHome()) return;
    // The first tap on a covered card only uncovers it.
    if (spawner_->setFront(*this) && isOverlap()) return;
    if (!machine_.is(Scene::WAIT)) return;
    // Set before the next scene is asked for, so that further taps are ignored; only a refused
    // battle takes it back.
    tap_ok = true;
    gd->se("q_tap");
    const BattleMode battle = isBoss() ? battleOf(quest_.type) : BattleMode::NONE;
    battle == BattleMode::NONE ? changeScene(Scene::WALK) : challenge(battle);
}

void QuestWindow::challenge(BattleMode boss) {
    GameMain::setBattleMode(boss, quest_.ID);
    // On refusal the quest stays held and no challenge is counted, and the card can be tapped
    // again.
    if (gm->refuseDeadBrave()) {
        tap_ok = false;
        return;
    }
    release();
    gd->addQuestChallengeNum(quest_.ID);
    GameMain::changeScene(GameScene::BATTLE);
    // Comes last, because the card's members are needed up to here.
    node().destroy();
}

// Cards lie in layers that are enlarged by `board::SCALE`, so the pointer is divided by it to be
// comparable with a card's position.
Vec2 QuestWindow::pointer() const {
    return world().input.pointer / board::SCALE;
}

void QuestWindow::dragBasePosSet() {
    drag_.dragBasePosSet(pointer(), node().position);
}

void QuestWindow::drag() {
    spawner_->setFront(*this);
    drag_now = true;
    // A card in another scene still comes to the front when dragged, but does not move.
    if (machine_.is(Scene::WAIT)) drag_.drag(pointer(), node().position);
}

void QuestWindow::dragEnd() {
    // The card then glides on through `drag_.step` in WAIT, which may carry it off the board and
    // so give the quest up.
    drag_.dragSetInertia(node().position);
    drag_now = false;
}

}  // namespace quib
