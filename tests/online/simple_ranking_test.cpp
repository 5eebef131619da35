/*
 * Checks the online ranking client, and the name panel of a first start, from the game's side. The
 * fixture's tests send a request through SimpleRanking, queue an answer in ScriptedWeb, run a
 * frame to deliver it and read the result with checkEnd(). The first-start tests drive a whole
 * Game by typing and pressing, then look at the panel, the requests sent and the two places that
 * hold the account: the saved preferences and an enciphered file in the cache.
 */
#include "online/simple_ranking.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/text_input.h"
#include "engine/utf8.h"
#include "online/online_player.h"
#include "online/ranking_rules.h"
#include "online/scripted_web.h"
#include "server/name.h"

namespace quib {
namespace {

using Result = SimpleRanking::Result;
using testing::ElementsAre;
using testing::IsEmpty;

/// A ranking client of a registered player, facing a scripted server.
class RankingClient : public testing::Test {
protected:
    RankingClient() { client.init(game.data(), game.data().sd.rankData); }

    // Runs the one frame in which a queued answer reaches the client, then reads the result. The
    // answer has to be queued first, or the request just stays out.
    Result outcome() {
        game.frames(1);
        return client.checkEnd();
    }
    void setNetwork(Device::Network network) {
        game.device.network = [network] { return network; };
    }

    // Stands before `game`, whose start holds a pointer to it: members are built in this order and
    // destroyed in reverse, so the network outlives the game.
    ScriptedWeb web;
    Game game{savedWith([](SaveData& sd) { sd.rankData.userPass = "pw"; }, web.setup())};
    SimpleRanking client;
};

TEST_F(RankingClient, SendsEachRequestsFieldsInOrder) {
    SaveData& sd = game.data().sd;
    sd.kill_mao_num = 3;
    sd.kill_daimao_num = 2;
    sd.kill_velmo_num = 1;
    game.data().passCode = "C";
    client.nameEntry(" 勇者");
    client.rankingScoreAdd(0, 4200, CharacterData::PENGUIN, sd);
    client.rankingInfoGet(0, -11, 9);
    client.rankingCheckResult();
    // The time goes out in whole hundredths and is cut, not rounded: 1.259 becomes 125.
    client.rankingScoreAdd(0, 7, 1.259f);
    client.rankingGetRank(0);
    client.netbattleDeckEntry("1,2", 30);
    client.netbattleMatching(2, 30);
    client.netbattleEndCall(SimpleRanking::WinInfo::ESCAPE, -5);
    client.temp();

    const std::string base = "/ombrel/mobile/quib/";
    const std::string ranking =
        base + "ranking.php userid=tester&userpass=pw&groupid=quib&rankingid=quib_main&rankingpass=RP&mode=";
    // Begins with the space that ScriptedWeb puts between path and form, so that it can follow a
    // script's name or, for temp(), the bare directory.
    const std::string login = " baseid=fernvale&basep=tamarind7q&userid=tester&code=C&mode=";
    const std::string battle = base + "netbattle.php" + login;
    EXPECT_THAT(
        web.sent,
        ElementsAre(base + "name.php mode=entry&name= 勇者",
                    ranking + "score&op_score=4200&op_brave=1002&op_kill_mao=3&op_kill_daimao=2&op_kill_velmo=1&ddd=",
                    ranking + "getrankingdata&start=-11&end=9", ranking + "checkresult&all=1",
                    ranking + "score&op_score=7&op_time=125&op_sindo=0&op_combo=0&op_ultracombo=0&op_playnum=0&"
                              "op_clearnum=0&op_usecharaid=0&op_syura=0",
                    ranking + "getrank", battle + "add&deck=1,2&deckp=30", battle + "match&type=2&deckp=30",
                    battle + "end&win=3&rp=-5", base + login + "new&="));
}

TEST_F(RankingClient, AnAnswerThatCannotBeUsedIsAnError) {
    const std::function<void()> name = [&] { client.nameEntry("A"); };
    const std::function<void()> score = [&] { client.rankingScoreAdd(0, 1, 1000, game.data().sd); };
    const std::function<void()> list = [&] { client.rankingInfoGet(0, 1, 30); };
    const std::function<void()> reward = [&] { client.rankingCheckResult(); };
    // An id of 1 or a count written as a string still makes a usable list; a missing member, one
    // of the wrong type or a rank of 1e30, far beyond an int, does not. A name answer with retry 1
    // needs no account, but with retry 0 it must bring a password and an id that is not empty.
    const std::tuple<std::function<void()>, const char*, Result> cases[]{
        {list, R"({"id":0,"top":"","num":0})", Result::OK},
        {list, R"({"id":1,"top":"","num":"4"})", Result::OK},
        {list, "", Result::ERROR},
        {list, "<html>", Result::ERROR},
        {list, "[2]", Result::ERROR},
        {list, R"({"top":"","num":0})", Result::ERROR},
        {list, R"({"id":0,"top":[],"num":0})", Result::ERROR},
        {list, R"({"id":0,"top":""})", Result::ERROR},
        {score, R"({"id":0,"rank":1,"num":1})", Result::OK},
        {score, R"({"id":0,"rank":1e30,"num":1})", Result::ERROR},
        {reward, R"({"id":0,"rankresultok":null})", Result::ERROR},
        {name, R"({"id":0,"retry":1})", Result::OK},
        {name, R"({"id":0,"retry":0,"userid":"7"})", Result::ERROR},
        {name, R"({"id":0,"retry":0,"userid":"","userpass":"p"})", Result::ERROR},
    };
    for (const auto& [request, body, expected] : cases) {
        request();
        EXPECT_EQ(client.checkEnd(), Result::NONE);
        web.answer(body);
        EXPECT_EQ(outcome(), expected) << body;
    }

    reward();
    // An id of 2 means a ban when the transfer succeeds; here it failed, so the body must not
    // count and no ban may be saved.
    web.failWith(R"({"id":2,"rankresultok":0})");
    EXPECT_EQ(outcome(), Result::ERROR);
    EXPECT_FALSE(game.data().sd.rankData.networkBan);
    EXPECT_FALSE(GameData::LOAD_ERROR);
}

TEST_F(RankingClient, RefusesWithoutANetworkAndForGoodAfterABan) {
    setNetwork(Device::Network::NONE);
    // The refusal is settled when the request is made: the network is back before the frame runs,
    // and the result is still NOTNETWORK.
    client.rankingGetRank(0);
    setNetwork(Device::Network::MOBILE);
    EXPECT_EQ(outcome(), Result::NOTNETWORK);
    EXPECT_THAT(web.sent, IsEmpty());

    // This one does go out. Losing the network only hides it: once the network is back, the same
    // request receives its answer, the ban.
    client.rankingCheckResult();
    setNetwork(Device::Network::NONE);
    EXPECT_EQ(outcome(), Result::NOTNETWORK);
    setNetwork(Device::Network::LOCAL);
    web.answer(R"({"id":2})");
    EXPECT_EQ(outcome(), Result::BAN);
    EXPECT_TRUE(game.saved().rankData.networkBan);

    // A request that is out hears of the ban first, and a new one of the network.
    setNetwork(Device::Network::NONE);
    EXPECT_EQ(outcome(), Result::BAN);
    client.rankingGetRank(0);
    EXPECT_EQ(outcome(), Result::NOTNETWORK);
    setNetwork(Device::Network::LOCAL);
    client.rankingGetRank(0);
    EXPECT_EQ(outcome(), Result::BAN);
    // Only rankingCheckResult() got out; the three calls of rankingGetRank() were stopped by the
    // network twice and by the ban once.
    EXPECT_EQ(web.sent.size(), 1u);
}

std::string accountFile() {
    return MyWork::getDPathCache("rqed63549.gzz");
}

TEST(FirstRun, EnterRegistersTheNameOnceAndKeepsASpareCopy) {
    Game game;
    game.until([&] { return game.offers("input"); }).seconds(0.3f);
    EXPECT_THAT(game.look().overflow, IsEmpty());
    // The name is cut at 20 columns: the space takes 1, the two kanji 4 and the fourteen letters
    // 14, which makes 19, so the last character, 2 wide, no longer fits.
    game.type(" 勇者abcdefghijklmnあ").key(Key::ENTER).until([&] { return game.scene() != GameScene::NAME; });
    EXPECT_FALSE(game.offers("input"));

    const SimpleRankingData account = game.saved().rankData;
    EXPECT_EQ(account.userName, " 勇者abcdefghijklmn");
    const std::string spare =
        MyWork::trimSuper(MyWork::hukugo(MyWork::loadD(accountFile()), settings.defaultKey, settings.defaultIv));
    EXPECT_EQ(spare, R"({"userid":"1","userp":")" + account.userPass + R"(","username":" 勇者abcdefghijklmn"})");

    // Either copy is enough.
    MyWork::deletePref();
    game.kill();
    // The preferences are gone, so the account has to come from the spare file, and this start
    // saves it in the preferences again.
    game.start().frames(5);
    EXPECT_NE(game.scene(), GameScene::NAME);
    EXPECT_EQ(game.saved().rankData.userPass, account.userPass);
    std::filesystem::remove_all(game.dataDir() + "/cache");
    game.restart().frames(5);
    EXPECT_NE(game.scene(), GameScene::NAME);
}

TEST(FirstRun, EveryRefusalShakesThePanelSaysWhyAndKeepsTheText) {
    ScriptedWeb web;
    Game game{web.setup()};
    // Queue the server's answer before calling this: it has to arrive within the two frames after
    // the press. The half second beforehand lets an earlier shake settle, so that `rest` is a
    // still position.
    const auto expectRefusal = [&](const char* reason) {
        const Vec2 rest = game.seconds(0.5f).world().focus->node().worldPosition();
        game.press("button_ok").frames(2);
        EXPECT_NE(game.world().focus->node().worldPosition(), rest) << reason;
        EXPECT_TRUE(game.look().shows(reason)) << reason;
        EXPECT_THAT(game.look().overflow, IsEmpty());
    };

    expectRefusal("needs a name");
    game.type(" \u3000");
    expectRefusal("needs a name");
    EXPECT_THAT(web.sent, IsEmpty());

    game.type("Ann");
    web.answer(R"({"id":0,"retry":1})");
    expectRefusal("taken");
    web.failWith();
    expectRefusal("Could not connect");

    // While the server stalls, nothing more goes out.
    game.press("button_ok").key(Key::ENTER).type("x").seconds(1);
    EXPECT_FALSE(game.offers("button_ok"));
    web.answer(R"({"id":2})");
    game.frames(2);
    // The press in here sends nothing, as the ban has already arrived; hence three entries in all:
    // the taken name, the failed transfer and the stalled request.
    expectRefusal("cannot register");

    const std::string entry = "/ombrel/mobile/quib/name.php mode=entry&name= \u3000Ann";
    EXPECT_THAT(web.sent, ElementsAre(entry, entry, entry));
    EXPECT_EQ(game.saved().rankData.userName, "");
    EXPECT_FALSE(MyWork::isDFile(accountFile()));
}

TEST(FirstRun, ANameOfTheCharactersThatTheServerCountsAsSpacesIsBlankOnThePanel) {
    // A character that the server refuses on its own, and not for being a control, is blank to it.
    std::u32string server_spaces;
    std::u32string client_spaces;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Control characters are refused for another reason, and surrogates have no UTF-8 form, so
        // neither can tell what counts as blank.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0xD800 && c <= 0xDFFF)) continue;
        const std::string alone = encodeUtf8(std::u32string(1, c));
        if (!server::Name::parse(alone)) server_spaces += c;
        if (isBlankName(alone)) client_spaces += c;
    }
    EXPECT_EQ(std::vector<int>(client_spaces.begin(), client_spaces.end()),
              std::vector<int>(server_spaces.begin(), server_spaces.end()));

    ScriptedWeb web;
    Game game{web.setup()};
    game.until([&] { return game.offers("input"); });
    // Typed one after the other, so that the second name holds all of them.
    for (const std::u32string& name :
         {std::u32string(U"\u00a0\u2003\u200b"), std::u32string(U"\u200f\u200f"), std::u32string(U"\u0301\u3164"),
          std::u32string(U"\u2800\ufe0f"), std::u32string(U"\u2065\ufff0\U000E0FFF"), server_spaces}) {
        game.type(encodeUtf8(name)).press("button_ok").frames(2);
        EXPECT_TRUE(game.look().shows("Even a hero needs a name."));
    }
    EXPECT_THAT(web.sent, IsEmpty());
}

TEST(FirstRun, AUselessAccountFileLeadsToThePanelAndAnUnwritableOneStopsNobody) {
    Game game;
    const auto encipher = [](const char* text) { return MyWork::ango(text, settings.defaultKey, settings.defaultIv); };
    for (const std::string& text : {std::string("not Base64"), encipher("{"), encipher(R"({"username":"Ann"})")}) {
        MyWork::saveD(accountFile(), text);
        game.restart().frames(5);
        EXPECT_TRUE(game.offers("input")) << text;
        EXPECT_FALSE(GameData::LOAD_ERROR);
    }

    MyWork::deleteDFile(accountFile());
    // A directory now stands where the file would be written, so the spare copy cannot be saved;
    // the registration has to succeed through the preferences alone.
    MyWork::directory(accountFile() + "/in the way");
    OnlinePlayer(game).registerName("Ann");
    EXPECT_EQ(game.saved().rankData.userName, "Ann");
}

}  // namespace
}  // namespace quib
