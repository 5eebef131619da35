#include "app/host.h"

#include "server/ranking_server.h"

namespace quib {

Host::Host(const Options& options, Clock& clock)
    : clock_(clock),
      settings_(options.settings),
      assets_(findAssets()),
      font_(assets_ + "/font.ttf"),
      folder_(options.dataDir),
      prefs_(folder_.data() + "/prefs.db") {
    if (settings_.rankingPass.empty()) settings_.rankingPass = server::DEFAULT_RANKING_PASS;
    if (!settings_.rankingUrl.empty()) return;

    server_ = std::make_unique<server::RankingServer>(server::Options{
        .dbFile = folder_.data() + "/ranking.db",
        .rankingPass = settings_.rankingPass,
        .today = [&clock] { return clock.now().dayNumber(); },
    });
    settings_.rankingUrl = server_->url();
}

Host::~Host() = default;

Services Host::services(Random& random, Audio& audio, Device& device) {
    return {clock_, random, audio, http_, prefs_, font_, device, {assets_, folder_.data(), folder_.cache()}};
}

}  // namespace quib
