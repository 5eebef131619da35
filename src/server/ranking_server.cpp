/*
 * Builds the ranking, the protocol and the HTTP front into one server that runs as long as its
 * object lives. Requests come in through the front and the protocol, while `restoreAccount` goes
 * straight to the ranking.
 */
#include "server/ranking_server.h"

#include <fmt/chrono.h>

#include <chrono>
#include <ctime>

#include "server/http_front.h"
#include "server/protocol.h"
#include "server/ranking.h"

namespace quib::server {
namespace {

namespace chrono = std::chrono;

// 1 January of year 1 is day 0. `std::tm` counts years from 1900 and months from 0, hence the two
// corrections.
std::int64_t localDay() {
    const std::tm now = fmt::localtime(std::time(nullptr));
    const chrono::sys_days today = chrono::year{now.tm_year + 1900} / (now.tm_mon + 1) / now.tm_mday;
    return (today - chrono::sys_days{chrono::year{1} / 1 / 1}).count();
}

std::string urlOf(const std::string& host, int port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, port);
}

}  // namespace

/// Each part uses the one before it, so the front is the last to start and the first to stop.
struct RankingServer::Parts {
    // The URL asks the front for its port, since the one in the options may be 0. That needs `url`
    // declared after `front`.
    explicit Parts(const Options& options)
        : ranking(options.dbFile),
          protocol(ranking, options.rankingPass, options.today ? options.today : localDay),
          front(protocol, options.host, options.port, options.threads),
          url(urlOf(options.host, front.port())) {}

    Ranking ranking;
    Protocol protocol;
    HttpFront front;
    std::string url;
};

RankingServer::RankingServer(Options options) : parts_(std::make_unique<Parts>(options)) {}

RankingServer::~RankingServer() = default;

std::string RankingServer::url() const {
    return parts_->url;
}

bool RankingServer::restoreAccount(std::int64_t id, const std::string& name, const std::string& password) {
    const auto parsed = Name::parseTaken(name);
    return id > 0 && parsed && parts_->ranking.restore({id, password}, *parsed);
}

}  // namespace quib::server
