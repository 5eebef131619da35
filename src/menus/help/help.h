#pragma once

#include <vector>

#include "engine/text.h"
#include "state/game_data.h"
#include "state/requests.h"

namespace quib::Help {

/// One set of help pages, with its title, its counter and the buttons that leaf through it.
class Help : public Component, public TitledHelp {
public:
    using Component::Component;

    std::vector<Ref<Node>> obs_page;
    Ref<Text> text_page;
    Ref<Text> text_title;
    /// The buttons that grow faint on the first and on the last page.
    Ref<Node> ob_back;
    Ref<Node> ob_next;

    void init(const std::string& title) override { text_title->setText(title); }
    void button_back();
    void button_next();
    void button_end();

    void backPage();
    void nextPage();
    /// Pages count from 1.
    void changePage(int wanted);

    void start() override;

private:
    int pageCount() const { return static_cast<int>(obs_page.size()); }
    void setPageText();

    Ref<GameData> gd;
    int page = 1;
    Ref<Node> ob_page;
};

}  // namespace quib::Help
