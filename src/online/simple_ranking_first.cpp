/*
 * Gets the player an account on the first run. firstStart asks for the end at once when the record
 * or the account file has one, and otherwise for the name panel. firstLoop then goes between
 * waiting for a name and waiting for the server until a name is accepted. A scene change is only a
 * wish until first_init enters it, so firstLoop has to keep running, even after firstStart has
 * found an account.
 */
#include "engine/world.h"
#include "online/account_file.h"
#include "online/name_input_window.h"
#include "online/ranking_rules.h"
#include "online/simple_ranking.h"

namespace quib {
namespace {

/// Why a registration that ended this way gave no account.
Phrase refusalText(SimpleRanking::Result result) {
    using enum SimpleRanking::Result;
    // OK arrives here only when the answer came but its "retry" was not zero, which means that the
    // name was refused.
    switch (result) {
        case OK: return {"その名前は使えません。別の名前をどうぞ。", "That name is taken. Try another!"};
        case BAN: return {"この端末からは登録できません。", "This device cannot register."};
        default: return {"通信できませんでした。もう一度どうぞ。", "Could not connect. Please try again."};
    }
}

}  // namespace

void SimpleRanking::SecurityUser::listFields(JsonFields& fields) {
    fields.field("userid", userid);
    fields.field("userp", userp);
    fields.field("username", username);
}

void SimpleRanking::firstStart() {
    // Asked for first so that the early return ends the step. Without an account, WAIT_INPUT takes
    // its place before anything is entered.
    first_changeScene(FirstScene::END);
    if (findAccount()) return remindLocalServer();
    ob_first_nameInput = canvas->child("NameInput");
    first_changeScene(FirstScene::WAIT_INPUT);
}

// The record wins over the file, and a name without an ID, or the reverse, counts as no account.
// One found in the file is copied into the record, where remindLocalServer reads it. A missing
// password does not disqualify either source.
bool SimpleRanking::findAccount() {
    if (!rankData->userName.empty() && !rankData->userID.empty()) return true;
    const auto spare = readAccountFile<SecurityUser>(securityUserPath);
    if (!spare || spare->username.empty() || spare->userid.empty()) return false;
    keepAccount(*spare);
    return true;
}

/// A player who has an account is never asked for a name again, so a server that had forgotten it would refuse them
/// for good.
void SimpleRanking::remindLocalServer() {
    LocalRanking* server = world().localRanking;
    if (!server || !server->restoreAccount(rankData->userID, rankData->userName, rankData->userPass)) return;
    // The scores went with the account, and have to be sent again.
    for (auto& ranking : rankData->rankData) ranking.lastScore = 0;
    gd->save();
}

void SimpleRanking::firstLoop() {
    if (first_.scene == FirstScene::WAIT_INPUT) first_wait_input_loop();
    if (first_.scene == FirstScene::WAIT_RECEIVE) first_wait_receive_loop();
    // Comes last, so a scene asked for by a loop above is entered in the same call but first
    // looped in the next.
    first_init();
}

void SimpleRanking::first_init() {
    first_.enterAsked([this](FirstScene entered) {
        if (entered == FirstScene::WAIT_INPUT) first_wait_input_init();
    });
}

void SimpleRanking::first_wait_input_init() {
    ob_first_nameInput->show();
    // The window is looked up once and reused when a refusal brings this scene back.
    if (!inputW) inputW = ob_first_nameInput->get<SimpleRankingNameInputWindow>();
    inputW->buttonEnable();
}

void SimpleRanking::first_wait_input_loop() {
    const auto name = inputW->getName();
    if (!name) return;
    if (isBlankName(*name)) return inputW->refuse({"名前を入力してください。", "Even a hero needs a name."});

    // Cut before it is sent, so the name registered and the name kept with the account are the
    // same.
    first_entryName = MyWork::strCut(*name, NAME_WIDTH);
    nameEntry(first_entryName);
    inputW->buttonDisable();
    first_changeScene(FirstScene::WAIT_RECEIVE);
}

void SimpleRanking::first_wait_receive_loop() {
    const Result result = checkEnd();
    if (result == Result::NONE) return;
    // The order matters: getDownData fails when there is no answer, so it may be asked only after
    // OK.
    if (result != Result::OK || getDownData().getInt("retry") != 0) {
        inputW->refuse(refusalText(result));
        return first_changeScene(FirstScene::WAIT_INPUT);
    }

    const SecurityUser account{getDownData().getStr("userid"), getDownData().getStr("userpass"), first_entryName};
    keepAccount(account);
    // The second copy lets findAccount recover the account when the record has lost it.
    writeAccountFile(securityUserPath, account);
    inputW->close();
    first_changeScene(FirstScene::END);
}

void SimpleRanking::keepAccount(const SecurityUser& account) {
    rankData->userID = account.userid;
    rankData->userPass = account.userp;
    rankData->userName = account.username;
    gd->save();
}

}  // namespace quib
