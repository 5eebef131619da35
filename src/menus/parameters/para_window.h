#pragma once

#include <string>
#include <vector>

#include "state/game_data.h"

namespace quib::ParaWindow {

/// The pages about a hero, turned one way by a button. Closing it stores a changed name.
class ParaWindow : public Component {
public:
    /// In half-width units.
    static constexpr int NAME_WIDTH = 20;

    /// The window shows a hero of the box, rather than the active one.
    static inline bool& boxmode = perWorld(false);
    static inline int& boxmode_braveindex = perWorld(-1);

    explicit ParaWindow(Node& node) : Component(node), gd(GameData::find()) {}

    /// The first has the `PagePara`.
    std::vector<Ref<Node>> ob_pages;
    /// One for each page; that of the open page is lit.
    std::vector<Ref<Node>> pageMarks;
    Ref<Text> pageCounter;

    /// Call it before the window starts.
    static void setBoxMode(int braveindex);
    static BraveData& shownHero(const GameData& gd);
    /// Cuts a name down to `NAME_WIDTH`.
    static std::string fitName(const std::string& name) { return MyWork::strCut(name, NAME_WIDTH); }

    void button_pageNext();
    void button_close();
    void changePage();
    void end();

    void start() override;

private:
    int pageCount() const;
    void rename(const std::string& name);

    Ref<GameData> gd;
    /// Counted from 1.
    int page = 1;
    std::string firstname;
};

}  // namespace quib::ParaWindow
