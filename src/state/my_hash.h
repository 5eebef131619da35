#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quib {

/// Named values in the order in which they were set, with a one-line text form. Setting a name again adds a pair, and
/// lookups see only the first. Nothing is escaped: no name or value may hold ";", and no array element ",".
class MyHash {
public:
    void set(std::string name, std::string text) { data.emplace_back(std::move(name), std::move(text)); }
    void set(std::string name, int value) { set(std::move(name), std::to_string(value)); }
    void set(std::string name, const std::vector<int>& values);
    void set(std::string name, const std::vector<std::string>& texts);
    void setB(std::string name, bool value) { set(std::move(name), value ? 1 : 0); }
    void setB(std::string name, const std::vector<bool>& values);

    std::optional<std::string> getS(std::string_view name) const;
    bool isName(std::string_view name) const { return getS(name).has_value(); }
    /// These three fail on an absent name and on a value that is not numeric.
    int get(std::string_view name) const;
    bool getB(std::string_view name) const { return get(name) == 1; }
    std::vector<bool> getBA(std::string_view name) const;
    /// Nothing for an absent name.
    std::optional<std::vector<int>> gets(std::string_view name) const;
    /// Nothing for an absent name or an empty value.
    std::optional<std::vector<std::string>> getsS(std::string_view name) const;

    /// Names and values in turn, with ";" between them.
    std::string getSavesData() const;
    /// Replaces the whole store. A name without a value is an error, which leaves the store as it was.
    void setSavesData(std::string_view text);

private:
    std::string require(std::string_view name) const;

    std::vector<std::pair<std::string, std::string>> data;
};

}  // namespace quib
