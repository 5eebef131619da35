#pragma once

#include "online/service_client.h"

namespace quib {

/// The client of the older account service, which wants a login before anything else. No screen uses it.
class CGIctr : public ServiceClient {
public:
    /// What its account file holds.
    struct SecurityUser {
        std::string userid;
        std::string userp;

        void listFields(JsonFields& fields);
    };

    static constexpr const char* securityUserPath = "temp12576.dat";
    static inline bool& loginOK = perWorld(false);

    void init(GameData& game_data);

    /// One step of logging in, with a new account if the device has none.
    void loginAndNewLoop();
    /// True once when that has ended, well or badly; it can then be run again.
    bool isEndLoginAndNew();

    void loginNew();
    void login();
    void nameEntry(const std::string& name);
    void rankingScoreAdd();
    void rankingInfoGet(int count);
    void bugreportListGet();
    void bugreportReportSend(int report_number, int bug_id, int report_id, const std::string& save_text,
                             const std::string& title, const std::string& text);
    void bugreportButton(int bug_id);
    void infoCheck();

private:
    enum class LoginStep { FIND_ACCOUNT, AWAIT_ACCOUNT, LOG_IN, AWAIT_LOGIN, ENDED };

    bool& networkBan() const override { return gd->sd.networkBan; }
    const std::string& userID() const override { return gd->sd.userID; }
    bool isLoggedIn() const override { return loginOK; }

    /// Each returns the step that follows it.
    LoginStep findAccount();
    LoginStep awaitAccount();
    LoginStep awaitLogin();
    void keepAccount(const SecurityUser& account);

    LoginStep loginAndNew_s = LoginStep::FIND_ACCOUNT;
};

}  // namespace quib
