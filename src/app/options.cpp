/*
 * Turns the command line and an optional settings file into an Options value. parseOptions binds
 * the flags to the fields they fill, then runs the parse. The check functions run during it and
 * answer with an empty string for a good value, or with the reason for refusing it. A plain check
 * leaves the value alone, while a transform stores what the check has made of it. Refusals leave
 * the library as exceptions, which parseOptions turns into its own failures.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/error.h"
#include "engine/platform/curl_client.h"

namespace quib {
namespace {

constexpr int PASS_CODES = 12;

// The checks never repeat the value, which may be a secret.

std::string checkKey(const std::string& key) {
    // Bytes outside ASCII fail whether char is signed or not: they are either below the space or
    // above the tilde.
    const bool printable = std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; });
    return key.size() == 32 && printable ? "" : "must be 32 printable ASCII characters";
}

std::string checkAddress(std::string& url) {
    while (url.ends_with('/')) url.pop_back();
    const bool sound = url.empty() || url.starts_with("http://") || url.starts_with("https://");
    return sound ? "" : "must start with http:// or https://";
}

/// Passwords are posted to these hosts, so one on another machine must be reached over TLS.
std::string checkPostAddress(std::string& url) {
    // Trims first, so the tests below see the final address. An empty or https address passes
    // without the loopback test.
    const std::string fault = checkAddress(url);
    if (!fault.empty() || !url.starts_with("http://") || isLoopbackUrl(url)) return fault;
    return "must start with https://, as passwords are sent to it; http:// is only for this machine (127.x.x.x, "
           "localhost or [::1])";
}

void addSettings(CLI::App& app, Settings& s) {
    // Returns the option, so that a check or a number of values can be chained to it.
    const auto setting = [&](const char* name, auto& value, const char* help) {
        return app.add_option(name, value, help)->group("Settings, better kept in the --config file");
    };
    const CLI::Validator key(checkKey, "");
    const CLI::Validator address(checkAddress, "");
    const CLI::Validator postAddress(checkPostAddress, "");

    app.add_option("--ranking-url", s.rankingUrl, "Scheme, host and port of a ranking server (default: a built-in one)")
        ->transform(postAddress);
    setting("--account-url", s.accountUrl, "Scheme and host of the older account services")->transform(postAddress);
    setting("--maker-url", s.makerUrl, "Scheme and host of the maker's web page")->transform(address);
    setting("--ranking-pass", s.rankingPass, "The ranking's password");
    setting("--game-pass", s.gamePass, "The online services' base password");
    setting("--save-key", s.saveKey, "Key of the saved record")->check(key);
    setting("--save-iv", s.saveIv, "Its initialisation vector")->check(key);
    setting("--default-key", s.defaultKey, "Key of the account file")->check(key);
    setting("--default-iv", s.defaultIv, "Its initialisation vector")->check(key);
    setting("--guard-key", s.guardKey, "Key of the save guard")->check(key);
    setting("--guard-iv", s.guardIv, "Its initialisation vector")->check(key);
    setting("--guard-salt", s.guardSalt, "Its salt")->check(key);
    // Exactly PASS_CODES values have to follow the flag when it is given.
    setting("--pass-codes-ja", s.passCodesJp, "The pass codes in Japanese")->expected(PASS_CODES);
    setting("--pass-codes-en", s.passCodesEn, "The pass codes in English")->expected(PASS_CODES);
    setting("--banner-unit-android", s.bannerUnitAndroid, "Advert unit id for Android");
    setting("--banner-unit-iphone", s.bannerUnitIphone, "Advert unit id for the iPhone");
    setting("--android-player-class", s.androidPlayerClass, "Native class that holds the current activity");
    setting("--purchase-plugin-class", s.purchasePluginClass, "Native class of the purchase plug-in");
    setting("--advert-plugin-class", s.advertPluginClass, "Native class of the advertising plug-in");
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, const char* description,
                                    const std::vector<ExtraFlag>& extras) {
    // Filled by the parse through references that the app holds, so it is declared before the app.
    Options options;
    CLI::App app(description);
    app.set_config("--config", "", "A settings file, with lines such as: ranking-url = \"https://example.org\"");
    // Without this, a misspelt name in the file would be ignored silently.
    app.allow_config_extras(CLI::config_extras_mode::error);
    app.add_option("--data-dir", options.dataDir, "Where the game is saved (default: ~/.local/share/quib)");
    for (const ExtraFlag& extra : extras) app.add_option(extra.name, extra.value, extra.help);
    addSettings(app, options.settings);

    // The two narrower exception types derive from ParseError, so they must be caught before it.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return std::nullopt;
    } catch (const CLI::ConfigError&) {
        // Its message quotes the line, which may be a secret with a slip in it.
        fail("the settings file has a line that is not a known setting (see --help)");
    } catch (const CLI::ParseError& error) {
        fail("{} (see --help)", error.what());
    }
    return options;
}

}  // namespace quib
