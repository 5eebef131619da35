/*
 * Sends score and ranking requests to the service's ranking script and keeps the parsed numbers
 * and list for the getters. Each operation runs over several frames through `exchangeRanking` with
 * a step of its own, while the reply is read from the shared `answer_`.
 */
#include <utility>

#include "online/older/my_cgi.h"

namespace quib {

using std::to_string;

// Callers build the message on every call, but only the sending call uses it. A finished exchange,
// good or bad, puts the step back, so one more call sends afresh.
MyCGI::Status MyCGI::exchangeRanking(Step& step, const Fields& message) {
    if (!loginok) return NG;
    if (std::exchange(step, Step::AWAIT) == Step::SEND) {
        send("ranking.cgi", message);
        return WAIT;
    }
    const Status status = receive();
    if (status != WAIT) step = Step::SEND;
    return status;
}

MyCGI::Status MyCGI::rankingAdd(const std::string& ranking, int score, const std::string& extra) {
    Fields message{"add", ranking, to_string(userID), to_string(score)};
    if (!extra.empty()) message.push_back(extra);
    const Status status = exchangeRanking(rankingAdd_s, message);
    // `OK` alone means only that an answer came; the score counts as accepted when its first field
    // is "true".
    rankingAdd_result = status == OK && isTrue(answer_);
    return status;
}

MyCGI::Status MyCGI::rankingList(const std::string& ranking) {
    const Status status = exchangeRanking(rankingList_s, {"ranking", ranking, to_string(userID)});
    if (status != OK) return status;
    const auto rank = number(answer_, 0);
    const auto score = number(answer_, 1);
    // Both numbers being there proves at least two fields, so `begin() + 2` is valid. An answer of
    // 3, 120, false stores rank 3, score 120 and an empty list.
    if (!rank || !score) return ERROR;

    rankingList_rank = *rank;
    rankingList_score = *score;
    const Fields list(answer_.begin() + 2, answer_.end());
    rankingList_list = !list.empty() && list[0] == "false" ? "" : join(list);
    return OK;
}

std::array<std::string, 3> MyCGI::rankingListGet() const {
    return {to_string(rankingList_rank), to_string(rankingList_score), rankingList_list};
}

MyCGI::Status MyCGI::rankingRank(const std::string& ranking) {
    // Cleared on every call, so the getter gives -1 and -1 until an answer has been read.
    rankingRank_rank = rankingRank_num = -1;
    const Status status = exchangeRanking(rankingRank_s, {"rank", ranking, to_string(userID)});
    if (status != OK) return status;
    if (!answer_.empty() && answer_[0] == "false") return NG;
    const auto rank = number(answer_, 0);
    const auto entrants = number(answer_, 1);
    if (!rank || !entrants) return ERROR;

    rankingRank_rank = *rank;
    rankingRank_num = *entrants;
    return OK;
}

}  // namespace quib
