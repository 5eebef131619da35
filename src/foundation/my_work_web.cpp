/*
 * Posts web forms, gives access to the answer of the latest request and reports on the connection.
 * www has to come before wwwGetText or wwwGetTexture, which read through request() and fail
 * without it. wwwYield watches a request from a node of its own, which goes away once the request
 * has finished.
 */
#include "engine/error.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "foundation/my_work.h"

namespace quib {
namespace {

/// Steps a routine once a frame and goes when it ends.
class RoutineRunner : public Component {
public:
    RoutineRunner(Node& node, MyWork::Routine routine) : Component(node), routine_(std::move(routine)) {}

    void update(float /*dt*/) override {
        // True from the routine means that it wants another frame; the first false removes the
        // node and this component with it.
        if (!routine_()) node().destroy();
    }

private:
    MyWork::Routine routine_;
};

}  // namespace

void MyWork::www(const std::string& address, const WebForm& form) {
    request_ = world().http.post(address, form);
}

void MyWork::www(const std::string& address, const std::string& data) {
    www(address, WebForm{{"data", data}});
}

const WebRequest& MyWork::request() const {
    if (!request_) fail("no web request has been started");
    return *request_;
}

std::string MyWork::wwwGetText() const {
    return repairUtf8(request().body);
}

Sprite MyWork::wwwGetTexture() const {
    return world().resources.spriteFromBytes(request().body);
}

Node& MyWork::wwwYield(std::shared_ptr<const WebRequest> request) {
    return world().root().addChild("wwwYield").add<RoutineRunner>(wwwYieldTime(std::move(request))).node();
}

// The routine shares ownership of the request, so it can go on watching after a later www replaces
// request_. The pointer must not be null.
MyWork::Routine MyWork::wwwYieldTime(std::shared_ptr<const WebRequest> request) {
    return [request = std::move(request)] { return !request->finished; };
}

// Anything but NONE counts, so this holds whenever isWifi does.
bool MyWork::isNet() {
    return world().device.network() != Device::Network::NONE;
}

bool MyWork::isWifi() {
    return world().device.network() == Device::Network::LOCAL;
}

bool MyWork::isNetPC() {
    return world().device.hasTunnel();
}

}  // namespace quib
