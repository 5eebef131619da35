/*
 * Runs the server as a process of its own and checks what that brings with it: the first line of
 * output, the exit code, and what the database keeps when the process is killed.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "client.h"
#include "server_process.h"

namespace quib::server::testing {
namespace {

using ::testing::MatchesRegex;
using ::testing::StartsWith;

TEST(ServerProgram, WhatWasAnsweredSurvivesAKill) {
    const ScratchFolder folder;
    ServerProcess first({"--db", folder.file("ranking.db")});
    ASSERT_THAT(first.firstLine(), MatchesRegex("listening on http://127\\.0\\.0\\.1:[0-9]+"));
    const Client client{portOf(first.firstLine())};
    const Player ann = client.enrol("Ann");
    client.submit(ann, 42);
    const std::string list = client.list(ann);
    // Bob enrols after the list was taken and submits nothing, so the list must stay the same
    // while his account proves that the last write was kept.
    const Player bob = client.enrol("Bob");
    first.stop(SIGKILL);

    const ServerProcess second({"--db", folder.file("ranking.db"), "--port", std::to_string(client.port)});
    ASSERT_EQ(second.firstLine(), first.firstLine());
    EXPECT_EQ(client.list(bob), list);
    EXPECT_EQ(client.rank(ann), 1);
}

TEST(ServerProgram, ServesAndStopsCleanlyBesideStalledClients) {
    const ScratchFolder folder;
    ServerProcess server({"--db", folder.file("ranking.db")});
    const Client client{portOf(server.firstLine())};
    Wire silent(client.port);
    Wire halfway(client.port);
    const std::string request = postText("name.php", "mode=entry&name=Bob");
    // One byte of the promised body is missing, so the server is left waiting for it.
    halfway.send(request.substr(0, request.size() - 1));
    EXPECT_EQ(client.entry("Ann").status, 200);

    EXPECT_EQ(server.stop(SIGTERM), 0);
    EXPECT_NE(halfway.answer().status, 200);
}

TEST(ServerProgram, TakesItsSettingsFromAFile) {
    const ScratchFolder folder;
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // server reads it.
    std::ofstream(folder.file("server.conf")) << "db = " << folder.file("ranking.db") << "\nranking-pass = sesame\n";
    const ServerProcess server({"--config", folder.file("server.conf")});
    const Client client{portOf(server.firstLine())};
    const Player ann = client.enrol("Ann");

    // The form carries the default ranking password, which the file has replaced.
    EXPECT_EQ(client.ranking(ann.scoreForm(1)).status, 403);
    EXPECT_EQ(client.ranking(ann.scoreForm(1, {{"rankingpass", "sesame"}})).status, 200);
}

TEST(ServerProgram, SaysWhyItCannotStart) {
    const ScratchFolder folder;
    ServerProcess server({"--db", folder.file("nowhere/ranking.db")});
    EXPECT_THAT(server.firstLine(), StartsWith("quib-server: cannot use the ranking database"));
    EXPECT_EQ(server.wait(), 1);
}

}  // namespace
}  // namespace quib::server::testing
