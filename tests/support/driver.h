#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/world.h"
#include "support/look.h"
#include "support/stand_ins.h"

namespace quib {

class Host;
class Offscreen;

/// How a `Driver` starts.
struct DriverSetup {
    /// An empty data folder means a temporary one.
    Options options;
    std::uint64_t seed = 1;
    DateTime now{{2026, 1, 5, 9}};
    Device device;
    /// Scripted peers in place of the desktop's own. They must outlive the driver.
    HttpClient* http = nullptr;
    AdvertSdk* adverts = nullptr;
    NativeBridge* native = nullptr;
    /// Builds the scene at every start. Left empty, the stage is bare but the templates are registered.
    std::function<void(World&)> boot;
};

/// Runs a world with no window, on a virtual clock, from a seed, and acts on it as a person does. Points are canvas
/// units from the top left. Whatever cannot be done throws.
class Driver {
public:
    static constexpr float FRAME_TIME = 1.0f / 60;

    explicit Driver(DriverSetup setup = {});
    ~Driver();

    VirtualClock clock;
    ScriptedRandom random;
    RecordedAudio audio;
    Device device;
    /// What the game has logged; it is not printed.
    std::vector<std::string> log;
    /// For a watcher that must not miss what a player taps past.
    std::function<void()> afterFrame;
    /// Frames that `press` waits before it looks for its button.
    int hesitation = 0;

    World& world();
    Node& root() { return world().root(); }
    const std::string& dataDir() const { return setup_.options.dataDir; }

    Driver& frames(int count);
    Driver& seconds(float time) { return frames(static_cast<int>(time / FRAME_TIME + 0.5f)); }
    /// Runs frames until the condition holds.
    Driver& until(const std::function<bool()>& condition, float limit_seconds = 30);

    /// Lets the requests in flight finish, as every frame does first. One left half sent in real time would time out.
    void settle();

    /// Presses, runs a frame, releases, runs a frame.
    Driver& tap(Vec2 point);
    /// Taps the button of that name, as soon as a tap can reach it.
    Driver& press(const std::string& button, float limit_seconds = 10);
    /// Presses, moves over ten frames, releases.
    Driver& drag(Vec2 from, Vec2 to);
    Driver& type(const std::string& text);
    Driver& key(Key key);
    /// Pauses, moves the clock, resumes.
    Driver& away(double seconds);

    Look look() { return Look(world()); }
    bool offers(const std::string& button) { return findButton(world(), button).has_value(); }
    /// Writes the screen as a 640 x 960 PNG.
    Driver& shot(const std::string& file);
    /// Draws the frame into memory.
    Offscreen& draw();

    /// As closing the window does.
    void quit();
    /// Ends the run with no quit notice, as a crash or a power cut does.
    void kill();
    /// Starts a new run on the same files.
    Driver& start();
    Driver& restart();
    bool isRunning() const { return world_ != nullptr; }

private:
    void pointer(InputEvent::Kind kind, Vec2 point);

    DriverSetup setup_;
    std::unique_ptr<TempFolder> temp_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace quib
