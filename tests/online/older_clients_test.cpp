/*
 * Drives the two older network clients against a scripted web, which hands out queued answers and
 * records what was sent. CGIctr is polled through a login loop and gets JSON answers. MyCGI gets
 * plain text and is polled once a frame by a component, which also draws its name prompt. In both
 * halves the answers are queued before the operation starts, and the recorded requests are then
 * compared in order.
 */
#include <gmock/gmock.h>

#include "online/older/cgi_ctr.h"
#include "online/older/my_cgi.h"
#include "online/scripted_web.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class AccountService : public testing::Test {
protected:
    // The client works on the game's own data, so the fixture's members are declared in the order
    // web, game, client.
    AccountService() { client.init(game.data()); }

    // The login advances only when its loop function is called, hence the call in each step of the
    // wait.
    void logIn() {
        game.until([&] {
            client.loginAndNewLoop();
            return client.isEndLoginAndNew();
        });
    }

    const std::string base = "/ombrel/mobile/fernvale/";
    ScriptedWeb web;
    Game game{savedWith({}, web.setup())};
    CGIctr client;
};

TEST_F(AccountService, MakesAnAccountLogsInAndOnlyThenSends) {
    // Before a login a request is refused on the spot and nothing reaches the web.
    client.nameEntry("Ann");
    EXPECT_EQ(client.checkEnd(), CGIctr::Result::NOTLOGIN);
    EXPECT_THAT(web.sent, IsEmpty());

    // The first answer creates the account and the second, to the login that follows by itself,
    // brings the code that later requests carry.
    web.answer(R"({"id":0,"userid":"U7","userp":"PW"})").answer(R"({"id":0,"code":"C"})");
    logIn();
    // The end of a login is reported once. The wait above has already taken that report.
    EXPECT_FALSE(client.isEndLoginAndNew());
    EXPECT_EQ(game.saved().userPass, "PW");
    client.nameEntry("Ann");
    client.rankingScoreAdd();
    client.rankingInfoGet(10);
    client.bugreportListGet();
    client.bugreportReportSend(1, 2, 3, "save", "title", "text");
    client.bugreportButton(2);
    client.infoCheck();

    const std::string login = base + "login.php baseid=fernvale&basep=tamarind7q&";
    const auto request = [&](const char* script, const char* rest) {
        return base + script + ".php baseid=fernvale&basep=tamarind7q&userid=U7&code=C&mode=" + rest;
    };
    EXPECT_THAT(web.sent,
                ElementsAre(login + "mode=new", login + "userid=U7&userp=PW&mode=login",
                            request("name", "new&name=Ann"), request("ranking", "add"),
                            request("ranking", "ranking&topx=10"), request("bugreport", "get&ver=-1"),
                            request("bugreport", "report&repoida=1&bugid=2&repoid=3&data=save&title=title&text=text"),
                            request("bugreport", "button&bugid=2"), request("info", "check&infoid=-1")));
}

// Three logins on one client. An account without its password is not stored, and a login answer
// without a code leaves the client logged out. Then the account is wiped from the save, yet the
// request still carries U7 and PW, and no new account is asked for. The answer with id 2 sets the
// general ban and leaves the ranking's own flag alone.
TEST_F(AccountService, ABadAnswerEndsTheLoginAndALostAccountComesBackFromItsFile) {
    web.answer(R"({"id":0,"userid":"U7"})");
    logIn();
    EXPECT_EQ(game.data().sd.userID, "");

    web.answer(R"({"id":0,"userid":"U7","userp":"PW"})").answer(R"({"id":0})");
    logIn();
    EXPECT_FALSE(CGIctr::loginOK);

    game.data().sd.userID = game.data().sd.userPass = "0";
    web.sent.clear();
    web.answer(R"({"id":2})");
    logIn();
    EXPECT_THAT(web.sent, ElementsAre(EndsWith("userid=U7&userp=PW&mode=login")));
    EXPECT_TRUE(game.saved().networkBan);
    EXPECT_FALSE(game.saved().rankData.networkBan);
}

/// The plain-text client on a bare stage. A "|" in these tests stands for its separator.
class CommonService : public testing::Test {
protected:
    /// What a screen would do for the client each frame.
    struct Owner : Component {
        Owner(Node& node, std::function<void()> step) : Component(node), step(std::move(step)) {}
        void update(float) override { step(); }
        std::function<void()> step;
    };

    // The component repeats the same order each frame: touch first, then the pending operation,
    // then drawing. An operation is called again only while it reports WAIT, so its final status
    // stays put for the test to read.
    CommonService() {
        stage.device.uniqueId = "D";
        stage.root().add<Owner>([this] {
            touch.task();
            if (status == MyCGI::WAIT) status = operation();
            client->draw();
            client->drawGUI();
        });
    }

    static std::string wire(std::string text) {
        // Searching from the start each time is fine, since the replacement holds no "|" itself.
        // "a|b" becomes "a%'&!#b".
        for (std::size_t at; (at = text.find('|')) != text.npos;) text.replace(at, 1, "%'&!#");
        return text;
    }
    static std::string message(const char* script, const char* fields) {
        return std::string("/ombrel/mobile/common/") + script + ".cgi data=" + wire(fields);
    }
    void begin(std::function<MyCGI::Status()> next) {
        operation = std::move(next);
        status = MyCGI::WAIT;
    }
    MyCGI::Status finish() {
        stage.until([&] { return status != MyCGI::WAIT; });
        return status;
    }
    MyCGI::Status run(const std::string& answer, std::function<MyCGI::Status()> next) {
        web.answer(wire(answer));
        begin(std::move(next));
        return finish();
    }
    void beginLogin() {
        // A new client stands for a new start of the program. The static user number and the
        // stored preferences outlive it.
        client.emplace(touch, true, "1.0");
        web.sent.clear();
        begin([&] { return client->login(); });
    }

    ScriptedWeb web;
    Driver stage{web.setup()};
    MyTouch touch;
    std::optional<MyCGI> client{std::in_place, touch, true, "1.0"};
    std::function<MyCGI::Status()> operation;
    // Anything but WAIT, because the operation is still empty and calling it would throw.
    MyCGI::Status status = MyCGI::END;
};

// The four answers belong to the device check, the refused default name, the accepted second name
// and the login. Both prompts have to be confirmed by a tap on the box.
TEST_F(CommonService, ANewDeviceIsPromptedForANameAndRememberedAfterwards) {
    constexpr Vec2 OK_BOX{320, 486};
    web.answer("false").answer("false").answer(wire("true|42")).answer("true");
    beginLogin();
    stage.frames(5).tap({320, 100}).tap(OK_BOX).frames(3);
    // Five erasures turn "no name" into "no". The text with the separator is then refused whole,
    // even its x, and the next one is appended to give "no勇者456789".
    for (int i = 0; i < 5; ++i) stage.key(Key::ERASE);
    stage.type(wire("|x")).type("勇者456789").tap(OK_BOX);
    EXPECT_EQ(finish(), MyCGI::END);
    EXPECT_TRUE(client->isLogin());
    EXPECT_THAT(stage.world().overlay, IsEmpty());
    const std::string login = message("user", "login|42|D|no勇者456789|1.0");
    EXPECT_THAT(web.sent, ElementsAre(message("user", "check|D"), message("user", "new|D|no name"),
                                      message("user", "new|D|no勇者456789"), login));

    const std::string first = MyWork::trimSuper(MyWork().loadPrefAngo("marlowstead"));
    EXPECT_THAT(first, testing::MatchesRegex(wire("42|D|no勇者456789|") + "[-0-9a-z()<>+*/]{500}"));
    // Saving the same user again must still give a different stored text.
    client->userDataSave();
    EXPECT_NE(MyWork::trimSuper(MyWork().loadPrefAngo("marlowstead")), first);

    // Forgets the user held in memory, so the number 42 in the next login can come only from the
    // preferences. After the failed exchange a further call ends at once, without a request and
    // without being logged in.
    MyCGI::userID = -1;
    web.failWith();
    beginLogin();
    EXPECT_EQ(finish(), MyCGI::ERROR);
    EXPECT_EQ(client->login(), MyCGI::END);
    EXPECT_FALSE(client->isLogin());
    EXPECT_THAT(web.sent, ElementsAre(login));
}

// Covers three ways to stay logged out or fail: no login yet, damaged preferences followed by a
// user number that is no number, and broken ranking answers after a good login.
TEST_F(CommonService, RankingsNeedALoginAndABrokenAnswerIsAnError) {
    EXPECT_EQ(client->rankingAdd("r", 5), MyCGI::NG);
    MyWork::savePref("marlowstead", "damaged");
    web.answer(wire("true|seven|Ann"));
    beginLogin();
    EXPECT_EQ(finish(), MyCGI::END);
    EXPECT_FALSE(client->isLogin());

    web.answer(wire("true|7|Ann")).answer("true");
    beginLogin();
    finish();
    web.sent.clear();

    // OK says that the exchange worked, and the server's yes or no is kept apart in the result.
    // The extra text becomes a further field only when given.
    EXPECT_EQ(run("true", [&] { return client->rankingAdd("r", 5, "extra"); }), MyCGI::OK);
    EXPECT_TRUE(client->rankingAdd_result);
    EXPECT_EQ(run("false", [&] { return client->rankingAdd("r", 5); }), MyCGI::OK);
    EXPECT_FALSE(client->rankingAdd_result);
    EXPECT_THAT(web.sent, ElementsAre(message("ranking", "add|r|7|5|extra"), message("ranking", "add|r|7|5")));

    // Only the first two separators split the answer, so "Bob|90" stays one text. A "false" there
    // means an empty list. An answer with too few fields is an error and leaves the previous list
    // in place.
    const auto list = [&] { return client->rankingList("r"); };
    EXPECT_EQ(run("2|50|Bob|90", list), MyCGI::OK);
    EXPECT_THAT(client->rankingListGet(), ElementsAre("2", "50", wire("Bob|90")));
    EXPECT_EQ(run("3|50|false", list), MyCGI::OK);
    EXPECT_EQ(run("4", list), MyCGI::ERROR);
    EXPECT_THAT(client->rankingListGet(), ElementsAre("3", "50", ""));
    EXPECT_EQ(web.sent.back(), message("ranking", "ranking|r|7"));

    // An empty answer is an error, while "false" is a proper refusal. After both, the ranks read
    // -1.
    const auto rank = [&] { return client->rankingRank("r"); };
    EXPECT_EQ(run("2|9", rank), MyCGI::OK);
    EXPECT_THAT(client->rankingRankGet(), ElementsAre(2, 9));
    EXPECT_EQ(run("", rank), MyCGI::ERROR);
    EXPECT_EQ(run("false", rank), MyCGI::NG);
    EXPECT_THAT(client->rankingRankGet(), ElementsAre(-1, -1));
    EXPECT_EQ(web.sent.back(), message("ranking", "rank|r|7"));
}

}  // namespace
}  // namespace quib
