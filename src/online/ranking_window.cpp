/*
 * Runs the ranking screen as a chain of scenes: `sceneInit` starts the work of a scene on entry,
 * and `sceneTask` polls each frame until it is done. The pass submits the level or asks for the
 * rank, fetches the top list and then the list around the player, shows both, pays the daily
 * reward and announces merits. All requests go through the one `rCGI`, so each answer is awaited
 * before the next request. Ranks, scores and lists are written to the saved entry, which is what
 * the display and the reward read.
 */
#include "online/ranking_window.h"

#include <span>
#include <utility>

#include "engine/error.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/motion.h"
#include "state/safe_math.h"

namespace quib::Home {
namespace {

using Result = SimpleRanking::Result;

/// A list text with fewer characters holds no entrant.
constexpr std::size_t SHORTEST_LIST = 10;

bool holdsLines(const std::string& list) {
    // Counts characters, not bytes, since a Japanese character usually takes three bytes in UTF-8.
    return decodeUtf8(list).size() >= SHORTEST_LIST;
}

void fillLines(std::span<Ref<RankingWindowLine>> lines, const std::string& list, int first_rank) {
    std::vector<RankingFields> entrants = splitRankingList(list);
    // Stops at the shorter of the two: surplus entrants are dropped, and lines without an entrant
    // are left as they were.
    for (std::size_t i = 0; i < std::min(lines.size(), entrants.size()); ++i) {
        lines[i]->setData(safeAdd(first_rank, static_cast<int>(i)), std::move(entrants[i]));
    }
}

}  // namespace

void RankingWindow::start() {
    // This has to come first, because `account()` and `entry()` both reach the record through
    // `gd`.
    gd = GameData::find();
    rCGI.init(*gd, account());
    rankingIndex = 0;
    setNoData();
    changeScene(Scene::IN);
}

void RankingWindow::update(float dt) {
    machine_.step([this](Scene current) { sceneTask(current); }, [this](Scene entered) { sceneInit(entered); });
    wait_.tick(dt);
}

void RankingWindow::sceneInit(Scene entered) {
    switch (entered) {
        case Scene::IN: return wait_.set(TRANSITION_SECONDS);
        case Scene::ADDSCORE: return submitScore();
        // The second list is asked for only after this one has ended, since its range depends on
        // the player's rank.
        case Scene::SENDINIT: rCGI.rankingInfoGet(rankingIndex, 1, TOP_LINES); return changeScene(Scene::RECEIVEWAIT);
        case Scene::SENDINIT2:
            rCGI.rankingInfoGet(rankingIndex, safeSub(entry().rank, NEIGHBOURS), safeAdd(entry().rank, NEIGHBOURS));
            return changeScene(Scene::RECEIVEWAIT2);
        case Scene::SET: return showLists();
        case Scene::RESULT: return checkReward();
        case Scene::MERIT_INFO: announceMerits(); return changeScene(Scene::WAIT);
        case Scene::WAIT:
            // Every way through the pass ends in `WAIT`, including the early exits of `showLists`
            // and `checkReward`, so the loading overlay is taken down here.
            if (ob_loading) ob_loading->destroy();
            return;
        case Scene::OUT:
            ui::blocker(node());
            ef_out->enabled = true;
            return wait_.set(TRANSITION_SECONDS);
        case Scene::END: return node().destroy();
        default: return;
    }
}

void RankingWindow::sceneTask(Scene current) {
    // The machine may already have been sent to another scene than the one passed in; the old
    // scene's polling must not run then.
    if (!machine_.is(current)) return;
    switch (current) {
        case Scene::IN:
            if (wait_.isEnd()) changeScene(Scene::ADDSCORE);
            return;
        case Scene::ADDSCORE:
            // `receive` has already asked for `SENDINIT` when it returns. After a failure the
            // window moves on as well, but the placing is not read.
            if (!receive(Scene::SENDINIT)) return;
            // A server that has the account but no score (one put back from an older copy, say) ranks nobody: it is
            // sent the level again.
            if (score_hold == 0 && rCGI.getDownData().getInt("rank") < 1) return sendBest();
            takePlacing();
            return;
        case Scene::RECEIVEWAIT:
            if (!receive(Scene::SENDINIT2)) return;
            // Overwritten only by a successful answer, so after a failure the entry still holds
            // the lists of an earlier visit.
            entry().rankingdata = rCGI.getDownData().getStr("top");
            entry().entryNum = rCGI.getDownData().getInt("num");
            return;
        case Scene::RECEIVEWAIT2:
            if (receive(Scene::SET)) entry().rankingdataMy = rCGI.getDownData().getStr("top");
            return;
        case Scene::RESULT: return awaitReward();
        case Scene::OUT:
            if (wait_.isEnd()) changeScene(Scene::END);
            return;
        default: return;
    }
}

void RankingWindow::button_cancel() {
    // Presses are ignored until the pass is over, so the window is not destroyed in the middle of
    // an exchange or a reward.
    if (!isWaiting()) return;
    gd->seCancel();
    changeScene(Scene::OUT);
}

void RankingWindow::submitScore() {
    // A default `DateTime` means that the time was never set; it is filled in once and saved.
    if (account().limit_hour == DateTime{}) {
        account().limit_hour = MyWork::now();
        gd->save();
    }
    ob_loading = world().instantiate("Prefabs/nowloading", InfoWindow::getWindowParent());

    // Against the score before the last, so each level is sent twice. Once it has been, other players still move the
    // rank, so the server is asked for it instead.
    score_hold = 0;
    if (entry().lastScore >= calcScore(gd->sd).level) return rCGI.rankingGetRank(rankingIndex);
    sendBest();
}

void RankingWindow::sendBest() {
    // When called from `sceneTask`, `receive` has just asked for `SENDINIT`. Asking for `ADDSCORE`
    // again replaces that, so the answer to the new submission is awaited before the lists are
    // fetched.
    changeScene(Scene::ADDSCORE);
    const BestHero best = calcScore(gd->sd);
    score_hold = best.level;
    rCGI.rankingScoreAdd(rankingIndex, best.level, best.type, gd->sd);
}

// False covers both an exchange still running and one that failed, so callers simply read nothing.
// Only an ended exchange changes the error flag and the scene.
bool RankingWindow::receive(Scene next) {
    const Result result = rCGI.checkEnd();
    if (result == Result::NONE) return false;
    entry().error = result != Result::OK;
    changeScene(next);
    return result == Result::OK;
}

void RankingWindow::takePlacing() {
    Entry& mine = entry();
    // The old rank moves to `lastRank` as the new one is stored.
    mine.lastRank = std::exchange(mine.rank, rCGI.getDownData().getInt("rank"));
    // With `score` 12 and `lastScore` 10, sending 12 again makes both 12, and the next visit then
    // only asks for the rank. A visit that only asked has `score_hold` 0 and leaves both scores
    // alone.
    if (score_hold > 0) mine.lastScore = std::exchange(mine.score, score_hold);
    mine.entryNum = rCGI.getDownData().getInt("num");
    placed_ = true;
    gd->save();
}

void RankingWindow::showLists() {
    const Entry& mine = entry();
    // Without both lists and a number of entrants the header keeps its dashes, and the visit skips
    // the reward and the merits.
    if (!holdsLines(mine.rankingdata) || !holdsLines(mine.rankingdataMy) || mine.entryNum <= 0) {
        return changeScene(Scene::WAIT);
    }
    setData(mine);
    changeScene(Scene::RESULT);
}

// Either leaves for `WAIT` with nothing to pay, or sends the reward request and stays in `RESULT`,
// where `awaitReward` polls for the answer.
void RankingWindow::checkReward() {
    Entry& mine = entry();
    if (mine.score == 0) {
        tell({"ランキング未参加のため順位報酬を獲得できませんでした！",
              "You can not get Ranking reward because not entry network ranking!"});
        return changeScene(Scene::WAIT);
    }
    // The lists may well have come after the rank failed to.
    if (mine.error || !placed_) {
        tell({"通信エラーなどのため順位報酬を獲得できませんでした！",
              "You can not get Ranking reward because network error!"});
        return changeScene(Scene::WAIT);
    }

    // The entry's day text is only ever set by the very first check; the account's gates all later ones.
    if (mine.limit_lastday.empty()) {
        MyWork::isOverTimeDay(mine.limit_lastday);
        gd->save();
    } else if (!MyWork::isOverTimeDay(account().limit_lastday)) {
        gd->save();
        return changeScene(Scene::WAIT);
    }
    rCGI.rankingCheckResult();
}

void RankingWindow::awaitReward() {
    const Result result = rCGI.checkEnd();
    if (result == Result::NONE) return;
    // Pays only when the exchange succeeded and `rankresultok` is 0. The merits follow in either
    // case.
    if (result == Result::OK && rCGI.getDownData().getInt("rankresultok") == 0) makeRankResult();
    changeScene(Scene::MERIT_INFO);
}

void RankingWindow::makeRankResult() {
    const int rank = entry().rank;
    const int gold = rankReward(rank, entry().entryNum);
    gd->addGold(gold);
    // The gold is saved before the message and the effects appear.
    gd->save();
    tell({fmt::format("順位報酬{}ｺﾞｰﾙﾄﾞ獲得！{}位！(一日一回:0時ﾘｾｯﾄ)", gold, rank),
          fmt::format("Get {} gold! Rank {}! This is ranking reward. (Daily)", gold, rank)});
    gd->se("coin");
    ui::sparkle(*node().parent(), {0, 110}, ui::GOLD, 220);
}

void RankingWindow::announceMerits() {
    // The result is indexed by the numeric value of `RankingMerit`, which is why the loop can cast
    // its index back to a merit.
    const auto earned = gd->calcRankingMerit(entry().entryNum);
    std::string message;
    for (std::size_t i = 0; i < earned.size(); ++i) {
        if (!earned[i]) continue;
        const auto merit = static_cast<GameData::RankingMerit>(i);
        const int entrants = GameData::getRankingMeritEntryNum(merit);
        message += Phrase{fmt::format("[参加者{}到達!]\n", entrants), fmt::format("[{}people!]\n", entrants)};
        message += GameData::getRankingMeritText(merit).value() + "\n";
    }
    // Several merits share one message, and none at all shows nothing.
    if (!message.empty()) tell(message);
}

void RankingWindow::tell(const Phrase& message) const {
    // The message goes to the window's parent, because `END` destroys the window's own node.
    InfoWindow::makeOK(message, *node().parent());
}

void RankingWindow::setNoData() {
    for (const auto& text : {text_stageName, text_rankingName, text_entryNum, text_name, text_score, text_rank}) {
        text->setText("-----");
    }
}

void RankingWindow::setData(const Entry& shown) {
    text_stageName->setText("");
    text_rankingName->setText(Phrase{"レベルランキング", "Level Ranking"});
    text_entryNum->setText(std::to_string(shown.entryNum));
    text_name->setText(account().userName);
    text_score->setText(fmt::format("Lv{}", shown.score));
    text_rank->setText(Phrase{fmt::format("{}位", shown.rank), fmt::format("Rank{}", shown.rank)});

    // Must match the start of the range requested in `SENDINIT2`, but never below 1: rank 25
    // starts at 15, rank 5 at 1.
    const int first_rank = std::max(safeSub(shown.rank, NEIGHBOURS), 1);
    fillLines(line_top, shown.rankingdata, 1);
    fillLines(line_my, shown.rankingdataMy, first_rank);

    // Rank 25 is at index 10 and rank 5 at index 4. The index cannot pass `NEIGHBOURS`, and the
    // lower bound of 0 covers a rank below 1, so it stays inside `line_my`.
    const Node& own_line = line_my[std::max(safeSub(shown.rank, first_rank), 0)]->node();
    // Line positions are negative downwards, hence the sign; taking off half the view's length
    // puts the player's line in the middle.
    scroll_my->scrollTo(-own_line.position.y - scroll_my->viewLength() / 2);
}

}  // namespace quib::Home
