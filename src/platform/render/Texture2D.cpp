#include "platform/render/Texture2D.h"

#include "platform/content/Type.h"

void Texture2D::Describe(Type<Texture2D>& type) {
    type.Field("svg", &Texture2D::svg).Field("size", &Texture2D::size);
    type.ShortForm([](Texture2D& texture, const Node& node, Reader&) {
        if (!node.IsScalar()) return false;
        if (!Trim(node.text).starts_with('<')) node.FailExpecting("a picture's path, or SVG");
        texture.svg = node.text;
        return true;
    });
}

void Sprite::Describe(Type<Sprite>& type) {
    type.Base<Texture2D>().Field("border", &Sprite::border);
}
