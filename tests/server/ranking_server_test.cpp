/*
 * Tests the ranking server over real connections, with the server running inside the test program.
 * The fixture starts it on a file in a scratch folder and reads the port from its URL; the tests
 * then act through Client, turn the calendar with `day`, and call restart() to see what the file
 * alone preserves. Where the file itself matters, they stop the server or open a second SQLite
 * connection, change the database by hand and watch what the server makes of it.
 */
#include "server/ranking_server.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "client.h"
#include "server_process.h"

namespace quib::server::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::ThrowsMessage;

std::vector<std::string> namesIn(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) names.push_back(line.substr(0, line.find('\t')));
    return names;
}

std::string times(int count, const std::string& text) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

// A file that does not exist reads as empty, so an absent journal can be compared too.
std::string contentOf(const std::string& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

void runSql(const std::string& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

// ASSERT leaves this function on a wrong status, so json() is not tried on an answer that never
// came.
void expectRefused(const Answer& answer, int status) {
    ASSERT_EQ(answer.status, status);
    EXPECT_EQ(answer.json().at("id"), 1);
}

void expectNoStart(const Options& options, const std::string& reason) {
    EXPECT_THAT([&] { RankingServer{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

/// An embedded server on an empty database, with a calendar that the test turns.
class Server : public ::testing::Test {
protected:
    Server() { restart(); }

    // The old server has to go first, since a second one is refused on a database in use. No port
    // is asked for, so the new one may differ and the client has to learn it.
    void restart() {
        server.reset();
        server.emplace(Options{.dbFile = db, .today = [this] { return day.load(); }, .threads = 4});
        client.port = portOf(server->url());
    }

    Player entrant(const std::string& name, int score) {
        Player player = client.enrol(name);
        client.submit(player, score);
        return player;
    }

    // The order counts: `db` is built from `folder`, and `server` is destroyed before the day that
    // its threads read and the folder that holds its file.
    ScratchFolder folder;
    std::string db = folder.file("ranking.db");
    std::atomic<int> day = 700;
    std::optional<RankingServer> server;
    Client client;
};

TEST_F(Server, AnswersWithTheMembersAndLinesThatTheGameReads) {
    const Player ann = client.enrol("アン \"A\"");
    const Player bob = entrant("Bob", 7);
    const Fields details{{"op_brave", "1002"}, {"op_kill_mao", "3"}, {"op_kill_daimao", "2"}, {"op_kill_velmo", "1"}};

    EXPECT_EQ(client.ranking(ann.form({{"mode", "getrank"}})).body, R"({"id":0,"num":1,"rank":-1})");
    EXPECT_EQ(client.ranking(ann.scoreForm(100'000'000, details)).body, R"({"ddd":"","id":0,"num":2,"rank":1})");
    // After the name come the account id, the day of the score and, past the two score columns,
    // op_brave and the three kill counts in the order sent.
    const std::string top =
        "アン \"A\"\t1\t700\t1\t100000000\t100000000\t1002\t3\t2\t1\n"
        "Bob\t2\t700\t1\t7\t7\t1000\t0\t0\t0";
    EXPECT_EQ(client.ranking(bob.listForm(1, 30)).json(), (nlohmann::json{{"id", 0}, {"num", 2}, {"top", top}}));

    const Fields timed = bob.form({{"mode", "score"}, {"op_score", "8"}, {"op_time", "1234"}, {"op_usecharaid", "0"}});
    EXPECT_EQ(client.ranking(timed).json().at("rank"), 2);
}

TEST_F(Server, TakesEachSoundNameOnceAndNoOther) {
    // Case and outer spaces make a different name. The width limit is 20: W and ｱ count 1, 勇
    // counts 2 and the frog 4, so five frogs fit and six, at 24, do not.
    const std::string sound[] = {"Ann",           "ann",          " Ann ",         "'); DROP TABLE x;--",
                                 "a&b=c+%41\\",   times(20, "W"), times(10, "勇"), times(20, "ｱ"),
                                 times(10, "¥‾"), times(5, "🐸"),  "e\u0301\u200f", "\u3164\u2800x"};
    for (const std::string& name : sound) {
        const Player player = entrant(name, 1);
        // All have the same score, so the latest comes last; listing just that one rank has to
        // give the name back byte for byte.
        const int rank = client.rank(player);
        EXPECT_THAT(namesIn(client.list(player, rank, rank)), ElementsAre(name));
    }

    const std::string blank[] = {"",       "   ",          " \u3000",          "\u00a0\u2003\u200b",
                                 "\u200f", "\u200f\u200f", "\u00ad\u061c",     "\u202e\u2066\U000E0020",
                                 "\u0301", "\u20dd\u0903", "\u034f\ufe0f",     "\u115f\u1160\u3164\uffa0",
                                 "\u2800", "\u2065",       "\ufff0\U000E0000", "\U000E0FFF"};
    const std::string wide[] = {times(21, "W"), times(19, "W") + "勇", times(21, "ｱ"), times(6, "🐸")};
    const std::string controls[] = {"a\tb", "a\nb", "a\r", std::string("a\0b", 3), "a\x7F", "a\u0085"};
    // A byte that UTF-8 never uses, a sequence cut short, a newline in an overlong form and a
    // surrogate.
    const std::string not_utf8[] = {"a\xFF", "\xE5\x8B", "\xC0\x8A", "\xED\xA0\x80"};
    const auto expectRetry = [&](const auto& names) {
        for (const std::string& name : names) {
            EXPECT_EQ(client.entry(name).body, R"({"id":0,"retry":1,"userid":"","userpass":""})") << name;
        }
    };
    // The sound names are refused now because they are taken, with the same answer as the unusable
    // ones get.
    expectRetry(sound);
    expectRetry(blank);
    expectRetry(wide);
    expectRetry(controls);
    expectRetry(not_utf8);
}

TEST_F(Server, KeepsTheNamesThatDrawNothingOfAccountsMadeWhenSuchNamesWereTaken) {
    const Player ann = entrant("Ann", 1);
    const Player bob = client.enrol("Bob");
    server.reset();
    // Written straight into the file, as client.entry() would be refused such names.
    runSql(db,
           "UPDATE accounts SET name = char(0x200F) WHERE name = 'Ann';"
           "UPDATE accounts SET name = char(0x0301) WHERE name = 'Bob'");

    restart();
    EXPECT_EQ(client.submit(bob, 2), 1);
    EXPECT_THAT(namesIn(client.list(ann)), ElementsAre("\u0301", "\u200f"));
    // The game puts back an account that its own server has lost.
    ASSERT_TRUE(server->restoreAccount(7, "\u3164", "pw"));
    EXPECT_EQ(client.submit({"7", "pw"}, 3), 1);
    EXPECT_THAT(namesIn(client.list(ann, 1, 1)), ElementsAre("\u3164"));
}

TEST_F(Server, KeepsTheBestScoreAndRanksEqualOnesByWhoWasFirst) {
    const Player ann = entrant("Ann", 10);
    const Player bob = entrant("Bob", 20);
    EXPECT_EQ(client.submit(ann, 20), 2);

    const std::string before = client.list(ann);
    // A lower score changes nothing, and the rank returned is that of the best one.
    EXPECT_EQ(client.submit(bob, 5), 1);
    EXPECT_EQ(client.list(ann), before);

    // The game sends each level twice; the second time must not cost the place.
    day = 701;
    // An equal score on a later day renews the day and the kill counts, yet Bob stays ahead of
    // Ann, who reached 20 before this second sending.
    EXPECT_EQ(client.ranking(bob.scoreForm(20, {{"op_kill_mao", "4"}})).json().at("rank"), 1);
    EXPECT_EQ(client.list(ann, 1, 1), "Bob\t2\t701\t2\t20\t20\t1000\t4\t0\t0");

    const std::string saved = client.list(ann);
    restart();
    EXPECT_EQ(client.list(ann), saved);
    // Cy reaches 20 after the restart and has to come last, so the order of arrival must be in the
    // file.
    entrant("Cy", 20);
    EXPECT_THAT(namesIn(client.list(ann)), ElementsAre("Bob", "Ann", "Cy"));
    EXPECT_EQ(client.submit(ann, 21), 1);
}

TEST_F(Server, ListsOnlyRanksThatExistAndAHundredAtMost) {
    const Player reader = client.enrol("Reader");
    EXPECT_EQ(client.list(reader), "");
    // Entered from worst to best, scores 895 to 999, so that each name is the entrant's final
    // rank.
    for (int rank = 105; rank >= 1; --rank) entrant(std::to_string(rank), 1000 - rank);

    const auto ranks = [&](int first, int last) { return namesIn(client.list(reader, first, last)); };
    // Ranks below 1 are passed over: -11 to 2 gives two lines, not fourteen.
    EXPECT_THAT(ranks(-11, 2), ElementsAre("1", "2"));
    EXPECT_THAT(ranks(104, 124), ElementsAre("104", "105"));
    // The span between these two does not fit an int, so its length cannot be worked out as last -
    // first.
    EXPECT_THAT(ranks(INT_MIN, INT_MAX), SizeIs(100));
    EXPECT_THAT(ranks(5, 4), IsEmpty());
    EXPECT_THAT(ranks(INT_MAX, INT_MAX), IsEmpty());
    EXPECT_THAT(ranks(INT_MAX, INT_MIN), IsEmpty());
}

TEST_F(Server, RewardsAnEntrantOnceADay) {
    const Player ann = client.enrol("Ann");
    EXPECT_FALSE(client.claimReward(ann));
    client.submit(ann, 1);
    EXPECT_TRUE(client.claimReward(ann));
    EXPECT_TRUE(client.claimReward(entrant("Bob", 1)));

    restart();
    EXPECT_FALSE(client.claimReward(ann));
    day = 701;
    EXPECT_TRUE(client.claimReward(ann));
    // The calendar goes back to a day before the last claim; a check for merely another day would
    // pay out again.
    day = 700;
    EXPECT_FALSE(client.claimReward(ann));
}

TEST_F(Server, EveryModeChecksTheAccountAndBothPasswords) {
    const Player ann = entrant("Ann", 10);
    const Player bob = entrant("Bob", 20);
    const std::string before = client.list(ann);

    // An unknown id gets the same 403 as a wrong password, an id that is no number gets 400, and a
    // group or ranking that does not exist 404. The NUL at the end of the password checks that it
    // is compared in full length.
    const std::tuple<const char*, std::string, int> wrongs[] = {
        {"userid", bob.id, 403}, {"userid", "99", 403},    {"userid", "1 OR 1=1", 400},
        {"userpass", "", 403},   {"rankingpass", "", 403}, {"userpass", ann.password + '\0', 403},
        {"groupid", "x", 404},   {"rankingid", "x", 404},
    };
    for (const Fields& right : {ann.scoreForm(30), ann.listForm(1, 30), ann.form({{"mode", "checkresult"}}),
                                ann.form({{"mode", "getrank"}})}) {
        for (const auto& [field, value, status] : wrongs) {
            SCOPED_TRACE(right.at("mode") + " with " + field + "=" + value);
            Fields form = right;
            form[field] = value;
            expectRefused(client.ranking(form), status);
            form.erase(field);
            expectRefused(client.ranking(form), 400);
        }
    }
    // None of the refused requests may have had an effect: no score of 30, and the day's reward
    // still unclaimed.
    EXPECT_EQ(client.list(ann), before);
    EXPECT_TRUE(client.claimReward(ann));
}

TEST_F(Server, RefusesBadNumbersAndModes) {
    const Player ann = client.enrol("Ann");
    // Several stand just past a limit: scores end at 100000000, op_brave runs from 1000 to 1002,
    // and 2147483648 is one more than an int holds. 4294967297 would wrap to 1 in 32 bits and pass
    // as a score.
    const Fields::value_type wrongs[] = {
        {"op_score", ""},
        {"op_score", "-1"},
        {"op_score", "100000001"},
        {"op_score", "4294967297"},
        {"op_score", "5x"},
        {"op_score", "1.5"},
        {"op_brave", "999"},
        {"op_brave", "1003"},
        {"op_kill_mao", "-1"},
        {"op_kill_daimao", "x"},
        {"op_kill_velmo", "2147483648"},
        {"op_time", "-1"},
        {"mode", "entry"},
    };
    for (const auto& wrong : wrongs) {
        SCOPED_TRACE(wrong.first + "=" + wrong.second);
        // The wrong field goes in first, so scoreForm() does not overwrite it with its own sound
        // value.
        expectRefused(client.ranking(ann.scoreForm(5, {wrong})), 400);
    }
    expectRefused(client.ranking(ann.form({{"mode", "getrankingdata"}, {"start", "1"}, {"end", "all"}})), 400);
    expectRefused(client.post("name.php", {{"mode", "score"}, {"name", "Bob"}}), 400);
    EXPECT_EQ(client.list(ann), "");
}

TEST_F(Server, RefusesWhatIsNotASmallWholeFormPost) {
    const std::string form = "mode=entry&name=Ann";
    const std::string whole = postText("name.php", form);
    const std::string start = "POST /ombrel/mobile/quib/name.php HTTP/1.1\r\n";
    // The extra headers join the Content-Length that postText() already writes, so any further
    // length is a second one, refused even when both agree. A well-formed chunked coding is 411,
    // because a length is demanded; a malformed header line is 400. In "long in all" the body of
    // 5022 bytes and 4200 bytes of extra headers add up to more than 9200.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"not HTTP", "\x16\x03\x01 hello\r\n\r\n", 400},
        {"a GET", "GET /ombrel/mobile/quib/name.php?" + form + " HTTP/1.1\r\n\r\n", 405},
        {"another script", postText("netbattle.php", form), 404},
        {"two names", postText("name.php", form + "&name=Bob"), 400},
        {"cut short", whole.substr(0, whole.size() - 1), 400},
        {"no length", start + "\r\n" + form, 411},
        {"chunked", postText("name.php", form, "Transfer-Encoding: chunked\r\n"), 411},
        {"a space before the colon", postText("name.php", form, "Transfer-Encoding : chunked\r\n"), 400},
        {"a tab before the colon", postText("name.php", form, "Transfer-Encoding\t: chunked\r\n"), 400},
        {"a vertical tab before the colon", postText("name.php", form, "Transfer-Encoding\x0b: chunked\r\n"), 400},
        {"a form feed before the colon", postText("name.php", form, "Transfer-Encoding\x0c: chunked\r\n"), 400},
        {"a NUL before the colon",
         postText("name.php", form, "Transfer-Encoding" + std::string(1, '\0') + ": chunked\r\n"), 400},
        {"a quote in the name", postText("name.php", form, "Transfer-Encoding\": chunked\r\n"), 400},
        {"a byte above ASCII in the name", postText("name.php", form, "Transfer-Encoding\xA0: chunked\r\n"), 400},
        {"no colon", postText("name.php", form, "Transfer-Encoding chunked\r\n"), 400},
        {"an empty name", postText("name.php", form, ": v\r\n"), 400},
        {"a folded line", postText("name.php", form, "X: y\r\n chunked\r\n"), 400},
        {"a line folded with a tab", postText("name.php", form, "X: y\r\n\tchunked\r\n"), 400},
        {"a bare CR in a value", postText("name.php", form, "X: y\rTransfer-Encoding: chunked\r\n"), 400},
        {"a bare CR in the path", "POST /ombrel/mobile/quib/name.php\r HTTP/1.1\r\n" + whole.substr(start.size()), 400},
        {"an empty coding", postText("name.php", form, "Transfer-Encoding:\r\n"), 400},
        {"a blank coding", postText("name.php", form, "Transfer-Encoding: \t\r\n"), 400},
        {"an empty length beside one", postText("name.php", form, "content-length:\r\n"), 400},
        {"a bare LF",
         start + "Content-Type: application/x-www-form-urlencoded\r\nX: y\nContent-Length: 19\r\n\r\n" + form, 400},
        {"two lengths", postText("name.php", form, "Content-Length: 1\r\n"), 400},
        {"the length twice", postText("name.php", form, fmt::format("content-length: {}\r\n", form.size())), 400},
        {"a length in escapes",
         start + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: %31%39\r\n\r\n" + form, 400},
        {"a list of lengths",
         start + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 19, 19\r\n\r\n" + form, 400},
        {"compressed", postText("name.php", form, "Content-Encoding: gzip\r\n"), 415},
        {"not a form", start + "Content-Type: application/json\r\nContent-Length: 2\r\n\r\n{}", 415},
        {"a long body", postText("name.php", form + "&x=" + std::string(8192, 'x')), 413},
        {"a huge body", postText("name.php", form + "&x=" + std::string(8'000'000, 'x')), 413},
        {"long headers", postText("name.php", form, times(2000, "X: y\r\n")), 400},
        {"long in all", postText("name.php", form + "&x=" + std::string(5000, 'x'), times(700, "X: y\r\n")), 400},
    };
    for (const auto& [what, bytes, status] : cases) {
        SCOPED_TRACE(what);
        // Hanging up marks the end of the request, so a body one byte short is seen to be cut off
        // rather than still on its way.
        expectRefused(Wire(client.port).send(bytes).hangUp().answer(), status);
    }

    // None of them took the name; and a request may come in pieces, with lines that are merely unusual.
    Wire wire(client.port);
    for (const char c : postText("name.php", form, "Range: bytes=0-1\r\nX-Transfer-Encoding:\r\nX:\ty z \t\r\n")) {
        wire.send({&c, 1});
    }
    EXPECT_EQ(wire.answer().json().at("retry"), 0);
}

TEST_F(Server, RacingClientsGetOneAccountANameAndOneRewardADay) {
    constexpr int CLIENTS = 8;
    constexpr int NAMES = 20;
    const Player ann = entrant("Ann", 1);
    std::atomic<int> accounts = 0;
    std::atomic<int> rewards = 0;
    const auto race = [&] {
        // Counts as 1 when the reward was granted, so the eight claims on one day have to add up
        // to 1.
        rewards += client.claimReward(ann);
        for (int i = 0; i < NAMES; ++i) {
            const Player player = client.enrol(std::to_string(i));
            if (player.id.empty()) continue;
            ++accounts;
            // A score of 2 passes Ann's 1, and with at most 21 entrants the list of 100 leaves
            // nobody out, so the name has to show at once.
            client.submit(player, 2);
            EXPECT_THAT(namesIn(client.list(ann)), Contains(std::to_string(i)));
        }
    };
    std::vector<std::jthread> clients;
    for (int i = 0; i < CLIENTS; ++i) clients.emplace_back(race);
    // Destroying a jthread joins it, so the counts below are final.
    clients.clear();

    EXPECT_EQ(accounts, NAMES);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(client.rank(ann), NAMES + 1);
}

TEST_F(Server, KeepsNoPasswordInItsPrivateFile) {
    const Player ann = entrant("Ann", 1);
    EXPECT_NE(client.enrol("Bob").password, ann.password);
    // Closing moves the journal into the file, so that the next lines search all that was written.
    server.reset();

    // Shows that accounts can be found in the file as plain text, without which the missing
    // password would prove nothing.
    EXPECT_THAT(contentOf(db), HasSubstr("Ann"));
    EXPECT_THAT(contentOf(db), Not(HasSubstr(ann.password)));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(db).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Server, AScoreThatCannotBeWrittenIsNeitherConfirmedNorListed) {
    const Player ann = entrant("Ann", 1);
    const std::string before = client.list(ann);
    runSql(db, "CREATE TRIGGER full BEFORE UPDATE ON accounts BEGIN SELECT raise(ABORT, 'disk full'); END");

    const Answer answer = client.ranking(ann.scoreForm(2));
    expectRefused(answer, 500);
    EXPECT_THAT(answer.body, Not(HasSubstr("disk full")));
    EXPECT_EQ(client.list(ann), before);

    runSql(db, "DROP TRIGGER full");
    EXPECT_EQ(client.submit(ann, 2), 1);
}

TEST_F(Server, SharesNeitherItsPortNorItsDatabase) {
    // First a fresh database on the port in use, then the database in use without a given port.
    expectNoStart({.dbFile = folder.file("other.db"), .port = client.port}, "already in use");
    expectNoStart({.dbFile = db}, "another server is using it");
    EXPECT_EQ(client.rank(entrant("Ann", 1)), 1);
}

TEST_F(Server, LeavesAFileItCannotUseAsItIs) {
    entrant("Ann", 1);
    server.reset();
    const std::string sound = contentOf(db);
    const auto expectLeftAlone = [](const std::string& file, const std::string& reason) {
        const std::string before = contentOf(file);
        const std::string journal = contentOf(file + "-wal");
        expectNoStart({.dbFile = file}, reason);
        EXPECT_TRUE(contentOf(file) == before) << reason;
        EXPECT_TRUE(contentOf(file + "-wal") == journal) << reason;
    };

    // As a crash leaves it: the damage is still in the journal, which closing would write into the file.
    sqlite3* open = nullptr;
    sqlite3_open(db.c_str(), &open);
    // Without automatic checkpoints the change stays in the journal. A newline in a name would
    // split its line in the list.
    sqlite3_exec(open, "PRAGMA wal_autocheckpoint = 0; UPDATE accounts SET name = 'a' || char(10) || 'b'", nullptr,
                 nullptr, nullptr);
    // Copied while the connection is open, since closing it merges the journal into the file; both
    // copies are then put back to stand for the crash.
    const std::string crashed[] = {contentOf(db), contentOf(db + "-wal")};
    sqlite3_close(open);
    std::ofstream(db) << crashed[0];
    std::ofstream(db + "-wal") << crashed[1];
    ASSERT_GT(crashed[1].size(), 0u);
    expectLeftAlone(db, "account 1 is damaged");
    std::filesystem::remove(db + "-wal");
    // The first half, with SQLite's header, stays intact; only the rest is overwritten.
    std::ofstream(db) << sound.substr(0, sound.size() / 2) << std::string(sound.size() / 2, '?');
    expectLeftAlone(db, "damaged");
    std::ofstream(db) << times(100, "a shopping list\n");
    expectLeftAlone(db, "not a database");
    // SQLite would empty a journal beside a file that it takes for a fresh one.
    std::ofstream(db) << "";
    std::ofstream(db + "-wal") << "the pages of a lost file";
    expectLeftAlone(db, "a journal but no pages");
    EXPECT_EQ(contentOf(db + "-wal"), "the pages of a lost file");
    // A sound SQLite file, but with a table that is not the server's.
    runSql(folder.file("prefs.db"), "CREATE TABLE prefs(name TEXT PRIMARY KEY, value TEXT)");
    expectLeftAlone(folder.file("prefs.db"), "some other database");
    expectNoStart({.dbFile = folder.file("nowhere/ranking.db")}, "nowhere/ranking.db");
}

}  // namespace
}  // namespace quib::server::testing
