#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/input.h"
#include "engine/pointer_router.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "engine/viewport.h"

namespace quib {

class TextInput;

/// One run of the game: the scene tree with all that it may use. There is one at a time, and `world()` is it.
class World : public Services {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    explicit World(Services services);
    ~World();

    Resources resources;
    Input input;
    Viewport viewport;
    /// For sparks and the like, so that the look of a screen never changes the rolls of the rules.
    SeededRandom decorRandom{1};
    int frameRate = DEFAULT_FRAME_RATE;
    /// The field that takes the typing, if any.
    Ref<TextInput> focus;
    /// Whoever started the tune that is playing.
    const void* musicOwner = nullptr;
    /// Drawn over the scene in this frame only.
    std::vector<std::function<void(Painter&)>> overlay;

    Node& root() { return scheduler_->root(); }
    /// The node of that name, hidden or not; an error when there is none.
    Node& find(std::string_view name);
    /// Builds the window template at a resource path under `parent`; an error when there is none.
    Node& instantiate(const std::string& path, Node& parent);
    /// Replaces the scene by the template at a resource path, which builds straight into the root.
    void loadScene(const std::string& path);

    /// Queues an event for the next frame.
    void post(InputEvent event) { events_.push_back(std::move(event)); }
    void runFrame(float dt);
    void draw(Painter& painter);
    void pause();
    void resume();
    /// Gives the quit notice. No frame follows it.
    void quit();
    /// The quit notice has been given, so nothing more will be shown.
    bool isQuitting() const { return quitting_; }

    /// Asks whoever runs the frames to quit after this one.
    void requestQuit() { quit_requested_ = true; }
    bool isQuitRequested() const { return quit_requested_; }

private:
    void takeEvents();
    void take(const InputEvent& event);

    std::deque<InputEvent> events_;
    PointerRouter router_;
    bool quit_requested_ = false;
    bool quitting_ = false;
    std::unique_ptr<Scheduler> scheduler_ = std::make_unique<Scheduler>();
};

/// The world that is running; an error when there is none.
World& world();

}  // namespace quib
