#include "server/http_front.h"

#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "server/connection.h"
#include "server/error.h"

namespace quib::server {
namespace {

using httplib::Request;
using httplib::Response;

/// With the charset named, httplib does not compress the answer, which would take longer than making it.
constexpr char JSON_TYPE[] = "application/json; charset=utf-8";
constexpr char FORM_TYPE[] = "application/x-www-form-urlencoded";
constexpr std::chrono::milliseconds ACCEPT_RETRY_PAUSE{10};

/// Lets only a plain form post of a known, small size go on to have its body read.
void screen(const Request& request) {
    if (request.method != "POST") throw Refusal{Status::METHOD_NOT_ALLOWED, "only POST is served"};
    if (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding")) {
        throw Refusal{Status::LENGTH_REQUIRED, "the body's length must be given"};
    }
    // A proxy in front may have read another length, and so another body: even equal ones are refused, as is a
    // list of them in one line.
    const std::string length = request.get_header_value("Content-Length");
    if (request.get_header_value_count("Content-Length") > 1 || length.empty() ||
        !std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; })) {
        throw Refusal{Status::BAD_REQUEST, "the body's length must be given once"};
    }
    if (request.get_header_value<std::uint64_t>("Content-Length") > Connection::MAX_REQUEST_BYTES) {
        throw Refusal{Status::TOO_LARGE, "the request is too large"};
    }
    // A compressed body could unpack to any size.
    if (request.has_header("Content-Encoding") || !request.get_header_value("Content-Type").starts_with(FORM_TYPE)) {
        throw Refusal{Status::UNSUPPORTED_TYPE, "the body must be a plain URL-encoded form"};
    }
}

void refuse(Response& response, Status status, std::string_view reason) {
    response.status = static_cast<int>(status);
    response.set_content(Protocol::refusal(reason), JSON_TYPE);
}

/// Without this, httplib would show the client an exception's text.
void answerException(const Request&, Response& response, std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Refusal& refusal) {
        refuse(response, refusal.status, refusal.reason);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quib-server: %s\n", error.what());
        refuse(response, Status::SERVER_ERROR, "the server failed");
    }
}

/// What httplib turns down by itself comes with a status and no body.
void answerBadHttp(const Request&, Response& response) {
    if (response.body.empty()) response.set_content(Protocol::refusal("malformed request"), JSON_TYPE);
}

/// httplib's own choice, `SO_REUSEPORT`, would let a second server take half of the first one's players unnoticed.
void allowQuickRestart(socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpFront::HttpFront(const Protocol& protocol, const std::string& host, int port, int threads)
    : port_(port), listener_(openPort(host)), stop_event_(::eventfd(0, EFD_CLOEXEC)) {
    if (!stop_event_) fail("cannot start the ranking server: {}", std::strerror(errno));
    route(protocol);
    try {
        do {
            workers_.emplace_back(&HttpFront::serveClients, this);
        } while (std::ssize(workers_) < threads);
    } catch (...) {
        stopWorkers();
        throw;
    }
}

HttpFront::~HttpFront() {
    stopWorkers();
}

void HttpFront::route(const Protocol& protocol) {
    set_pre_routing_handler([](const Request& request, Response&) {
        screen(request);
        return HandlerResponse::Unhandled;
    });
    Post(".*", [&protocol](const Request& request, Response& response) {
        response.set_content(protocol.answer(request.path, Form(request.params)), JSON_TYPE);
    });
    set_exception_handler(answerException);
    set_error_handler(Handler(answerBadHttp));
}

int HttpFront::openPort(const std::string& host) {
    set_socket_options(allowQuickRestart);
    set_tcp_nodelay(true);

    errno = 0;
    const int bound = port_ == 0 ? bind_to_any_port(host) : bind_to_port(host, port_) ? port_ : -1;
    if (bound < 0) {
        const bool has_reason = errno == EADDRINUSE || errno == EACCES;
        fail("cannot listen on {}:{}: {}", host, port_,
             has_reason ? std::strerror(errno) : "it is not an address of this machine");
    }
    port_ = bound;
    // httplib leaves room for five waiting clients; the sixth would try again a second later.
    ::listen(svr_sock_, SOMAXCONN);
    return svr_sock_;
}

void HttpFront::serveClients() {
    while (!stopping_) {
        const Descriptor socket(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!socket) {
            // Whatever ran out, descriptors or memory, needs a moment to come back.
            if (!stopping_) std::this_thread::sleep_for(ACCEPT_RETRY_PAUSE);
            continue;
        }
        Connection connection(socket, stop_event_);
        bool closed_by_client = false;
        // An answer is of use only whole, so ranges are ignored.
        process_request(connection, /*close_connection=*/true, closed_by_client,
                        [](Request& request) { request.ranges.clear(); });
        connection.finish();
    }
}

void HttpFront::stopWorkers() {
    stopping_ = true;
    // The first wakes the workers that wait for a client, the second those that wait on one.
    ::shutdown(listener_.get(), SHUT_RDWR);
    ::eventfd_write(stop_event_.get(), 1);
    for (std::thread& worker : workers_) worker.join();
}

}  // namespace quib::server
