/*
 * Changes the heroes, purses, items and run progress in the record `sd`, and raises requests for
 * the screens when the level or the run changes. Level changes and `addItem` act on the active
 * hero, which `sd.braveActiveIndex` picks from the box, so the box must hold a hero first. Gold,
 * gp and medals share one pair of helpers and so the same limits. No method here calls `save`;
 * that is left to the caller once its changes are complete.
 */
#include <algorithm>

#include "engine/error.h"
#include "engine/world.h"
#include "state/game_data.h"
#include "state/requests.h"
#include "state/safe_math.h"

namespace quib {
namespace {

using Para = CharacterData::Para;

// Earnings above the cap are lost: 99,999,990 plus 20 gives 99,999,999.
void earn(int& purse, int amount) {
    purse = std::min(safeAdd(purse, amount), GameData::MONEY_MAX);
}

// A purse of 30 that spends 50 ends at 0 with no sign of the shortfall, so a caller that must
// refuse asks first, as with `isUseGold`.
void spend(int& purse, int amount) {
    purse = std::max(safeSub(purse, amount), 0);
}

/// Null while there is no home screen.
QuestBoard* findQuestBoard() {
    const Node* home = world().root().findDescendant("CanvasHome");
    const Node* quests = home ? home->findChild("Quests") : nullptr;
    return quests ? quests->tryGet<QuestBoard>() : nullptr;
}

}  // namespace

BraveData& GameData::getBraveData(int index) const {
    if (index < 0 || index >= std::ssize(sd.brave)) fail("the box has no hero {}", index);
    return *sd.brave[index];
}

std::shared_ptr<BraveData> GameData::makeNewBraveData(BraveID type) {
    auto hero = std::make_shared<BraveData>();
    CharacterData& c = *hero->cData;
    hero->ID = c.ID = type;
    for (Para slot : {Para::HP, Para::SP, Para::POWER, Para::SPEED, Para::GUARD}) {
        // Each parameter rolls its own factor, between 0.15 and 0.40.
        c.setParaUp(slot, 0.25f + world().random.real(-0.1f, 0.15f));
    }
    // The level and the growth factors must be set before `enableLvToPara` works out the other
    // parameters. The refill comes last, so that it works from the new values.
    c.setPara(Para::LV, hero->lv);
    c.enableLvToPara();
    c.recoverHpPer(100);
    c.recoverSpPer(100);
    c.name = c.nameMemo = CharacterData::getBraveTypeName(type);
    return hero;
}

void GameData::addBrave(std::shared_ptr<BraveData> hero) {
    sd.brave.push_back(std::move(hero));
}

void GameData::removeBrave(int index) {
    if (index < 0 || index >= std::ssize(sd.brave)) fail("the box has no hero {}", index);
    if (sd.brave.size() == 1) fail("the last hero cannot be removed");
    sd.brave.erase(sd.brave.begin() + index);
    // With hero 2 active, removing hero 0 moves the index to 1, and removing hero 3 leaves it
    // alone. Removing the active hero itself selects the one before it, or the new first one when
    // it was at 0.
    if (sd.braveActiveIndex >= index && sd.braveActiveIndex > 0) --sd.braveActiveIndex;
}

void GameData::addLv(int x) {
    setLv(safeAdd(getLv(), x));
}

void GameData::setLv(int level) {
    BraveData& hero = getBraveData();
    hero.lv = std::min(level, MAXLV);
    // The level is held both in the hero and in its `cData`, so both take the capped value.
    hero.cData->setPara(Para::LV, hero.lv);
    GameMainRequests::unlockLoop_quib_checkON();
}

void GameData::addLvAndHome(int x) {
    addLv(x);
    LvRequests::setLevel(getLv());
}

void GameData::addGold(int x) {
    earn(sd.gold, x);
}

void GameData::useGold(int x) {
    spend(sd.gold, x);
}

void GameData::addGp(int x) {
    earn(sd.gp, x);
}

void GameData::useGp(int x) {
    spend(sd.gp, x);
}

void GameData::addMedal(int x) {
    earn(sd.medal, x);
}

void GameData::useMedal(int x) {
    spend(sd.medal, x);
}

void GameData::addItem(int id, int count) {
    auto& items = getBraveData().items;
    // One line per item id: a repeat adds to the count, and `getItemNum` relies on this because it
    // reads just the first match.
    const auto line = std::ranges::find(items, id, &BattleItemData::ID);
    if (line == items.end()) {
        items.push_back({.ID = id, .num = count});
    } else {
        line->num = safeAdd(line->num, count);
    }
}

int GameData::getItemNum(int index, int id) const {
    const auto& items = getItems(index);
    const auto line = std::ranges::find(items, id, &BattleItemData::ID);
    return line == items.end() ? 0 : line->num;
}

void GameData::resetWhenNewBrave() {
    sd.sindo = 0;
    MaoBarRequests::reset(getBraveData().getBraveID());
    MapWalkRequests::setSindo(0);
    MenuBarRequests::upShow();
    resetQuest();
    ResetMiniGame();
    sd.kill_mao = sd.kill_daimao = sd.kill_velmo = false;
    sd.newplayNum = safeAdd(sd.newplayNum, 1);
}

void GameData::resetQuest() {
    // The board goes first, so the count and the list below end up empty whatever removing the
    // cards did to them. Without a home screen only the record is reset.
    if (QuestBoard* board = findQuestBoard()) board->removeAllQuests();
    sd.sindo = 0;
    sd.questTime = MyWork::now();
    sd.questNum = 0;
    sd.questHave.clear();
    sd.questData.fill(QuestSaveData{});
    sd.questSindoLock = false;
}

void GameData::ResetMiniGame() {
    sd.minib_new = sd.minid_new = sd.minic_new = true;
    sd.minib_clear = sd.minid_clear = sd.minic_clear = false;
    sd.minib_clear50 = sd.minid_clear50 = sd.minic_clear50 = false;
    sd.minib_f = sd.minid_f = sd.minic_f = 1;
    sd.minid_floor10Index = 0;
}

}  // namespace quib
