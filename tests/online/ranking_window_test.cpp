/*
 * Tests the ranking window from the reward rule up to whole visits. Most games here talk to the
 * real ranking server that runs beside them, filled with rivals by a test client, and a proxy can
 * make one kind of request fail. ScriptedRanking uses canned answers instead, to fix the exact
 * order of requests and to send broken data. A visit sends the score or asks for the rank, fetches
 * the top list and the player's neighbours, and then settles the daily reward.
 */
#include "online/ranking_window.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "online/online_player.h"
#include "online/scripted_web.h"
#include "server/client.h"

namespace quib {
namespace {

using Home::RankingWindow;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double DAY = 24 * 60 * 60;

/// A player at level 5000 who has yet to register.
DriverSetup nameless() {
    // An empty name and ID make the game stop at the name panel, which registerName() then fills
    // in.
    return savedWith([](SaveData& sd) {
        sd.rankData.userName = sd.rankData.userID = "";
        setLevel(sd, 5000);
        unlockEverything(sd);
    });
}

// Returns with the server's answers in and the messages still open, so tests can read both. The
// reference is good only while the ranking scene lasts.
RankingWindow& openRanking(Game& game) {
    game.open(GameScene::RANKING);
    OnlinePlayer(game).awaitRanking();
    return game.seconds(0.3f).world().find("Ranking").get<RankingWindow>();
}

/// Passes requests on to a ranking server, but answers those of one mode with an error status.
class FailingProxy {
public:
    FailingProxy(std::string upstream, std::string failing_mode)
        : upstream_(std::move(upstream)), failing_(std::move(failing_mode)) {
        // The handler runs on the proxy's own threads and uses this object, whose texts do not
        // change after construction.
        proxy_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.get_param_value("mode") == failing_) {
                response.status = 500;
                return;
            }
            const auto answer =
                httplib::Client(upstream_).Post(request.path, request.body, "application/x-www-form-urlencoded");
            // No answer at all from the server is told apart from an error answer, which is passed
            // on with its own status.
            if (!answer) {
                response.status = 502;
                return;
            }
            response.status = answer->status;
            response.set_content(answer->body, "application/json");
        });
        // A connection kept open would hold up the stop.
        proxy_.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known and the address complete
        // when the constructor returns.
        url_ = fmt::format("http://127.0.0.1:{}", proxy_.bind_to_any_port("127.0.0.1"));
        serving_ = std::thread([this] { proxy_.listen_after_bind(); });
    }
    ~FailingProxy() {
        // The stop must come first, because the join waits for the listening call to return.
        proxy_.stop();
        serving_.join();
    }

    const std::string& url() const { return url_; }

private:
    std::string upstream_;
    std::string failing_;
    std::string url_;
    httplib::Server proxy_;
    std::thread serving_;
};

/// 120 rivals at levels 1001 to 1120.
std::vector<server::testing::Player> enrolRivals(const server::testing::Client& rivals) {
    std::vector<server::testing::Player> crowd;
    // Entry i of the result is rival i + 1. All of them stay below the 5000 of the nameless
    // player, who therefore starts as first of 121.
    for (int i = 1; i <= 120; ++i) {
        crowd.push_back(rivals.enrol(fmt::format("rival {}", i)));
        rivals.submit(crowd.back(), 1000 + i);
    }
    return crowd;
}

// Joins a line's texts into one, such as "1|Tester|Lv5000|Brave". A lone "-" at the end means that
// the line's lower part is hidden, as in an empty slot.
std::string textOf(const Ref<Home::RankingWindowLine>& line) {
    const std::string type = line->ob_sub->isActive() ? line->text_useCharaName->text() : "-";
    return line->text_rank->text() + "|" + line->text_name->text() + "|" + line->text_score->text() + "|" + type;
}

// The cases fit one rule: the crowd, counted up to 1000, minus the rank, but at least 50, and
// doubled from 10,000 entrants. So rank 10 of 300 gets 290, rank 950 of 5000 gets 1000 - 950 = 50,
// and rank 3000 of 20,000 gets twice 50. The smallest possible rank must give the largest int and
// not overflow.
TEST(RankingRules, TheRewardFollowsTheRankAndTheCrowd) {
    const std::array<int, 3> cases[]{{1, 1, 50},        {10, 40, 50},        {10, 300, 290},
                                     {1, 1000, 999},    {950, 5000, 50},     {1, 9999, 999},
                                     {1, 10'000, 1998}, {3000, 20'000, 100}, {INT_MIN, 20'000, INT_MAX}};
    for (const auto& [rank, entrants, gold] : cases) EXPECT_EQ(rankReward(rank, entrants), gold) << rank;
}

// A crowd of one always earns the minimum of 50. Three paid days make the 150 at the end, the last
// of them on a server that had to start from an empty file.
TEST(RankingWindow, ALoneEntrantIsPaidOnceADayEvenAfterTheServersFileIsLost) {
    Game game{nameless()};
    OnlinePlayer player(game);
    player.registerName();
    game.untilScene(GameScene::LEVELUP);
    EXPECT_EQ(player.visitRanking(), 50);
    EXPECT_EQ(game.saved().gold, 50);
    EXPECT_EQ(player.visitRanking(), 0);
    EXPECT_EQ(player.visitRanking(), 0);
    game.away(DAY);
    EXPECT_EQ(player.visitRanking(), 50);

    game.quit();
    // The database's two side files go as well, so nothing of the old content can be recovered
    // from them. The game is stopped before this, since its server works on these files.
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(game.dataDir() + "/ranking.db" + end);
    game.clock.advance(DAY);
    game.start();
    EXPECT_EQ(textOf(openRanking(game).line_top[0]), "1|Tester|Lv5000|Brave");
    EXPECT_EQ(game.saved().gold, 150);
}

TEST(RankingWindow, ADamagedServerFileIsKeptAsideAndTheAccountPutBack) {
    Game game{nameless()};
    OnlinePlayer player(game);
    player.registerName();
    game.untilScene(GameScene::LEVELUP);
    // The level has been sent twice, so the next visit only asks for the rank.
    player.visitRanking();
    player.visitRanking();
    game.quit();
    const std::string file = game.dataDir() + "/ranking.db";
    // Plain text in place of a database. The server must start all the same, move this file aside
    // unchanged and take the player's score again.
    MyWork::saveBytes(file, "a shopping list");

    game.start();
    RankingWindow& window = openRanking(game);
    EXPECT_EQ(window.text_rank->text(), "Rank1");
    EXPECT_EQ(textOf(window.line_top[0]), "1|Tester|Lv5000|Brave");
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDir())) {
        if (entry.path().filename().string().starts_with("ranking-damaged-")) kept.push_back(entry.path());
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(MyWork::loadText(kept[0]) == "a shopping list");
}

// Covers a full window: ranks with ties, both lists, marks, messages, scrolling and the details of
// a line.
TEST(RankingWindow, ShowsTheTopAndTheNeighboursOfACrowdAndGrantsItsMerit) {
    Game game{nameless()};
    const server::testing::Client rivals{server::testing::portOf(settings.rankingUrl)};
    for (int i = 1; i <= 120; ++i) {
        const auto rival = rivals.enrol(fmt::format(" rival {}", i));
        // The remainder gives most levels to two rivals. Rival 70 is alone at 7450, and the pairs
        // follow: 1 and 71 at 7350, 2 and 72 at 7250. The leading space in the names must survive
        // the trip to the server.
        rivals.ranking(rival.scoreForm(7450 - 100 * (i % 70), {{"op_brave", "1002"}, {"op_kill_mao", "7"}}));
    }
    OnlinePlayer player(game);
    player.registerName();
    // Of two heroes at the best level, the first is entered.
    for (const auto type : {CharacterData::BRAVE2, CharacterData::PENGUIN}) {
        // Both heroes get level 5200, above the first hero's 5000. The player's line must then
        // name the one added first.
        game.data().addBrave(GameData::makeNewBraveData(type));
        game.data().sd.brave.back()->lv = 5200;
    }

    RankingWindow& window = openRanking(game);
    // Levels above 5200 are rival 70 and the 22 pairs down to 5250, together 45, so the player is
    // 46th of 121. The reward in the message below is 121 - 46 = 75.
    EXPECT_EQ(window.text_rank->text(), "Rank46");
    EXPECT_EQ(window.text_entryNum->text(), "121");
    EXPECT_EQ(textOf(window.line_top[0]), "1| rival 70|Lv7450|Penguin brave");
    // One rival and 14 pairs fill 29 places. Rivals 15 and 85 tie for the next at 5950, and the
    // one entered earlier comes first.
    EXPECT_EQ(textOf(window.line_top[29]), "30| rival 15|Lv5950|Penguin brave");
    // The second list runs from ten ranks above the player to ten below, which puts the player at
    // index 10.
    EXPECT_EQ(textOf(window.line_my[10]), "46|Tester|Lv5200|Girl brave");
    EXPECT_EQ(window.line_my[10]->img_rankOkan->sprite, MyWork::loadRSprite("img/online/mark_own"));
    EXPECT_EQ(window.line_top[2]->img_rankOkan->sprite, MyWork::loadRSprite("img/online/mark_bronze"));
    EXPECT_FALSE(window.line_top[3]->img_rankOkan->node().isActive());

    const Look seen = game.look();
    EXPECT_THAT(seen.texts, Contains("Get 75 gold! Rank 46! This is ranking reward. (Daily)"));
    EXPECT_THAT(seen.texts, Contains("[100people!]\nAdd Quest 1\n"));
    EXPECT_THAT(seen.texts, Contains("Girl brave")) << "the second list opens at the player's line";
    EXPECT_THAT(seen.overflow, IsEmpty());

    // Two messages are open, the reward and the merit, and each needs time to close. The drag then
    // moves the first list up until its top line is out of sight.
    game.press("button_ok").seconds(0.3f).press("button_ok").seconds(0.3f).drag({160, 800}, {160, 400}).seconds(1);
    EXPECT_FALSE(game.look().shows(" rival 70"));
    game.tap({160, 600}).seconds(0.3f);
    EXPECT_TRUE(game.look().shows("Killed Devil lord:7   Killed Deep devil lord:0   Killed Velmo:0"));
    player.closeRanking();
    EXPECT_TRUE(game.data().isRankingMerit(GameData::RankingMerit::QUEST_PLUS1));
}

// The stored rank must not be trusted on a later day. The rivals overtake the player between the
// visits, and the window has to show and pay the new rank although it sends no score.
TEST(RankingWindow, AVisitThatSendsNoScoreStillShowsAndPaysTheRankOfToday) {
    Game game{nameless()};
    const server::testing::Client rivals{server::testing::portOf(settings.rankingUrl)};
    const auto crowd = enrolRivals(rivals);
    OnlinePlayer player(game);
    player.registerName();
    game.untilScene(GameScene::LEVELUP);
    // The level goes out twice, and then no more.
    EXPECT_EQ(player.visitRanking(), 120);
    EXPECT_EQ(player.visitRanking(), 0);

    // Thirty rivals pass level 5000, so the player drops to 31st and the next reward is 121 - 31 =
    // 90.
    for (int i = 0; i < 30; ++i) rivals.submit(crowd[i], 6000 + i);
    game.away(DAY);
    RankingWindow& window = openRanking(game);
    EXPECT_EQ(window.text_rank->text(), "Rank31");
    EXPECT_EQ(textOf(window.line_my[10]), "31|Tester|Lv5000|Brave");
    EXPECT_TRUE(game.look().shows("Get 90 gold! Rank 31! This is ranking reward. (Daily)"));
    OnlinePlayer(game).closeRanking();
    EXPECT_EQ(game.saved().rankData.rankData[0].rank, 31);
}

TEST(RankingWindow, AVisitThatCannotLearnTheRankPaysNothingOnAnEarlierOne) {
    // The score goes out on the first two visits, and after that only the rank is asked for.
    const std::pair<const char*, int> cases[]{{"score", 1}, {"getrank", 2}};
    for (const auto& [failing, visits] : cases) {
        SCOPED_TRACE(failing);
        Game game{nameless()};
        const server::testing::Client rivals{server::testing::portOf(settings.rankingUrl)};
        const auto crowd = enrolRivals(rivals);
        OnlinePlayer player(game);
        player.registerName();
        game.untilScene(GameScene::LEVELUP);
        for (int i = 0; i < visits; ++i) player.visitRanking();
        const int gold = game.data().getGold();

        for (int i = 0; i < 30; ++i) rivals.submit(crowd[i], 6000 + i);
        game.away(DAY);
        // The settings are shared by the whole program. The address is kept here so that the last
        // visit can reach the server directly again.
        const std::string server = settings.rankingUrl;
        {
            const FailingProxy proxy(server, failing);
            settings.rankingUrl = proxy.url();
            RankingWindow& window = openRanking(game);
            // The lists still pass through the proxy, so the window is filled with today's levels
            // while the reward alone is withheld.
            EXPECT_EQ(textOf(window.line_top[0]), "1|rival 30|Lv6029|Brave");
            EXPECT_TRUE(game.look().shows("You can not get Ranking reward because network error!"));
            player.closeRanking();
            EXPECT_EQ(game.data().getGold(), gold);
        }

        // The day is not used up: a visit that learns the rank is paid on it.
        settings.rankingUrl = server;
        EXPECT_EQ(player.visitRanking(), 90);
    }
}

/// A registered player's window, facing a scripted server.
class ScriptedRanking : public testing::Test {
protected:
    // Queues the same body twice, because the window asks for the top list and for the neighbours
    // one after the other. A line of the list has ten fields separated by tabs.
    void answerLists(const std::string& list = "Ann\t1\t0\t0\t9\t9\t1000\t0\t0\t0") {
        const std::string body = nlohmann::json{{"id", 0}, {"top", list}, {"num", 1}}.dump();
        web.answer(body).answer(body);
    }
    /// What a whole visit shows.
    Look visit() {
        // Leaves only this visit's requests in the record. The look is taken before closing, since
        // that dismisses the messages.
        web.sent.clear();
        openRanking(game);
        Look seen = game.look();
        OnlinePlayer(game).closeRanking();
        return seen;
    }

    static constexpr const char* PLACED = R"({"id":0,"rank":2,"num":2})";
    ScriptedWeb web;
    Game game{savedWith({}, web.setup())};
};

// Five visits by one game, each failing at a later or different point, and each must still let the
// player out. They build on one another: the last shows Ann and rank 2 from the visit before it.
TEST_F(ScriptedRanking, NoFailedExchangeKeepsThePlayerInOrPays) {
    web.failWith().answer("?").failWith();
    Look seen = visit();
    EXPECT_FALSE(seen.shows("Level Ranking") || seen.shows("reward"));
    // Without a known rank the window counts from -1, so the neighbours are asked for from -11 to
    // 9.
    EXPECT_THAT(web.sent.back(), HasSubstr("start=-11&end=9"));

    web.failWith();
    answerLists("");
    EXPECT_FALSE(visit().shows("reward"));

    web.failWith();
    answerLists();
    seen = visit();
    EXPECT_TRUE(seen.shows("Ann") && seen.shows("because not entry"));

    web.answer(PLACED);
    answerLists();
    // The reward check is answered without the field that confirms it, so nothing is paid.
    web.answer(R"({"id":0})");
    EXPECT_FALSE(visit().shows("reward"));

    web.answer(R"({"id":2})");
    seen = visit();
    EXPECT_TRUE(seen.shows("Ann") && seen.shows("Rank2") && seen.shows("because network error"));
    // An answer with id 2 ends the exchange at once. No lists are requested, and the window falls
    // back on those it already has.
    EXPECT_EQ(web.sent.size(), 1u);
    EXPECT_EQ(game.data().getGold(), 0);
}

// Follows the requests of four visits. The first two send the level and check the reward. The
// third asks only for the rank, and the fourth sends the level again because the server no longer
// knows it. Rank 2 gives the neighbours -8 to 12 throughout.
TEST_F(ScriptedRanking, ALevelIsSentTwiceAndTheRewardAskedForTwiceOnlyOnTheFirstDay) {
    for (int i = 0; i < 2; ++i) {
        web.answer(PLACED);
        answerLists();
        web.answer(R"({"id":0,"rankresultok":1})");
        visit();
        EXPECT_THAT(web.sent, testing::ElementsAre(HasSubstr("op_score=1&"), HasSubstr("start=1&end=30"),
                                                   HasSubstr("start=-8&end=12"), HasSubstr("checkresult")));
    }
    web.answer(PLACED);
    answerLists();
    visit();
    EXPECT_THAT(web.sent, testing::ElementsAre(HasSubstr("mode=getrank"), HasSubstr("start=1&end=30"),
                                               HasSubstr("start=-8&end=12")));

    // A server that has lost the score ranks nobody, and is sent the level again.
    web.answer(R"({"id":0,"rank":-1,"num":3})");
    web.answer(PLACED);
    answerLists();
    visit();
    EXPECT_THAT(web.sent, testing::ElementsAre(HasSubstr("mode=getrank"), HasSubstr("op_score=1&"),
                                               HasSubstr("start=1&end=30"), HasSubstr("start=-8&end=12")));
    EXPECT_EQ(game.saved().rankData.rankData[0].rank, 2);
}

// The first five lines are broken in different ways: a single field, an empty ID, nine fields
// instead of ten, a word for a number, and a number too large for an int. Each leaves its own slot
// empty and does not shift the lines after it. The stranger is accepted in spite of a word in its
// third field, and its unknown hero type gives an empty name.
TEST_F(ScriptedRanking, ABrokenLineIsAnEmptySlot) {
    web.failWith();
    answerLists(
        "alone\n"
        "no id\t\t0\t0\t9\t9\t1000\t0\t0\t0\n"
        "short\t3\t0\t0\t9\t9\t1000\t0\t0\n"
        "words\t4\t0\t0\t9\tnine\t1000\t0\t0\t0\n"
        "huge\t5\t0\t0\t9\t9\t1000\t0\t0\t99999999999\n"
        "stranger\t6\tMonday\t0\t9\t9\t77\t0\t0\t0\n");
    RankingWindow& window = openRanking(game);
    // Index 6 lies past the end of the list and must look the same as a broken line.
    for (const int i : {0, 1, 2, 3, 4, 6}) EXPECT_EQ(textOf(window.line_top[i]), "-----|-----|-----|-") << i;
    EXPECT_EQ(textOf(window.line_top[5]), "6|stranger|Lv9|");

    // A tap on the list still makes its sound, but there are no details to open.
    game.press("button_ok").seconds(0.3f).tap({160, 430});
    EXPECT_EQ(game.audio.effects.back(), "sound/se/select");
    EXPECT_FALSE(game.look().shows("Killed"));
}

TEST(RankingWindow, FramesGoOnBehindTheOverlayWhileAServerStalls) {
    // This server is bound but never set to listen, so a request to it gets no answer.
    httplib::Server deaf;
    DriverSetup setup;
    setup.options.settings.rankingUrl = fmt::format("http://127.0.0.1:{}", deaf.bind_to_any_port("127.0.0.1"));
    Game game{savedWith({}, setup)};
    // The driver can be used up to here, as the ranking request starts only with the scene change.
    game.untilScene(GameScene::LEVELUP);
    GameMainRequests::changeScene(GameScene::RANKING);
    // Not through the driver, which waits for the network between frames.
    for (int i = 0; i < 600; ++i) game.world().runFrame(Driver::FRAME_TIME);

    EXPECT_TRUE(game.look().shows("Now loading"));
    EXPECT_FALSE(game.offers("button_cancel"));
    EXPECT_FALSE(game.data().sd.rankData.rankData[0].error) << "a frame waited for the transfer to time out";
}

}  // namespace
}  // namespace quib
