/*
 * Speaks HTTP to a test server over plain sockets. Client turns a Player's fields into a body with
 * formText(), wraps it with postText() and sends it through a fresh Wire, whose answer() splits
 * the reply into status and body for Answer::json(). Tests that need malformed or partial requests
 * use Wire and postText() directly.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

#include "server/default_ranking_pass.h"
#include "server/descriptor.h"

namespace quib::server::testing {

using Fields = std::map<std::string, std::string>;

/// What came back. The status is 0 when nothing did.
struct Answer {
    int status = 0;
    std::string body;

    // Throws on an empty body, so a request that got no answer fails the test here.
    nlohmann::json json() const { return nlohmann::json::parse(body); }
};

inline int portOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// A bare loopback connection, which can say what no HTTP client would.
class Wire {
public:
    explicit Wire(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        // A failure shows as an answer that never comes.
        ::connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }

    // MSG_NOSIGNAL turns a write to a connection that the server has closed into an error instead
    // of a SIGPIPE that would end the test program.
    Wire& send(std::string_view bytes) {
        ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return *this;
    }

    // Closes only the sending side: the server sees the end of the request, and its answer can
    // still be read.
    Wire& hangUp() {
        ::shutdown(socket_.get(), SHUT_WR);
        return *this;
    }

    // Reads until the server closes the connection, so it blocks for as long as the server keeps
    // it open. From "HTTP/1.1 200 OK" the four characters at the first space are " 200", and stoi
    // skips the space.
    Answer answer() {
        std::string text;
        char chunk[8192];
        for (ssize_t count; (count = ::recv(socket_.get(), chunk, sizeof chunk, 0)) > 0;) text.append(chunk, count);
        const auto head_end = text.find("\r\n\r\n");
        if (head_end == std::string::npos) return {};
        return {std::stoi(text.substr(text.find(' '), 4)), text.substr(head_end + 4)};
    }

private:
    Descriptor socket_;
};

inline std::string formText(const Fields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += (text.empty() ? "" : "&") + name + "=";
        // The unsigned type keeps bytes above 127 from turning negative, which isalnum() does not
        // allow; 勇 becomes %E5%8B%87.
        for (const unsigned char c : value) text += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return text;
}

// Each line in `more_headers` has to bring its own CRLF, because the blank line that ends the
// headers follows at once.
inline std::string postText(std::string_view script, std::string_view body, std::string_view more_headers = "") {
    return fmt::format(
        "POST /ombrel/mobile/quib/{} HTTP/1.1\r\nHost: localhost\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n{}\r\n{}",
        script, body.size(), more_headers, body);
}

/// An account, and the forms that the game would send for it.
struct Player {
    std::string id;
    std::string password;

    /// The five fields of every ranking request, with `fields` added to them or put in their place.
    Fields form(Fields fields) const {
        // insert() leaves a name that is already there alone, so the caller's value wins over the
        // default.
        fields.insert({{"userid", id},
                       {"userpass", password},
                       {"groupid", "quib"},
                       {"rankingid", "quib_main"},
                       {"rankingpass", DEFAULT_RANKING_PASS}});
        return fields;
    }

    Fields scoreForm(int score, Fields fields = {}) const {
        fields.insert({{"mode", "score"},
                       {"op_score", std::to_string(score)},
                       {"op_brave", "1000"},
                       {"op_kill_mao", "0"},
                       {"op_kill_daimao", "0"},
                       {"op_kill_velmo", "0"},
                       {"ddd", ""}});
        return form(std::move(fields));
    }

    Fields listForm(int first, int last) const {
        return form({{"mode", "getrankingdata"}, {"start", std::to_string(first)}, {"end", std::to_string(last)}});
    }
};

/// Speaks to a server on this machine as the game does, one connection a request.
struct Client {
    int port = 0;

    Answer post(std::string_view script, const Fields& fields) const {
        return Wire(port).send(postText(script, formText(fields))).answer();
    }
    Answer entry(const std::string& name) const { return post("name.php", {{"mode", "entry"}, {"name", name}}); }
    Answer ranking(const Fields& fields) const { return post("ranking.php", fields); }

    // A refused name yields a player whose id and password are empty, as the server then sends
    // both as "".
    Player enrol(const std::string& name) const {
        const auto answer = entry(name).json();
        return {answer.at("userid"), answer.at("userpass")};
    }
    /// Returns the rank.
    int submit(const Player& player, int score) const { return ranking(player.scoreForm(score)).json().at("rank"); }
    // Gives -1 until the player has a score.
    int rank(const Player& player) const { return ranking(player.form({{"mode", "getrank"}})).json().at("rank"); }
    std::string list(const Player& player, int first = 1, int last = 100) const {
        return ranking(player.listForm(first, last)).json().at("top");
    }
    bool claimReward(const Player& player) const {
        return ranking(player.form({{"mode", "checkresult"}, {"all", "1"}})).json().at("rankresultok") == 0;
    }
};

}  // namespace quib::server::testing
