#pragma once

#include <nlohmann/json.hpp>

#include "foundation/settings.h"
#include "state/game_data.h"
#include "support/driver.h"

namespace quib {

/// The game state and its two canvases with no screen on them, and a way to its stored record from outside.
class StateGame : public Driver {
public:
    StateGame() : Driver(setup()) {}

    static GameData& gd() { return GameData::find(); }

    static std::string encipher(std::string_view text) { return MyWork::ango(text, settings.saveKey, settings.saveIv); }
    static nlohmann::json stored() {
        const std::string entry = MyWork::loadPref("crgdfqsjwckrzx");
        return nlohmann::json::parse(MyWork::trimSuper(MyWork::hukugo(entry, settings.saveKey, settings.saveIv)));
    }
    void restartWith(const nlohmann::json& record) {
        MyWork::savePref(GameData::savePath, encipher(record.dump()));
        restart();
    }

private:
    static DriverSetup setup() {
        DriverSetup setup;
        // Naming a server keeps the game from starting one.
        setup.options.settings.rankingUrl = "http://127.0.0.1:1";
        setup.boot = [](World& world) {
            world.root().addChild("GameData").add<GameData>();
            world.root().addChild("CanvasHome");
            world.root().addChild("BannerCanvas");
        };
        return setup;
    }
};

/// The rows of a table, each written with spaces between its cells.
inline MyWork::Table cells(const std::vector<std::string>& lines) {
    MyWork::Table rows;
    for (const auto& line : lines) {
        const auto row = MyWork::split(line, " ");
        rows.emplace_back(row.begin(), row.end());
    }
    return rows;
}

}  // namespace quib
