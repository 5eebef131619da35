#pragma once

#include "foundation/scene_machine.h"
#include "online/service_client.h"

namespace quib {

class SimpleRankingNameInputWindow;

/// The client of the ranking server, and the first-run step that gets the player an account on it.
class SimpleRanking : public ServiceClient {
public:
    enum class FirstScene { NONE, WAIT_INPUT, WAIT_RECEIVE, END };

    /// What the account file holds.
    struct SecurityUser {
        std::string userid;
        std::string userp;
        std::string username;

        void listFields(JsonFields& fields);
    };

    static constexpr const char* securityUserPath = "rqed63549.gzz";
    /// The widest name, in half-width characters.
    static constexpr int NAME_WIDTH = 20;

    /// Only the first-run step needs the canvas, whose child "NameInput" is the name panel.
    void init(GameData& game_data, SimpleRankingData& record, Ref<Node> main_canvas = {});

    // Requests (simple_ranking.cpp). `index` chooses a ranking of the record.

    void nameEntry(const std::string& name);
    void rankingScoreAdd(int index, int score, int hero_type, const SaveData& sd);
    void rankingScoreAdd(int index, int score, float time);
    void rankingInfoGet(int index, int first_rank, int last_rank);
    /// Asks whether today's reward of the first ranking is due.
    void rankingCheckResult();
    void rankingGetRank(int index);

    // The first run (simple_ranking_first.cpp)

    /// Takes the account from the record or the account file, or else prepares to ask for a name.
    void firstStart();
    void firstLoop();
    bool isFirstEnd() const { return first_.scene == FirstScene::END; }
    void first_changeScene(FirstScene wanted) { first_.change(wanted); }
    /// Enters the scene that has been asked for.
    void first_init();

private:
    /// This service has no login.
    static constexpr bool loginOK = true;

    bool& networkBan() const override { return rankData->networkBan; }
    const std::string& userID() const override { return rankData->userID; }
    bool isLoggedIn() const override { return loginOK; }
    void postRanking(int index, const WebForm& fields, AnswerCheck check = {});

    void first_wait_input_init();
    void first_wait_input_loop();
    void first_wait_receive_loop();
    /// Looks in the record, and then in the account file.
    bool findAccount();
    void remindLocalServer();
    void keepAccount(const SecurityUser& account);

    SimpleRankingData* rankData = nullptr;
    Ref<Node> canvas;
    SceneMachine<FirstScene> first_;
    Ref<Node> ob_first_nameInput;
    Ref<SimpleRankingNameInputWindow> inputW;
    std::string first_entryName;
};

}  // namespace quib
