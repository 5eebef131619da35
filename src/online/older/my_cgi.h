#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_input.h"
#include "foundation/drawing/my_draw.h"
#include "foundation/drawing/my_touch.h"
#include "foundation/my_work.h"

namespace quib {

/// The client of the oldest user and ranking service, which speaks plain text and knows a player by the device. No
/// screen uses it. Call an operation once a frame until it returns something other than `WAIT`.
class MyCGI {
public:
    using Status = std::string_view;

    static constexpr Status WAIT = "wait";
    static constexpr Status ERROR = "error";
    static constexpr Status END = "end";
    static constexpr Status OK = "ok";
    static constexpr Status NG = "ng";
    /// What parts the fields of a message, of an answer and of the user data.
    static constexpr std::string_view sep = "%'&!#";
    static constexpr const char* userDataSaveName = "marlowstead";

    static inline int& userID = perWorld(-1);
    static inline std::string& name = perWorld(std::string{});

    /// The owner keeps `touch` up to date, and alive for as long as this client.
    MyCGI(MyTouch& touch, bool in_english, std::string version);
    MyCGI(const MyCGI&) = delete;
    ~MyCGI() { hidePrompt(); }

    /// The last score was accepted.
    bool rankingAdd_result = false;

    // The user (my_cgi.cpp)

    /// Finds or makes the user and logs in. It ends with `END`; `isLogin` tells how it went.
    Status login();
    bool isLogin() const { return loginok; }
    /// `OK` for a device that the service knows, `NG` for one that it does not.
    Status userCheckOld();
    /// Prompts for a name until the service accepts one.
    Status userNew();
    void userDataSave() const;
    /// False, with nothing changed, when the entry is absent or damaged.
    bool userDataLoad();

    // Rankings (my_cgi_ranking.cpp). Each is `NG` before a login.

    Status rankingAdd(const std::string& ranking, int score, const std::string& extra = {});
    Status rankingList(const std::string& ranking);
    /// The player's rank and score, and the list's fields as they came.
    std::array<std::string, 3> rankingListGet() const;
    Status rankingRank(const std::string& ranking);
    /// The player's rank and the number of entrants.
    std::array<int, 2> rankingRankGet() const { return {rankingRank_rank, rankingRank_num}; }

    // The name prompt (my_cgi_prompt.cpp). Call both every frame; they do nothing while it is hidden.

    void draw() { userNewDraw(); }
    void drawGUI() { userNewDrawGUI(); }
    void userNewDraw();
    void userNewDrawGUI();

private:
    using Fields = std::vector<std::string>;

    enum class LoginStep { START, CHECK_DEVICE, NEW_USER, SEND, AWAIT, ENDED };
    enum class NewUserStep { START, PROMPT, AWAIT, ACCEPTED };
    enum class Step { SEND, AWAIT };

    static std::string join(const Fields& fields);
    /// Nothing when the field is missing or is not a number.
    static std::optional<int> number(const Fields& fields, std::size_t index);
    static bool isTrue(const Fields& answer) { return !answer.empty() && answer[0] == "true"; }

    void send(const char* script, const Fields& message);
    /// `WAIT`, `ERROR`, or `OK` with the answer in `answer_`.
    Status receive();
    /// Sends on the first call and then receives; after that it is ready for the next message.
    Status exchangeRanking(Step& step, const Fields& message);
    Status awaitNewUser();
    void keepUser(int id, const std::string& user_name) const;

    bool isPromptConfirmed();
    void hidePrompt();

    MyWork w;
    MyDraw d;
    MyTouch& t;
    std::string URL;
    bool english;
    std::string appliVersion;
    std::string deviceID;
    bool loginok = false;
    Fields answer_;

    LoginStep login_s = LoginStep::START;
    Step userCheckOld_s = Step::SEND;
    NewUserStep userNew_s = NewUserStep::START;
    Step rankingAdd_s = Step::SEND;
    Step rankingList_s = Step::SEND;
    Step rankingRank_s = Step::SEND;

    bool userNewDraw_on = false;
    std::string userNew_name = "no name";
    std::string userNew_coment;
    Ref<TextInput> field_;
    /// The name that the service is being asked about; the player may type on meanwhile.
    std::string sent_name_;

    int rankingList_rank = -1;
    int rankingList_score = -1;
    std::string rankingList_list;
    int rankingRank_rank = -1;
    int rankingRank_num = -1;
};

}  // namespace quib
