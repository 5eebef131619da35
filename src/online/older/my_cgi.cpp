/*
 * Signs a player in to a script on the server without ever blocking: each call to login() does one
 * step and returns WAIT until the sequence is over. Saved user data leads straight to the login
 * request; otherwise the server is asked about the device, and an unknown device brings up the
 * name prompt. userCheckOld and userNew keep steps of their own inside that sequence. All of them
 * share one connection and one answer_, so only one request may be out at a time.
 */
#include "online/older/my_cgi.h"

#include <fmt/format.h>

#include <utility>

#include "engine/world.h"
#include "foundation/settings.h"

namespace quib {
namespace {

constexpr const char* USER_SCRIPT = "user.cgi";
constexpr float FONT_SIZE = 12;

/// What follows the user data, so that its length and its cipher text give nothing away.
std::string randomTail() {
    // The tail must not spell out the separator: that would split the record into more than four
    // fields, and userDataLoad would refuse it.
    constexpr std::string_view ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyz()<>-+*/";
    constexpr std::size_t LENGTH = 500;
    std::string tail;
    while (tail.size() < LENGTH) tail += ALPHABET[MyWork::random(static_cast<int>(ALPHABET.size()))];
    return tail;
}

}  // namespace

MyCGI::MyCGI(MyTouch& touch, bool in_english, std::string version)
    : t(touch),
      URL(settings.accountUrl + "/ombrel/mobile/common/"),
      english(in_english),
      appliVersion(std::move(version)) {}

std::string MyCGI::join(const Fields& fields) {
    return fmt::to_string(fmt::join(fields, sep));
}

// A field that is absent and one that is no number both give nullopt, so callers need a single
// test for a malformed answer.
std::optional<int> MyCGI::number(const Fields& fields, std::size_t index) {
    return index < fields.size() ? MyWork::parseInt(fields[index]) : std::nullopt;
}

void MyCGI::send(const char* script, const Fields& message) {
    // The script name is appended directly, which is why URL ends in a slash.
    w.www(URL + script, join(message));
}

// OK means only that an answer has arrived; whether it is a yes is for isTrue(answer_) to tell. On
// ERROR and WAIT, answer_ still holds the previous answer.
MyCGI::Status MyCGI::receive() {
    if (w.wwwIsError()) return ERROR;
    if (!w.wwwIsEnd()) return WAIT;
    answer_ = MyWork::split2(w.wwwGetText(), sep);
    return OK;
}

// END says that the sequence is over, not that it succeeded; loginok carries the server's verdict.
// A failed login request returns ERROR once, and END from then on.
MyCGI::Status MyCGI::login() {
    using enum LoginStep;
    switch (login_s) {
        case START:
            d.setFontSize(FONT_SIZE);
            deviceID = world().device.uniqueId;
            // userDataLoad replaces the deviceID set above with the saved one. If it fails it has
            // changed nothing, so the device's own id goes into the check.
            login_s = userDataLoad() ? SEND : CHECK_DEVICE;
            break;
        case CHECK_DEVICE:
        // Both steps lead to SEND once a user is known. NG comes only from the device check and
        // means that a new user is needed.
        case NEW_USER: {
            const Status status = login_s == CHECK_DEVICE ? userCheckOld() : userNew();
            if (status == OK) login_s = SEND;
            if (status == NG) login_s = NEW_USER;
            if (status == ERROR) login_s = ENDED;
            break;
        }
        case SEND:
            send(USER_SCRIPT, {"login", std::to_string(userID), deviceID, name, appliVersion});
            login_s = AWAIT;
            break;
        case AWAIT: {
            const Status status = receive();
            if (status == WAIT) break;
            login_s = ENDED;
            if (status == ERROR) {
                hidePrompt();
                return ERROR;
            }
            loginok = isTrue(answer_);
            break;
        }
        case ENDED: hidePrompt(); return END;
    }
    return WAIT;
}

MyCGI::Status MyCGI::userCheckOld() {
    // The first call sends and switches to AWAIT; the following ones only look for the answer.
    if (std::exchange(userCheckOld_s, Step::AWAIT) == Step::SEND) {
        send(USER_SCRIPT, {"check", deviceID});
        return WAIT;
    }
    const Status status = receive();
    if (status == WAIT) return WAIT;
    if (status == OK && !isTrue(answer_)) return NG;

    const auto id = number(answer_, 1);
    // A yes must bring an id and a name after it, hence three fields. Stepping back to SEND lets a
    // later attempt ask again.
    if (status == ERROR || !id || answer_.size() < 3) {
        userCheckOld_s = Step::SEND;
        return ERROR;
    }
    keepUser(*id, answer_[2]);
    return OK;
}

MyCGI::Status MyCGI::userNew() {
    using enum NewUserStep;
    switch (userNew_s) {
        case START:
            userNewDraw_on = true;
            userNew_coment.clear();
            userNew_s = PROMPT;
            break;
        case PROMPT:
            if (!isPromptConfirmed()) break;
            // The player may edit the field while the request is out, so the name that was sent is
            // kept apart and is the one stored on success.
            sent_name_ = userNew_name;
            send(USER_SCRIPT, {"new", deviceID, sent_name_});
            userNew_coment = english ? "Loading..." : "アクセス中...";
            userNew_s = AWAIT;
            break;
        case AWAIT: return awaitNewUser();
        case ACCEPTED:
            hidePrompt();
            userNew_s = START;
            return OK;
    }
    return WAIT;
}

MyCGI::Status MyCGI::awaitNewUser() {
    const Status status = receive();
    if (status == WAIT) return WAIT;
    if (status == OK && !isTrue(answer_)) {
        userNew_coment = english ? "There is same name. Please re input." : "同じ名前が他にあるので再入力して下さい。";
        // Returns to PROMPT and not START, which would clear the message just set.
        userNew_s = NewUserStep::PROMPT;
        return WAIT;
    }

    const auto id = number(answer_, 1);
    if (status == ERROR || !id) {
        hidePrompt();
        userNew_s = NewUserStep::START;
        return ERROR;
    }
    keepUser(*id, sent_name_);
    // The user is already saved here; the next call closes the prompt and reports OK.
    userNew_s = NewUserStep::ACCEPTED;
    return WAIT;
}

void MyCGI::keepUser(int id, const std::string& user_name) const {
    userID = id;
    name = user_name;
    userDataSave();
}

void MyCGI::userDataSave() const {
    // userDataLoad reads these fields by position, so their order and number must match there. The
    // random tail is the fourth field.
    w.savePrefAngo(userDataSaveName, join({std::to_string(userID), deviceID, name, randomTail()}));
}

bool MyCGI::userDataLoad() {
    constexpr std::size_t FIELDS = 4;
    if (!MyWork::isSaveData(userDataSaveName)) return false;
    Fields fields;
    try {
        fields = MyWork::split2(w.loadPrefAngo(userDataSaveName), sep);
    } catch (const std::exception&) {
        // A record that cannot be deciphered is treated like none at all, and the login falls back
        // to asking about the device.
        return false;
    }
    const auto id = number(fields, 0);
    // Checked before anything is assigned, so a damaged record cannot leave the user half loaded.
    if (!id || fields.size() != FIELDS) return false;
    userID = *id;
    deviceID = fields[1];
    name = fields[2];
    return true;
}

}  // namespace quib
