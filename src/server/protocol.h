#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "server/form.h"
#include "server/ranking.h"

namespace quib::server {

/// The scripts that the game posts to: each reads a form, asks the ranking, and words the answer as a JSON object.
class Protocol {
public:
    Protocol(Ranking& ranking, std::string_view ranking_pass, std::function<Day()> today);

    /// Throws a `Refusal` for a request that is malformed or not allowed.
    std::string answer(std::string_view path, const Form& form) const;
    /// The answer that goes with any status but 200.
    static std::string refusal(std::string_view reason);

private:
    std::string nameScript(const Form& form) const;
    std::string rankingScript(const Form& form) const;

    Ranking& ranking_;
    std::string ranking_pass_hash_;
    std::function<Day()> today_;
};

}  // namespace quib::server
