#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quib {

/// One command of a story script, written as "name:first,second".
struct CommandData {
    explicit CommandData(std::string_view line);

    std::string com;
    /// As they are written, white space included.
    std::vector<std::string> paras;
    /// The same as integers; 0 for one that is no number.
    std::vector<int> parai;

    /// These count from 0, and read a parameter that is not there as empty or 0.
    std::string text(std::size_t index) const { return index < paras.size() ? paras[index] : std::string(); }
    int number(std::size_t index) const { return index < parai.size() ? parai[index] : 0; }
};

namespace Story {

/// The commands of one story, and how far they have been read.
class Script {
public:
    Script() = default;
    explicit Script(std::string_view text);
    /// The packaged script of a story; an error when there is none.
    static Script load(int story_id);

    /// Null after the last one.
    const CommandData* getCom() { return pos < list.size() ? &list[pos++] : nullptr; }
    /// Goes on after the first such label ahead. It never looks back, so no script can loop. False when there is none.
    bool comGoto(const std::string& label);

private:
    std::vector<CommandData> list;
    std::size_t pos = 0;
};

}  // namespace Story
}  // namespace quib
