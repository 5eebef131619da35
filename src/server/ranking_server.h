#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/default_ranking_pass.h"

namespace quib::server {

/// Where a ranking server keeps its data, where it listens, and what it trusts.
struct Options {
    /// Created when it is missing; its folder must exist.
    std::string dbFile;
    std::string host = "127.0.0.1";
    /// 0 picks a free one.
    int port = 0;
    std::string rankingPass = DEFAULT_RANKING_PASS;
    /// Whole days since 1 January of year 1. It is called from the server's threads. Left empty, the machine's local
    /// date counts.
    std::function<std::int64_t()> today;
    /// How many connections are served at once. The default suits a server with one player.
    int threads = 2;
};

/// The ranking server, listening on threads of its own from construction to destruction.
class RankingServer {
public:
    /// Throws a `std::runtime_error` of one line when the database is unusable or the address cannot be had.
    explicit RankingServer(Options options);
    /// Waits for no client: a request that has arrived is finished, one that is still arriving is dropped.
    ~RankingServer();

    /// "http://HOST:PORT".
    std::string url() const;
    /// For the game that runs this server inside itself; no request can do it. Puts back an account that the database
    /// has lost. False when its id or its name is in use or is not a possible one.
    bool restoreAccount(std::int64_t id, const std::string& name, const std::string& password);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace quib::server
