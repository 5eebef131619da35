#pragma once

#include <functional>
#include <optional>
#include <string>

#include "state/game_data.h"
#include "state/json.h"

namespace quib {

/// What the clients of the JSON services share: a request is one form post, whose outcome is polled once a frame.
/// Starting a request abandons the one before it.
class ServiceClient {
public:
    enum class Result { NONE, OK, ERROR, NOTNETWORK, NOTLOGIN, BAN };
    enum class WinInfo { WIN, LOSE, DRAW, ESCAPE };

    static constexpr const char* gameID = "fernvale";

    virtual ~ServiceClient() = default;

    /// `NONE` while the request is out. After `OK`, the answer has every member that its request is known to read.
    /// `loginn` leaves out the test for a login.
    Result checkEnd(bool loginn = false);
    /// An error while there is no answer.
    const Json& getDownData() const;
    const std::string& getDownDataText() const { return stockText; }

    void netbattleDeckEntry(const std::string& deck, int power);
    void netbattleMatching(int type, int power);
    void netbattleEndCall(WinInfo outcome, int points);
    void temp();

protected:
    /// Reads the members that the caller will, and throws when it cannot.
    using AnswerCheck = std::function<void(const Json&)>;

    void bind(GameData& game_data, std::string base_address);
    void post(const std::string& script, const WebForm& form, AnswerCheck check = {}, bool loginn = false);
    /// The fields after the four that name the game and the player's login.
    WebForm loggedInForm(const WebForm& fields) const;

    virtual bool& networkBan() const = 0;
    virtual const std::string& userID() const = 0;
    virtual bool isLoggedIn() const = 0;

    Ref<GameData> gd;

private:
    /// The answer's "id" that bans this device for good.
    static constexpr int BAN_ID = 2;

    /// Why a request may not start, or `NONE`. The second of each pair does not ask for a login.
    Result notInvoke() const;
    Result notInvokeLogin() const;
    /// Why a request that is out has come to nothing, or `NONE`.
    Result notNetworkAndEtc() const;
    Result notNetworkAndEtcLogin() const;
    Result orNotLogin(Result refusal) const;
    void initInvoke();
    Result getWWW();

    MyWork w;
    std::string cgiUrl;
    std::optional<Json> stockJson;
    std::string stockText;
    Result notinvoke = Result::NONE;
    AnswerCheck check_;
};

}  // namespace quib
