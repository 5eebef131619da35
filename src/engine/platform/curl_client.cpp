/*
 * Runs form posts side by side on one libcurl multi handle without blocking the frame. `post` only
 * queues a transfer; the data moves when `poll` drives the handle, which calls `receive` with the
 * answer and then marks the request finished. The caller and the transfer share the request, so it
 * outlives the transfer that `poll` erases. `settle` repeats `poll` for callers that have to wait.
 */
#include "engine/platform/curl_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/error.h"

namespace quib {
namespace {

constexpr long CONNECT_SECONDS = 10;
constexpr long TOTAL_SECONDS = 30;
constexpr std::size_t MAX_ANSWER_BYTES = 1 << 20;

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// Escapes names and values alike, so that an ampersand or equals sign inside one cannot split the
// form. The fields keep the form's order.
std::string encodeForm(const WebForm& form) {
    const auto escape = [](const std::string& text) {
        const CurlText escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
        if (!escaped) fail("a form field cannot be encoded");
        return std::string(escaped.get());
    };
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + escape(name) + "=" + escape(value);
    return body;
}

// The libcurl write callback. It may run many times for one answer, so it appends; returning fewer
// bytes than it was given is how it reports failure.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* request) {
    std::string& body = static_cast<WebRequest*>(request)->body;
    if (body.size() + count > MAX_ANSWER_BYTES) return 0;  // Ends the transfer with an error.
    body.append(bytes, count);
    return count;
}

}  // namespace

// Judges the host as libcurl parses it, not the raw text, so a user name or path that looks like a
// local address does not count. A URL that cannot be parsed is not loopback.
bool isLoopbackUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
    const std::string host = CurlText(found, curl_free).get();
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

struct CurlClient::Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::shared_ptr<WebRequest> request = std::make_shared<WebRequest>();
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

CurlClient::CurlClient() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi_ = curl_multi_init())) {
        fail("the HTTP client cannot be started");
    }
}

CurlClient::~CurlClient() {
    // libcurl wants the easy handles taken out of the multi handle before either is cleaned up;
    // the order of these steps matters.
    for (const Transfer& transfer : transfers_) curl_multi_remove_handle(multi_, transfer.handle.get());
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::shared_ptr<const WebRequest> CurlClient::post(const std::string& url, const WebForm& form) {
    const Transfer& transfer = transfers_.emplace_back();
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Passwords go in the form: the peer's certificate must chain to the system's certificates and name its host.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl copies the body here, which it must, as the encoded string is gone after this
    // statement.
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, encodeForm(form).c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, TOTAL_SECONDS);
    // Keeps libcurl's timeouts from using signals, which would affect the whole process.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.request.get());
    // An empty proxy overrides any that the environment names, so a local server is reached
    // directly.
    if (isLoopbackUrl(url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (curl_multi_add_handle(multi_, handle) != CURLM_OK) {
        transfers_.pop_back();
        // The caller gets a request that is already finished, and needs no separate path for this
        // failure.
        return std::make_shared<WebRequest>(WebRequest{.finished = true, .error = "the transfer cannot be started"});
    }
    return transfer.request;
}

void CurlClient::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        CURL* handle = message->easy_handle;
        const auto transfer = std::ranges::find(transfers_, handle, [](const Transfer& t) { return t.handle.get(); });
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

        WebRequest& request = *transfer->request;
        request.finished = true;
        // A transfer that worked can still carry a refusal: 204 passes, while 404 becomes an
        // error. Redirects are not followed, so 302 is an error too.
        if (message->data.result != CURLE_OK) {
            request.error = curl_easy_strerror(message->data.result);
        } else if (status / 100 != 2) {
            request.error = fmt::format("HTTP status {}", status);
        }
        // Removing the handle invalidates `message`, so its result has to be read before this.
        curl_multi_remove_handle(multi_, handle);
        transfers_.erase(transfer);
    }
}

void CurlClient::settle(double seconds) {
    const std::chrono::duration<double> patience(seconds);
    for (poll(); !transfers_.empty(); poll()) {
        // New transfers join at the back, so once the last one is too old, all the others are as
        // well.
        if (std::chrono::steady_clock::now() - transfers_.back().started > patience) return;
        // Sleeps until a socket is ready, for 10 milliseconds at most, so that the loop does not
        // spin.
        curl_multi_poll(multi_, nullptr, 0, 10, nullptr);
    }
}

}  // namespace quib
