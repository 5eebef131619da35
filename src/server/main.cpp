#include <fmt/core.h>
#include <semaphore.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "server/error.h"
#include "server/ranking_server.h"

namespace {

using quib::server::fail;
using quib::server::Options;
using quib::server::RankingServer;

/// Most of them only wait for a client's bytes, so there are many more than cores.
constexpr int DEFAULT_THREADS = 64;

/// Posting to a semaphore is one of the few things that a signal handler may do.
sem_t stop_asked;

void declareFlags(CLI::App& app, Options& options) {
    app.add_option("--db", options.dbFile, "The database; created when missing")->type_name("FILE")->required();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port to listen on; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--threads", options.threads, "How many connections are served at once")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--ranking-pass", options.rankingPass, "The ranking password; best kept in the settings file");
    app.set_config("--config", "", "A settings file with a `flag = value` on each line")->type_name("FILE");
    // A misspelt name must not leave the default password in force unnoticed.
    app.allow_config_extras(CLI::config_extras_mode::error);
}

/// Nothing when `--help` was asked for and has been printed. A bad flag or settings file throws.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options{.threads = DEFAULT_THREADS};
    CLI::App app{"The ranking server of Quib."};
    declareFlags(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ConfigError&) {
        // Its message quotes the line, which may be the password with a slip in it.
        fail("the settings file has a line that is not a known setting (see --help)");
    } catch (const CLI::ParseError& error) {
        fail("{} (see --help)", error.what());
    }
    return options;
}

void serveUntilSignalled(const Options& options) {
    // While the ranking is loading a signal simply ends the process, which is prompt and loses nothing.
    const RankingServer server(options);

    sem_init(&stop_asked, 0, 0);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { sem_post(&stop_asked); });
    fmt::print("listening on {}\n", server.url());
    std::fflush(stdout);

    while (sem_wait(&stop_asked) != 0) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = parseOptions(argc, argv)) serveUntilSignalled(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quib-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
