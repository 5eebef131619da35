/*
 * Talks to the older account service: it logs the device in, then posts requests for names,
 * rankings, bug reports and news. loginAndNewLoop is called repeatedly and moves one step at a
 * time, from finding or creating an account to awaiting the login's answer. The account lives in
 * the save data, with a spare copy in a file. A successful login sets passCode and loginOK, and
 * the later requests build on loggedInForm.
 */
#include "online/older/cgi_ctr.h"

#include "online/account_file.h"

namespace quib {
namespace {

using std::to_string;

/// The login requests go out, and are polled, without a login.
constexpr bool LOGGING_IN = true;

// A single character counts as unset too, not just an empty string.
bool isUnset(const std::string& credential) {
    return credential.size() <= 1;
}

}  // namespace

void CGIctr::SecurityUser::listFields(JsonFields& fields) {
    fields.field("userid", userid);
    fields.field("userp", userp);
}

void CGIctr::init(GameData& game_data) {
    bind(game_data, settings.accountUrl + "/ombrel/mobile/fernvale/");
}

// Never waits: a step whose answer is still out returns itself and is tried again on the next
// call. After ENDED nothing happens until isEndLoginAndNew has reset the sequence.
void CGIctr::loginAndNewLoop() {
    switch (loginAndNew_s) {
        case LoginStep::FIND_ACCOUNT: loginAndNew_s = findAccount(); break;
        case LoginStep::AWAIT_ACCOUNT: loginAndNew_s = awaitAccount(); break;
        case LoginStep::LOG_IN:
            login();
            loginAndNew_s = LoginStep::AWAIT_LOGIN;
            break;
        case LoginStep::AWAIT_LOGIN: loginAndNew_s = awaitLogin(); break;
        case LoginStep::ENDED: break;
    }
}

// Reading the end also rewinds to the first step, so a second call returns false. Whether the
// login worked has to be read from loginOK.
bool CGIctr::isEndLoginAndNew() {
    if (loginAndNew_s != LoginStep::ENDED) return false;
    loginAndNew_s = LoginStep::FIND_ACCOUNT;
    return true;
}

// Looks in the save data first, then in the spare file, whose account is copied back into the
// save. A new account is requested only if both credentials are unset and no spare can be read.
CGIctr::LoginStep CGIctr::findAccount() {
    if (!isUnset(gd->sd.userID) || !isUnset(gd->sd.userPass)) return LoginStep::LOG_IN;
    if (const auto spare = readAccountFile<SecurityUser>(securityUserPath)) {
        keepAccount(*spare);
        return LoginStep::LOG_IN;
    }
    loginNew();
    return LoginStep::AWAIT_ACCOUNT;
}

CGIctr::LoginStep CGIctr::awaitAccount() {
    const Result result = checkEnd(LOGGING_IN);
    if (result == Result::NONE) return LoginStep::AWAIT_ACCOUNT;
    // Any failure ends the whole sequence; with no account there is nothing to log in with.
    if (result != Result::OK) return LoginStep::ENDED;
    const SecurityUser account{getDownData().getStr("userid"), getDownData().getStr("userp")};
    // The save data comes first because login() reads the account from there. The file is a mere
    // spare, and failing to write it does not stop the login.
    keepAccount(account);
    writeAccountFile(securityUserPath, account);
    return LoginStep::LOG_IN;
}

CGIctr::LoginStep CGIctr::awaitLogin() {
    const Result result = checkEnd(LOGGING_IN);
    if (result == Result::NONE) return LoginStep::AWAIT_LOGIN;
    if (result == Result::OK) {
        // The code is stored before loginOK is raised. On failure both keep their earlier values.
        gd->passCode = getDownData().getStr("code");
        loginOK = true;
    }
    return LoginStep::ENDED;
}

// Saves at once, so a new account is not lost if the game closes before the login finishes.
void CGIctr::keepAccount(const SecurityUser& account) {
    gd->sd.userID = account.userid;
    gd->sd.userPass = account.userp;
    gd->save();
}

void CGIctr::loginNew() {
    // The values are dropped on purpose: the reads only test the answer for the two fields that
    // awaitAccount takes later.
    const auto check = [](const Json& answer) {
        answer.getStr("userid");
        answer.getStr("userp");
    };
    post("login.php", {{"baseid", gameID}, {"basep", settings.gamePass}, {"mode", "new"}}, check, LOGGING_IN);
}

void CGIctr::login() {
    const WebForm form{{"baseid", gameID},
                       {"basep", settings.gamePass},
                       {"userid", gd->sd.userID},
                       {"userp", gd->sd.userPass},
                       {"mode", "login"}};
    // Tests for the one field that awaitLogin needs.
    const auto check = [](const Json& answer) { answer.getStr("code"); };
    post("login.php", form, check, LOGGING_IN);
}

void CGIctr::nameEntry(const std::string& name) {
    post("name.php", loggedInForm({{"mode", "new"}, {"name", name}}));
}

// Adds no score field itself; whatever goes out besides the mode comes from loggedInForm.
void CGIctr::rankingScoreAdd() {
    post("ranking.php", loggedInForm({{"mode", "add"}}));
}

void CGIctr::rankingInfoGet(int count) {
    post("ranking.php", loggedInForm({{"mode", "ranking"}, {"topx", to_string(count)}}));
}

void CGIctr::bugreportListGet() {
    post("bugreport.php", loggedInForm({{"mode", "get"}, {"ver", to_string(gd->sd.bugreportListVer)}}));
}

// Two similar numbers travel here: report_number goes out as "repoida" and report_id as "repoid".
// Swapping them would still compile.
void CGIctr::bugreportReportSend(int report_number, int bug_id, int report_id, const std::string& save_text,
                                 const std::string& title, const std::string& text) {
    post("bugreport.php", loggedInForm({{"mode", "report"},
                                        {"repoida", to_string(report_number)},
                                        {"bugid", to_string(bug_id)},
                                        {"repoid", to_string(report_id)},
                                        {"data", save_text},
                                        {"title", title},
                                        {"text", text}}));
}

void CGIctr::bugreportButton(int bug_id) {
    post("bugreport.php", loggedInForm({{"mode", "button"}, {"bugid", to_string(bug_id)}}));
}

// The saved infoListVer is what goes out as "infoid".
void CGIctr::infoCheck() {
    post("info.php", loggedInForm({{"mode", "check"}, {"infoid", to_string(gd->sd.infoListVer)}}));
}

}  // namespace quib
