/*
 * Redraws the party's icons from `run_.party` and runs the dialogues for viewing skills, sending a
 * member away and recruiting a beaten monster. Each `Init` puts up the text and controls of its
 * scene, the buttons act only in the state that offers them, and a `Loop` moves on when the player
 * is done. Recruiting goes from `ASKING` to `JOINED`, by way of `SWAPPING` when the party is full.
 */
#include "foundation/ui/motion.h"
#include "minigames/cave/mini_dungeon.h"

namespace quib {
namespace {

constexpr float FAREWELL_PAUSE = 1;

}  // namespace

void MiniDungeon::upShowParty(int index) {
    auto& icon = *partyCtr.at(index);
    if (index >= run_.party.size()) return icon.off();
    const CharacterData& member = run_.party[index];
    // The hero's picture follows the ID in `gd`, while his HP comes from the party record of this
    // run.
    if (index == CaveRoster::HERO) return icon.initBrave(gd.getBraveData().ID, member.getHp(), member.getHpMax());
    icon.init(run_.tables, member.ID, member.getHp(), member.getHpMax());
}

void MiniDungeon::upShowPartyAll() {
    for (int index = 0; index < std::ssize(partyCtr); ++index) upShowParty(index);
}

void MiniDungeon::upSameMarks() {
    // Stops at the party's size; the marks of places beyond it are hidden by `off`. There must be
    // an icon for each member, as the index is not checked here.
    for (int index = 0; index < run_.party.size(); ++index) {
        run_.party[index].minid_same > 0 ? partyCtr[index]->efSame() : partyCtr[index]->efSameOff();
    }
}

void MiniDungeon::removeParty(int index) {
    run_.party.removeParty(index);
    upShowPartyAll();
    upSameMarks();
}

void MiniDungeon::button_partyIcon(int x) {
    // The buttons count from 1: button 3 means index 2, which is ignored in a party of two.
    const int index = x - 1;
    if (index >= run_.party.size()) return;
    if (isRecruiting(Recruiting::SWAPPING)) {
        index == CaveRoster::HERO ? battle_nakama_hazusu_cancel() : battle_nakama_hazusu_ok(index);
    } else if (isIdle()) {
        gd.seOK();
        // Set before the scene changes, because `party_removeInit` reads it to name the member.
        party_remove_select = index;
        changeScene(index == CaveRoster::HERO ? Scene::PARTY_SKILL : Scene::PARTY_REMOVE);
    }
}

// Sending a monster away

void MiniDungeon::party_removeInit() {
    const std::string name = run_.party.getCharaName(party_remove_select);
    party_removed_ = false;
    showControls(*ob_button_partyRemove);
    openEmptyWindow();
    textw->addText({name + "を仲間から外しますか？", "Do you remove " + name + "?"});
}

void MiniDungeon::button_party_remove(Answer answer) {
    // The scene stays `PARTY_REMOVE` during the farewell, so the flag is what stops a second
    // answer from removing someone else.
    if (!isIn(Scene::PARTY_REMOVE) || party_removed_) return;
    ob_button_partyRemove->hide();
    if (answer == Answer::NO) {
        gd.seCancel();
        return changeScene(Scene::MAIN);
    }
    gd.seOK();
    // The name is read before the removal; afterwards the index no longer stands for this member.
    const std::string name = run_.party.getCharaName(party_remove_select);
    textw->addText({name + "は洞窟の奥に消えた！", "Removed " + name + "..."});
    removeParty(party_remove_select);
    save();
    party_removed_ = true;
    setWait(FAREWELL_PAUSE);
}

void MiniDungeon::party_removeLoop() {
    if (party_removed_ && textw->isEnd() && isWaitEnd()) changeScene(Scene::MAIN);
}

// The skill windows

void MiniDungeon::party_skillInit() {
    showControls(*ob_button_partySkill);
    for (const auto& icon : partyCtr) icon->onWindow();
}

void MiniDungeon::button_party_skill() {
    if (!isIn(Scene::PARTY_SKILL)) return;
    gd.seCancel();
    for (const auto& icon : partyCtr) icon->offWindow();
    changeScene(Scene::MAIN);
}

// Recruiting

void MiniDungeon::battle_nakamaInit() {
    textw->addText({battle_->battle_eName + "が起き上がった！", battle_->battle_eName + " got up!"});
    // The monster was left lying with its "dead" flag set, so it has to be stood up again to match
    // the text.
    if (auto* enemy = enemyTile()) enemy->efNoDead();
    askToRecruit();
}

void MiniDungeon::askToRecruit() {
    textw->addText({"仲間に入れますか？", "Do you add to party?"});
    showControls(*ob_buttonSet_nakama);
    battle_nakama_s = Recruiting::ASKING;
}

void MiniDungeon::button_battle_nakama_add() {
    if (!isRecruiting(Recruiting::ASKING)) return;
    gd.seOK();
    if (run_.party.isAddParty()) return recruit();
    say({{"仲間がいっぱいです！", "Party is full!"},
         {"外す仲間を選んでください。", "Select remove party."},
         {"勇者を選ぶとキャンセルできます。", "You can cancel by select brave."}});
    showControls(*ob_hint_swap);
    battle_nakama_s = Recruiting::SWAPPING;
}

void MiniDungeon::button_battle_nakama_notadd() {
    if (!isRecruiting(Recruiting::ASKING)) return;
    gd.seCancel();
    changeBattleScene(BattleScene::END);
}

void MiniDungeon::battle_nakama_hazusu_ok(int index) {
    gd.seOK();
    // `removeParty` does not save. `recruit` does, once the newcomer is in, so no save is made
    // here with the place still empty.
    removeParty(index);
    recruit();
}

void MiniDungeon::battle_nakama_hazusu_cancel() {
    // Goes back to the question instead of ending the battle, so the player can still choose
    // either answer.
    gd.seCancel();
    askToRecruit();
}

void MiniDungeon::recruit() {
    run_.party.addParty(battle_->battle_enemyD.ID);
    save();
    upShowPartyAll();
    // Relies on `addParty` putting the newcomer last, and on the icons having been redrawn just
    // before.
    ui::sparkle(partyCtr.at(run_.party.size() - 1)->node(), {});
    textw->addText({battle_->battle_eName + "が仲間に入った！", battle_->battle_eName + " become party!"});
    showControls(*ob_hint_tap);
    battle_nakama_s = Recruiting::JOINED;
}

void MiniDungeon::battle_nakamaLoop() {
    // The state is tested first, so that a tap made during the question or the swap is not taken
    // here.
    if (battle_nakama_s == Recruiting::JOINED && takeTap()) changeBattleScene(BattleScene::END);
}

}  // namespace quib
