#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "support/game.h"

namespace quib {

/// A network whose answers a test lines up. Each arrives a frame after its request; a request that has none stalls.
class ScriptedWeb : public HttpClient {
public:
    static constexpr std::string_view HOST = "http://peer";

    /// Each request as "PATH name=value&...", with nothing escaped.
    std::vector<std::string> sent;

    ScriptedWeb& answer(std::string body) {
        script_.push_back({.finished = true, .body = std::move(body)});
        return *this;
    }
    ScriptedWeb& failWith(std::string body = {}) {
        script_.push_back({.finished = true, .error = "the transfer failed", .body = std::move(body)});
        return *this;
    }

    /// A start at which every online service is this one.
    DriverSetup setup() {
        DriverSetup start{.http = this};
        start.options.settings.rankingUrl = start.options.settings.accountUrl = HOST;
        start.options.settings.rankingPass = "RP";
        return start;
    }

    std::shared_ptr<const WebRequest> post(const std::string& url, const WebForm& form) override {
        std::string line = url.starts_with(HOST) ? url.substr(HOST.size()) : url;
        char separator = ' ';
        for (const auto& [name, value] : form) line += std::exchange(separator, '&') + name + "=" + value;
        sent.push_back(line);
        return waiting_ = std::make_shared<WebRequest>();
    }

    void poll() override {
        if (!waiting_ || script_.empty()) return;
        *std::exchange(waiting_, nullptr) = script_.front();
        script_.pop_front();
    }

private:
    std::deque<WebRequest> script_;
    std::shared_ptr<WebRequest> waiting_;
};

}  // namespace quib
