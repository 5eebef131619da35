#include <csignal>
#include <exception>
#include <optional>
#include <random>

#include "app/host.h"
#include "app/templates.h"
#include "engine/error.h"
#include "engine/kept_file.h"
#include "engine/platform/mixer.h"
#include "engine/platform/window.h"
#include "engine/world.h"
#include "state/game_data.h"

namespace quib {
namespace {

void play(const Options& options) {
    Window window("Quib");
    SystemClock clock;
    Host host(options, clock);
    Mixer mixer;
    SeededRandom random(std::random_device{}());
    Device device = desktopDevice();
    if (isLoopbackUrl(host.settings().rankingUrl)) device.network = [] { return Device::Network::LOCAL; };

    World world(host.services(random, mixer, device));
    settings = host.settings();
    addTemplates(world.resources);
    world.loadScene(FIRST_SCENE);
    window.run(world, host.font(), mixer);
    if (const Node* state = world.root().findDescendant("GameData")) {
        for (const Phrase& notice : state->get<GameData>().untold()) showDesktopMessage(notice.str());
    }
}

}  // namespace
}  // namespace quib

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<quib::Options> options;
    try {
        options = quib::parseOptions(argc, argv, "Quib: tap a hero, save the world.");
        if (!options) return 0;
    } catch (const std::exception& error) {
        // Flags are typed in a shell, which shows what is wrong.
        quib::writeLog(error.what());
        return 1;
    }
    try {
        quib::play(*options);
        return 0;
    } catch (const std::exception& error) {
        // No quit notice on this road: the state may be half changed, and must not be saved. A game started from a
        // desktop menu has nobody reading standard error.
        quib::showFatalError(quib::KeptFile::withKeptPaths(error.what()));
        return 1;
    }
}
