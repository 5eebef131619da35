/*
 * Turns the text of a script into a list of commands, split at ';', then ':', then ','. The
 * commands copy what they need into strings, so the text may go once the list is built. Jumps only
 * move the reading position ahead.
 */
#include "menus/story/script.h"

#include "foundation/my_work.h"

namespace quib {
namespace {

/// Unlike `MyWork::split`, this trims nothing.
std::vector<std::string_view> piecesOf(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // Even an empty text gives one piece, so the first piece of a line can be read unchecked.
    pieces.push_back(text);
    return pieces;
}

}  // namespace

CommandData::CommandData(std::string_view line) {
    const auto parts = piecesOf(line, ':');
    com = MyWork::trim(parts[0]);
    if (parts.size() < 2 || parts[1].empty()) return;
    // A comma ends a parameter even inside a message: "mes:Hi, you" gives "Hi" and " you".
    for (const std::string_view parameter : piecesOf(parts[1], ',')) {
        paras.emplace_back(parameter);
        parai.push_back(MyWork::parseInt(parameter).value_or(0));
    }
}

namespace Story {

Script::Script(std::string_view text) {
    for (const std::string_view line : piecesOf(text, ';')) list.emplace_back(line);
}

Script Script::load(int story_id) {
    return Script(MyWork::loadRText("story/story" + std::to_string(story_id)));
}

bool Script::comGoto(const std::string& label) {
    // Reading has already passed the goto itself. A failed search leaves the position alone, so
    // the next command follows.
    for (std::size_t ahead = pos; ahead < list.size(); ++ahead) {
        if (list[ahead].com == "label" && list[ahead].text(0) == label) {
            pos = ahead + 1;
            return true;
        }
    }
    return false;
}

}  // namespace Story
}  // namespace quib
