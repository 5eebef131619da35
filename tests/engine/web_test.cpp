/*
 * Posts to a small server in the same process and checks what MyWork reports, then checks which
 * addresses count as this machine. The server listens on its own thread, while the test runs
 * frames until wwwIsEnd says that the answer is there.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/platform/curl_client.h"
#include "foundation/my_work.h"
#include "support/driver.h"

namespace quib {
namespace {

TEST(Web, PostsAFormAndReportsEveryKindOfFailure) {
    httplib::Server peer;
    peer.Post("/echo", [](const auto& request, auto& response) { response.body = request.body; });
    peer.Post("/huge", [](const auto&, auto& response) { response.body.assign(2'000'000, 'x'); });
    peer.set_keep_alive_max_count(1);
    const std::string address = "127.0.0.1:" + std::to_string(peer.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { peer.listen_after_bind(); });
    // Writing to a closed connection would otherwise end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);

    Driver stage;
    MyWork w;
    EXPECT_THROW(w.wwwIsEnd(), std::runtime_error);
    // The next post replaces this one, so "forgotten" must not come back.
    w.www("http://" + address + "/echo", "forgotten");
    w.www("http://" + address + "/echo", WebForm{{"name", "勇 &="}, {"empty", ""}});
    EXPECT_FALSE(w.wwwIsEnd());
    stage.until([&] { return w.wwwIsEnd(); });
    EXPECT_FALSE(w.wwwIsError());
    // The form is escaped by UTF-8 bytes, a space becomes %20, and a field without a value keeps
    // its name.
    EXPECT_EQ(w.wwwGetText(), "name=%E5%8B%87%20%26%3D&empty=");

    // In turn: no handler, an answer of 2,000,000 bytes, a port other than the server's, and a
    // scheme that is not HTTP.
    for (const std::string& url : {"http://" + address + "/absent", "http://" + address + "/huge",
                                   std::string("http://127.0.0.1:1/"), std::string("file:///etc/hostname")}) {
        w.www(url, "x");
        stage.until([&] { return w.wwwIsEnd(); });
        EXPECT_TRUE(w.wwwIsError()) << url;
    }
    // The thread returns from listening only after the stop, so the join must come second.
    peer.stop();
    serving.join();
}

TEST(Web, KnowsThisMachineFromOthers) {
    for (const char* url : {"http://127.0.0.1:80", "http://127.9.9.9", "https://localhost", "http://[::1]:8"}) {
        EXPECT_TRUE(isLoopbackUrl(url)) << url;
    }
    // The first only begins like a loopback address; in the second "localhost" is the user's name
    // and the host follows the @.
    for (const char* url : {"http://127.0.0.1.example.org", "http://localhost@example.org", ""}) {
        EXPECT_FALSE(isLoopbackUrl(url)) << url;
    }
}

}  // namespace
}  // namespace quib
