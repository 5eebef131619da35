#pragma once

#include <list>

#include "engine/services.h"

namespace quib {

/// True for an address on this machine.
bool isLoopbackUrl(const std::string& url);

/// Posts forms over http or https with libcurl, polled from the frame loop.
class CurlClient : public HttpClient {
public:
    CurlClient();
    ~CurlClient() override;

    std::shared_ptr<const WebRequest> post(const std::string& url, const WebForm& form) override;
    void poll() override;
    /// Blocks until every transfer has finished or is `seconds` old. Virtual frames outrun any server without this.
    void settle(double seconds);

private:
    struct Transfer;

    void* multi_;
    std::list<Transfer> transfers_;
};

}  // namespace quib
