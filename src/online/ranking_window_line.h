#pragma once

#include <array>

#include "engine/text.h"
#include "online/ranking_rules.h"
#include "state/game_data.h"

namespace quib::Home {

/// One line of a ranking list: an entrant, or an empty slot.
class RankingWindowLine : public Component {
public:
    enum class DataPara { NAME, USERID, UPDAY, UPNUM, BASESCORE, SCORE, USECHARAID, MAO, DAIMAO, VELMO };

    using Component::Component;

    Ref<Image> img_back;
    /// What shows through `img_back`.
    Ref<Image> img_card;
    Ref<Text> text_rank;
    Ref<Image> img_rankOkan;
    /// The marks of ranks 1 to 3, and then that of the player's own line.
    std::array<Sprite, 4> sprites_okan;
    Ref<Text> text_name;
    Ref<Text> text_score;
    Ref<Node> ob_sub;
    Ref<Text> text_useCharaName;

    void start() override;

    /// Fields that are missing, or are not the numbers that they should be, make an empty slot.
    void setData(int rank, RankingFields fields);
    /// Shows the entrant's boss kills.
    void button();

    /// Errors when there is no such field, or no such number.
    static const std::string& getDStr(const RankingFields& fields, DataPara p);
    static int getD(const RankingFields& fields, DataPara p);
    const std::string& getDStr(DataPara p) const { return getDStr(data, p); }
    int getD(DataPara p) const { return getD(data, p); }

private:
    void showEmpty();
    void showMark(std::size_t mark);

    Ref<GameData> gd;
    RankingFields data;
};

}  // namespace quib::Home
