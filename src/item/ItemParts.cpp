// The pieces the item windows share.
#include "item/ItemParts.h"

#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace ItemParts {

// The cache is asked before the sprite is made, so missing art yields a node without a picture and
// callers can position the result either way.
eng::Node* frameOrEmpty(const std::string& name) {
    if (!name.empty() && eng::SpriteFrameCache::instance()->spriteFrameByName(name))
        return eng::Sprite::createWithSpriteFrameName(name);
    return eng::Node::create();
}

eng::LabelTTF* label(eng::Node* parent, const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& at, const eng::Point& anchor, int z) {
    eng::LabelTTF* made = eng::LabelTTF::create(text, "Arial", size);
    // Callers must allow for null. Without a parent the label is only autoreleased, so the caller
    // has to add or retain it.
    if (!made) return nullptr;
    made->setColor(color);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    if (parent) parent->addChild(made, z);
    return made;
}

KvButton* tabButton(eng::Node* content, const char* title, int index, KvButtonDelegate* delegate,
                    const char* upFrame) {
    KvButton* tab = KvButton::buttonWithTitleImages(title, upFrame, "com_tab_choose.png",
                                                    "com_tab_disable.png", "com_click.wav");
    if (!tab) return nullptr;
    tab->m_delegate = delegate;
    tab->setAnchorPoint(eng::Point(0, 0));
    // The tabs stand 65.3 apart: index 0 is at x 12, index 2 at 12 + 130.6 = 142.6.
    tab->setPosition(12 + 65.3f * static_cast<float>(index), 254);
    content->addChild(tab, 2);
    return tab;
}

eng::Node* bodyBox(eng::Node* content, const eng::Size& size, const eng::Point& at) {
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", size);
    if (!box) box = eng::Node::create();
    // Set for both kinds of box: the plain node has no size of its own, and the anchor and the
    // children's layout depend on it.
    box->setContentSize(size);
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(at);
    content->addChild(box);
    return box;
}

} // namespace ItemParts

} // namespace Korvane
