#include "app/host.h"

#include "engine/error.h"
#include "engine/kept_file.h"
#include "foundation/my_work.h"
#include "server/error.h"
#include "server/ranking_server.h"

namespace quib {
namespace {

/// The embedded server. Its file is only a copy of what the accounts and the saved game hold, so a damaged one is
/// kept aside and started afresh; the game then puts the player's account back.
std::unique_ptr<server::RankingServer> startRankingServer(const server::Options& options, DateTime now) {
    try {
        return std::make_unique<server::RankingServer>(options);
    } catch (const server::DamagedDatabase& damage) {
        const std::string kept = KeptFile::setAsideDatabase(options.dbFile, now);
        logLine("{}. It is kept as {}, and a fresh one takes its place.", damage.what(), kept);
        return std::make_unique<server::RankingServer>(options);
    }
}

}  // namespace

Host::Host(const Options& options, Clock& clock)
    : clock_(clock),
      settings_(options.settings),
      assets_(findAssets()),
      font_(assets_ + "/font.ttf"),
      folder_(options.dataDir),
      prefs_(folder_.data() + "/prefs.db", [&clock] { return clock.now(); }) {
    if (settings_.rankingPass.empty()) settings_.rankingPass = server::DEFAULT_RANKING_PASS;
    if (!settings_.rankingUrl.empty()) return;

    server_ = startRankingServer(
        {
            .dbFile = folder_.data() + "/ranking.db",
            .rankingPass = settings_.rankingPass,
            .today = [&clock] { return clock.now().dayNumber(); },
        },
        clock.now());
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
