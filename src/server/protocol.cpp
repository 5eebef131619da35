#include "server/protocol.h"

#include <fmt/compile.h>
#include <nlohmann/json.hpp>

#include "server/password.h"

namespace quib::server {
namespace {

constexpr std::string_view NAME_SCRIPT = "/ombrel/mobile/quib/name.php";
constexpr std::string_view RANKING_SCRIPT = "/ombrel/mobile/quib/ranking.php";
constexpr std::string_view GROUP_ID = "quib";
constexpr std::string_view RANKING_ID = "quib_main";

constexpr int MAX_LEVEL = 100'000'000;
constexpr int FIRST_HERO = 1000;
constexpr int LAST_HERO = 1002;

/// The "id" of every answer. There is a third, 2, on which the game bans its device for good; we never send it.
enum AnswerId { SERVED = 0, REFUSED = 1 };

/// "retry" and "rankresultok" both say yes with a zero.
enum Verdict { GRANTED = 0, DENIED = 1 };

std::string served(nlohmann::json members) {
    members["id"] = SERVED;
    return members.dump();
}

Submission readSubmission(const Form& form) {
    const int score = form.number("op_score", 0, MAX_LEVEL);
    // The timed form of the request names no hero type and no kills, and a level ranking has no place for its time.
    if (form.has("op_time")) {
        form.number("op_time", 0);
        return {.score = score};
    }
    return {.score = score,
            .hero = form.number("op_brave", FIRST_HERO, LAST_HERO),
            .maoKills = form.number("op_kill_mao", 0),
            .daimaoKills = form.number("op_kill_daimao", 0),
            .velmoKills = form.number("op_kill_velmo", 0)};
}

/// No line feed follows the last line: the game would read an empty slot after it.
std::string listText(const std::vector<Entrant>& lines) {
    fmt::memory_buffer text;
    for (const Entrant& line : lines) {
        if (text.size() > 0) text.push_back('\n');
        // The score comes twice, as the base score and as the one shown: a level has no bonus to set them apart.
        const Submission& best = line.best;
        fmt::format_to(fmt::appender(text), FMT_COMPILE("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}"), line.name.text(),
                       line.id, line.updateDay, line.updates, best.score, best.score, best.hero, best.maoKills,
                       best.daimaoKills, best.velmoKills);
    }
    return fmt::to_string(text);
}

}  // namespace

Protocol::Protocol(Ranking& ranking, std::string_view ranking_pass, std::function<Day()> today)
    : ranking_(ranking), ranking_pass_hash_(hashPassword(ranking_pass)), today_(std::move(today)) {}

std::string Protocol::answer(std::string_view path, const Form& form) const {
    if (path == NAME_SCRIPT) return nameScript(form);
    if (path == RANKING_SCRIPT) return rankingScript(form);
    throw Refusal{Status::NOT_FOUND, "no such script"};
}

std::string Protocol::refusal(std::string_view reason) {
    return nlohmann::json{{"id", REFUSED}, {"error", reason}}.dump();
}

std::string Protocol::nameScript(const Form& form) const {
    if (form.text("mode") != "entry") throw Refusal{Status::BAD_REQUEST, "no such mode"};

    const auto name = Name::parse(form.text("name"));
    const auto account = name ? ranking_.enrol(*name) : std::nullopt;
    if (!account) return served({{"retry", DENIED}, {"userid", ""}, {"userpass", ""}});
    return served({{"retry", GRANTED}, {"userid", std::to_string(account->id)}, {"userpass", account->password}});
}

std::string Protocol::rankingScript(const Form& form) const {
    const Credentials player{form.number<AccountId>("userid", 1), form.text("userpass")};
    if (form.text("groupid") != GROUP_ID || form.text("rankingid") != RANKING_ID) {
        throw Refusal{Status::NOT_FOUND, "no such ranking"};
    }
    if (!passwordMatches(form.text("rankingpass"), ranking_pass_hash_)) {
        throw Refusal{Status::FORBIDDEN, "wrong ranking password"};
    }

    const std::string& mode = form.text("mode");
    if (mode == "score") {
        const Placing placing = ranking_.submit(player, readSubmission(form), today_());
        return served({{"rank", placing.rank}, {"num", placing.entrants}, {"ddd", ""}});
    }
    if (mode == "getrankingdata") {
        const Page page = ranking_.page(player, form.number("start"), form.number("end"));
        return served({{"top", listText(page.lines)}, {"num", page.entrants}});
    }
    if (mode == "checkresult") {
        return served({{"rankresultok", ranking_.claimReward(player, today_()) ? GRANTED : DENIED}});
    }
    if (mode == "getrank") {
        const Placing placing = ranking_.placing(player);
        return served({{"rank", placing.rank}, {"num", placing.entrants}});
    }
    throw Refusal{Status::BAD_REQUEST, "no such mode"};
}

}  // namespace quib::server
