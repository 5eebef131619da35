#pragma once

#include "state/game_data.h"

namespace quib {

/// One button of the main menu: its lock, its "new" mark and, for a mini-game, how far the player has come.
class MenuIconCtr : public Component {
public:
    enum class Type { NONE, TOWER, CAVE, PUB, SHOP, RANKING, NEW, BOX, CONFIG };

    MenuIconCtr(Node& node, Type type) : Component(node), type(type), gd(GameData::find()) {}

    const Type type;
    Ref<Node> ob_lock;
    Ref<Node> ob_new;
    Ref<Node> ob_title;
    Ref<Node> ob_f;
    Ref<Text> text_f;

    /// An error for `CONFIG`, which is never locked.
    static SaveData::UnlockFunction typeToUnlockFunction(Type type);
    static bool isMiniGame(Type type) { return type == Type::TOWER || type == Type::CAVE || type == Type::PUB; }
    /// False for anything but a mini-game.
    static bool isCleared(Type type, const SaveData& sd);

    void up();

    void start() override;

private:
    void setLock();
    void setUnlock();

    Ref<GameData> gd;
};

}  // namespace quib
