#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <string>

#include "server/descriptor.h"
#include "server/head_lines.h"

namespace quib::server {

/// One client's socket, good for one request. It rations what httplib would read without end: the client gets so many
/// bytes and so much time in all, and none once the server is stopping.
class Connection : public httplib::Stream {
public:
    /// Headers and body together.
    static constexpr std::size_t MAX_REQUEST_BYTES = 8 * 1024;
    static constexpr std::chrono::seconds TIME_LIMIT{5};

    /// `stop_event` turns readable when the server stops.
    Connection(const Descriptor& socket, const Descriptor& stop_event);

    /// Sends the answer and sees the client off.
    void finish();

    /// A request that is too long seems to end at the limit, and one with an unsound line in its head seems to end
    /// before that line does: either is left malformed.
    ssize_t read(char* data, std::size_t size) override;
    /// Collects the answer, so that it leaves in one piece.
    ssize_t write(const char* data, std::size_t size) override;
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    ssize_t receive(char* data, std::size_t size);
    bool flush();
    /// False when the time is up or the server is stopping.
    bool waitFor(short event) const;

    int socket_;
    int stop_event_;
    std::chrono::steady_clock::time_point deadline_;
    std::array<char, MAX_REQUEST_BYTES> input_;
    std::size_t received_ = 0;
    HeadLines head_;
    /// What httplib may read of the input.
    std::size_t readable_ = 0;
    std::size_t consumed_ = 0;
    std::string output_;
};

}  // namespace quib::server
