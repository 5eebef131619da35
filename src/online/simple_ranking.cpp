/*
 * Builds the form of each ranking request and hands it to the shared post. Most requests come with
 * a check that reads the members needed later and drops their values: a member that cannot be read
 * throws, which the base class reports as ERROR, so callers can read them after OK without a test.
 * init must run first, since the ranking requests take the account and the ranking's keys from the
 * record.
 */
#include "online/simple_ranking.h"

#include "engine/error.h"
#include "foundation/settings.h"
#include "state/safe_math.h"

namespace quib {

using std::to_string;

// Only the address of the record is kept, so it must outlive this client. An account stored in it
// later is used by the next request.
void SimpleRanking::init(GameData& game_data, SimpleRankingData& record, Ref<Node> main_canvas) {
    bind(game_data, settings.rankingUrl + "/ombrel/mobile/quib/");
    rankData = &record;
    canvas = std::move(main_canvas);
}

void SimpleRanking::nameEntry(const std::string& name) {
    post("name.php", {{"mode", "entry"}, {"name", name}}, [](const Json& answer) {
        // A refused name carries no account, so the check passes it and the result is OK. The
        // caller has to look at "retry" itself.
        if (answer.getInt("retry") != 0) return;
        answer.getStr("userpass");
        if (answer.getStr("userid").empty()) fail("the answer names no account");
    });
}

// The index goes straight into three lists of the record without a range test, so it must be valid
// in each of them.
void SimpleRanking::postRanking(int index, const WebForm& fields, AnswerCheck check) {
    const SimpleRankingData& account = *rankData;
    WebForm form{{"userid", account.userID},
                 {"userpass", account.userPass},
                 {"groupid", account.groupID[index]},
                 {"rankingid", account.rankingID[index]},
                 {"rankingpass", account.rankingPass[index]}};
    form.insert(form.end(), fields.begin(), fields.end());
    post("ranking.php", form, std::move(check));
}

void SimpleRanking::rankingScoreAdd(int index, int score, int hero_type, const SaveData& sd) {
    const WebForm fields{{"mode", "score"},
                         {"op_score", to_string(score)},
                         {"op_brave", to_string(hero_type)},
                         {"op_kill_mao", to_string(sd.kill_mao_num)},
                         {"op_kill_daimao", to_string(sd.kill_daimao_num)},
                         {"op_kill_velmo", to_string(sd.kill_velmo_num)},
                         {"ddd", ""}};
    postRanking(index, fields, [](const Json& answer) {
        answer.getInt("rank");
        answer.getInt("num");
    });
}

void SimpleRanking::rankingScoreAdd(int index, int score, float time) {
    // The time is sent as a whole number of hundredths: 12.5 becomes 1250.
    WebForm fields{{"mode", "score"}, {"op_score", to_string(score)}, {"op_time", to_string(truncToInt(time * 100))}};
    // This overload has no values for these fields and sends each as zero.
    for (const char* unused :
         {"op_sindo", "op_combo", "op_ultracombo", "op_playnum", "op_clearnum", "op_usecharaid", "op_syura"}) {
        fields.emplace_back(unused, "0");
    }
    // Without a check, the answer's content beyond its "id" is not examined before OK.
    postRanking(index, fields);
}

void SimpleRanking::rankingInfoGet(int index, int first_rank, int last_rank) {
    const WebForm fields{{"mode", "getrankingdata"}, {"start", to_string(first_rank)}, {"end", to_string(last_rank)}};
    postRanking(index, fields, [](const Json& answer) {
        answer.getStr("top");
        answer.getInt("num");
    });
}

void SimpleRanking::rankingCheckResult() {
    postRanking(0, {{"mode", "checkresult"}, {"all", "1"}}, [](const Json& answer) { answer.getInt("rankresultok"); });
}

void SimpleRanking::rankingGetRank(int index) {
    postRanking(index, {{"mode", "getrank"}}, [](const Json& answer) {
        answer.getInt("rank");
        answer.getInt("num");
    });
}

}  // namespace quib
