#include "app/host.h"

#include "foundation/my_work.h"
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
    const Folders folders{assets_, folder_.data(), folder_.cache()};
    LocalRanking* local = this;
    return {clock_, random, audio, http_, prefs_, font_, device, adverts_, native_, folders, server_ ? local : nullptr};
}

bool Host::restoreAccount(const std::string& id, const std::string& name, const std::string& password) {
    const auto number = MyWork::parseInt(id);
    return number && server_->restoreAccount(*number, name, password);
}

}  // namespace quib
