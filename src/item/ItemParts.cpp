// The pieces the item windows share.
#include "item/ItemParts.h"

#include "ui/KvStretchableImage.h"

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace ItemParts {

eng::Node* frameOrEmpty(const std::string& name) {
    if (!name.empty() && eng::SpriteFrameCache::instance()->spriteFrameByName(name))
        return eng::Sprite::createWithSpriteFrameName(name);
    return eng::Node::create();
}

eng::LabelTTF* label(eng::Node* parent, const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& at, const eng::Point& anchor, int z) {
    eng::LabelTTF* made = eng::LabelTTF::create(text, "Arial", size);
    if (!made) return nullptr;
    made->setColor(color);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    if (parent) parent->addChild(made, z);
    return made;
}

eng::Node* bodyBox(eng::Node* content, const eng::Size& size, const eng::Point& at) {
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", size);
    if (!box) box = eng::Node::create();
    box->setContentSize(size);
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(at);
    content->addChild(box);
    return box;
}

} // namespace ItemParts

} // namespace Korvane
