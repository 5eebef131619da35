#pragma once

#include <memory>

#include "engine/node.h"
#include "engine/painter.h"

namespace quib {

/// A rim around a picture's or a text's shape.
struct Outline {
    Color color = Color::grey(0);
    float width = 0;
};

/// What images and texts have in common. Switch `enabled` off to hide one and leave its node's children.
class Graphic : public Component {
public:
    using Component::Component;

    Color color;
    Outline outline;
};

/// A colour that several images share. Grey 0.5 is the pictures' own colours, 0 is black and 1 twice as bright.
struct Material {
    Color color = Color::grey(0.5f);
};

/// A sprite stretched over its node's rectangle. With no sprite it draws nothing.
class Image : public Graphic {
public:
    explicit Image(Node& node, Sprite sprite = {}) : Graphic(node), sprite(sprite) {}

    Sprite sprite;
    /// Above 0, the image is nine-sliced: this many units along each edge of the sprite keep their size.
    float border = 0;
    /// Shrinks the sprite along one axis rather than distort it.
    bool keepAspect = false;
    Blend blend = Blend::NORMAL;
    std::shared_ptr<Material> material;

    void setNativeSize() { node().size = sprite.size(); }
    /// Shows another sprite at its native size.
    void setNativeSprite(Sprite native);

    void draw(Painter& painter, const DrawState& state) override;

private:
    void drawShape(Painter& painter, const Affine& transform, Quad quad) const;
};

/// Plain colour over its node's rectangle.
class Fill : public Graphic {
public:
    Fill(Node& node, Color fill) : Graphic(node) { color = fill; }

    void draw(Painter& painter, const DrawState& state) override;
};

}  // namespace quib
