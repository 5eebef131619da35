#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "server/descriptor.h"
#include "server/protocol.h"

namespace quib::server {

/// Carries form posts to the protocol and its answers back. httplib reads and writes the HTTP, but the connections are
/// ours: its own loop limits neither the size of a request nor its time, and cannot stop while a client dawdles.
class HttpFront : private httplib::Server {
public:
    HttpFront(const Protocol& protocol, const std::string& host, int port, int threads);
    ~HttpFront() override;

    int port() const { return port_; }

private:
    void route(const Protocol& protocol);
    /// Returns the listening socket.
    int openPort(const std::string& host);
    void serveClients();
    void stopWorkers();

    int port_;
    Descriptor listener_;
    Descriptor stop_event_;
    std::atomic<bool> stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace quib::server
