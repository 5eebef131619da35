/*
 * Runs one request at a time for the clients derived from it. post either refuses at once or
 * clears the old answer and sends the form, and checkEnd, called repeatedly, turns the state of
 * the request into a Result. The derived class supplies the ban flag, the user ID and the login
 * state that both consult. bind must come first, because it sets the address and the game data.
 */
#include "online/service_client.h"

#include "engine/error.h"
#include "foundation/settings.h"

namespace quib {

using std::to_string;

void ServiceClient::bind(GameData& game_data, std::string base_address) {
    gd = game_data;
    w = MyWork();
    cgiUrl = std::move(base_address);
}

void ServiceClient::post(const std::string& script, const WebForm& form, AnswerCheck check, bool loginn) {
    // A refusal is not returned but kept for checkEnd, which repeats it until the next post. The
    // former answer then stays, as initInvoke is not reached.
    notinvoke = loginn ? notInvokeLogin() : notInvoke();
    if (notinvoke != Result::NONE) return;
    initInvoke();
    check_ = std::move(check);
    w.www(cgiUrl + script, form);
}

ServiceClient::Result ServiceClient::checkEnd(bool loginn) {
    if (notinvoke != Result::NONE) return notinvoke;
    // Tested before the request itself, so a lost network or a ban ends the wait even when an
    // answer has arrived.
    if (const Result refusal = loginn ? notNetworkAndEtcLogin() : notNetworkAndEtc(); refusal != Result::NONE) {
        return refusal;
    }
    if (w.wwwIsError()) return Result::ERROR;
    if (!w.wwwIsEnd()) return Result::NONE;

    const Result result = getWWW();
    if (result == Result::BAN) {
        // This writes through a reference to the derived class's own flag, so every later post is
        // refused with BAN.
        networkBan() = true;
        gd->save();
    }
    return result;
}

const Json& ServiceClient::getDownData() const {
    if (!stockJson) fail("no answer has come");
    return *stockJson;
}

ServiceClient::Result ServiceClient::notInvoke() const {
    return orNotLogin(notInvokeLogin());
}

ServiceClient::Result ServiceClient::notInvokeLogin() const {
    if (!MyWork::isNet()) return Result::NOTNETWORK;
    return networkBan() ? Result::BAN : Result::NONE;
}

ServiceClient::Result ServiceClient::notNetworkAndEtc() const {
    return orNotLogin(notNetworkAndEtcLogin());
}

// The ban is tested before the network here, so a banned device that is offline gets BAN from a
// poll but NOTNETWORK from a new request.
ServiceClient::Result ServiceClient::notNetworkAndEtcLogin() const {
    return networkBan() ? Result::BAN : notInvokeLogin();
}

// An earlier refusal wins: only NONE can become NOTLOGIN.
ServiceClient::Result ServiceClient::orNotLogin(Result refusal) const {
    return refusal == Result::NONE && !isLoggedIn() ? Result::NOTLOGIN : refusal;
}

void ServiceClient::initInvoke() {
    stockJson.reset();
    stockText.clear();
}

ServiceClient::Result ServiceClient::getWWW() {
    stockText = w.wwwGetText();
    try {
        // The answer is stored before it is judged, so getDownData still gives it after a ban or a
        // failed check. Text that cannot be parsed leaves nothing stored.
        const Json& answer = stockJson.emplace(stockText);
        if (answer.getInt("id") == BAN_ID) return Result::BAN;
        if (check_) check_(answer);
        return Result::OK;
    } catch (const std::exception&) {
        return Result::ERROR;
    }
}

WebForm ServiceClient::loggedInForm(const WebForm& fields) const {
    WebForm form{{"baseid", gameID}, {"basep", settings.gamePass}, {"userid", userID()}, {"code", gd->passCode}};
    form.insert(form.end(), fields.begin(), fields.end());
    return form;
}

void ServiceClient::netbattleDeckEntry(const std::string& deck, int power) {
    post("netbattle.php", loggedInForm({{"mode", "add"}, {"deck", deck}, {"deckp", to_string(power)}}));
}

void ServiceClient::netbattleMatching(int type, int power) {
    post("netbattle.php", loggedInForm({{"mode", "match"}, {"type", to_string(type)}, {"deckp", to_string(power)}}));
}

// The outcome travels as its position in WinInfo, from 0 for WIN to 3 for ESCAPE, so reordering
// the enum changes what is sent.
void ServiceClient::netbattleEndCall(WinInfo outcome, int points) {
    post("netbattle.php",
         loggedInForm({{"mode", "end"}, {"win", to_string(static_cast<int>(outcome))}, {"rp", to_string(points)}}));
}

void ServiceClient::temp() {
    post("", loggedInForm({{"mode", "new"}, {"", ""}}));
}

}  // namespace quib
