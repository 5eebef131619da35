#pragma once

#include <memory>

#include "app/options.h"
#include "engine/platform/curl_client.h"
#include "engine/platform/desktop.h"
#include "engine/platform/desktop_stand_ins.h"
#include "engine/platform/font.h"
#include "engine/platform/sqlite_preferences.h"

namespace quib {

namespace server {
class RankingServer;
}

/// What a run of the game needs of the machine, with or without a window: its assets, its data folder, the network
/// and, when no other is named, a ranking server.
class Host : private LocalRanking {
public:
    /// The embedded server reads the clock from its own threads.
    Host(const Options& options, Clock& clock);
    ~Host() override;

    Services services(Random& random, Audio& audio, Device& device);
    /// With the ranking server's address and password filled in.
    const Settings& settings() const { return settings_; }
    Font& font() { return font_; }
    CurlClient& http() { return http_; }

private:
    bool restoreAccount(const std::string& id, const std::string& name, const std::string& password) override;

    Clock& clock_;
    Settings settings_;
    // The assets come first, so that a broken install touches none of the player's files.
    std::string assets_;
    Font font_;
    DataFolder folder_;
    SqlitePreferences prefs_;
    std::unique_ptr<server::RankingServer> server_;
    CurlClient http_;
    PackagedAdverts adverts_;
    AbsentNativeBridge native_;
};

}  // namespace quib
