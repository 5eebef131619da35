/*
 * Carries one client's bytes over a socket within a single time limit. Reading hands out only the
 * part of the input that the head check has passed, while written bytes pile up until flush sends
 * them, either before read receives more or in finish. Each wait also watches the stop event,
 * which ends it early.
 */
#include "server/connection.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace quib::server {

namespace chrono = std::chrono;

// Only the descriptor numbers are kept, so both owners must outlive the connection. The deadline
// is set once and no traffic extends it.
Connection::Connection(const Descriptor& socket, const Descriptor& stop_event)
    : socket_(socket.get()), stop_event_(stop_event.get()), deadline_(chrono::steady_clock::now() + TIME_LIMIT) {}

// The draining overwrites the input buffer, so nothing may be read afterwards.
void Connection::finish() {
    if (!flush()) return;
    ::shutdown(socket_, SHUT_WR);
    // Closing on unread input would reset the connection, and a client that is still sending would lose its refusal.
    while (waitFor(POLLIN) && receive(input_.data(), input_.size()) > 0) {
    }
}

ssize_t Connection::read(char* data, std::size_t size) {
    if (consumed_ == readable_ && readable_ == received_ && received_ < input_.size()) {
        // The client may be waiting for a "100 Continue".
        if (!flush()) return -1;
        const ssize_t count = receive(&input_[received_], input_.size() - received_);
        if (count <= 0) return count;
        received_ += count;
        readable_ = head_.soundPart({input_.data(), received_});
    }
    // With 100 bytes received and 60 passed, the reads give those 60 and then 0, which the caller
    // sees as the end. A full buffer ends the same way.
    size = std::min(size, readable_ - consumed_);
    std::copy_n(input_.begin() + consumed_, size, data);
    consumed_ += size;
    return static_cast<ssize_t>(size);
}

ssize_t Connection::write(const char* data, std::size_t size) {
    output_.append(data, size);
    return static_cast<ssize_t>(size);
}

ssize_t Connection::receive(char* data, std::size_t size) {
    ssize_t count;
    do {
        count = ::recv(socket_, data, size, MSG_DONTWAIT);
    } while (count < 0 && errno == EAGAIN && waitFor(POLLIN));
    return count;
}

bool Connection::flush() {
    while (!output_.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error here, where SIGPIPE could end the
        // process.
        const ssize_t count = ::send(socket_, output_.data(), output_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count >= 0) {
            output_.erase(0, count);
        } else if (errno != EAGAIN || !waitFor(POLLOUT)) {
            return false;
        }
    }
    return true;
}

bool Connection::waitFor(short event) const {
    std::array<pollfd, 2> watched{{{.fd = stop_event_, .events = POLLIN}, {.fd = socket_, .events = event}}};
    int ready;
    do {
        // Worked out again after each interrupted poll, so signals cannot stretch the limit.
        // Rounding up keeps 0.4 ms from counting as expired.
        const auto left = chrono::ceil<chrono::milliseconds>(deadline_ - chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        ready = ::poll(watched.data(), watched.size(), static_cast<int>(left));
    } while (ready < 0 && errno == EINTR);
    // The stop event wins even when the socket is ready too.
    return ready > 0 && watched[0].revents == 0;
}

}  // namespace quib::server
