// The raised text tile.
#include "ui/Kv3DText.h"

#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

const eng::Color3B Kv3DText::kDark(50, 36, 23);

Kv3DText* Kv3DText::create(const eng::Size& size, float fontSize) {
    auto* tile = new Kv3DText();
    return eng::finishCreate(tile, tile->init(size, fontSize));
}

Kv3DText* Kv3DText::create(const eng::Size& size, const char* frameName) {
    auto* tile = new Kv3DText();
    return eng::finishCreate(tile, tile->init(size, frameName));
}

// The light copy sits half a point right and below the centre, the dark one half a point left and
// above. For a 40 x 20 tile that is (20.5, 9.5) and (19.5, 10.5) around the front label at (20,
// 10).
bool Kv3DText::init(const eng::Size& size, float fontSize) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    m_light = eng::LabelTTF::create("", "Arial", fontSize);
    m_dark = eng::LabelTTF::create("", "Arial", fontSize);
    m_front = eng::LabelTTF::create("", "Arial", fontSize);
    if (!m_light || !m_dark || !m_front) return false;
    m_light->setColor(eng::Color3B::WHITE);
    m_light->setPosition(eng::Point(size.width * 0.5f + 0.5f, size.height * 0.5f - 0.5f));
    m_dark->setColor(kDark);
    m_dark->setPosition(eng::Point(size.width * 0.5f - 0.5f, size.height * 0.5f + 0.5f));
    m_front->setColor(m_color);
    m_front->setPosition(eng::Point(size.width * 0.5f, size.height * 0.5f));
    // The front label is added last so that it draws over the two offset copies.
    addChild(m_light);
    addChild(m_dark);
    addChild(m_front);
    return true;
}

bool Kv3DText::init(const eng::Size& size, const char* frameName) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    m_picture = frameName ? KvSprite::spriteWithFrameName(frameName) : nullptr;
    if (!m_picture) return false;
    m_picture->setPosition(eng::Point(size.width * 0.5f, size.height * 0.5f));
    addChild(m_picture);
    return true;
}

// A null text counts as empty. The picture form has no labels, but still keeps the text for
// getText().
void Kv3DText::setText(const char* text) {
    m_text = text ? text : "";
    for (eng::LabelTTF* label : {m_light, m_dark, m_front})
        if (label) label->setString(m_text);
}

// The scale is set, not multiplied, so repeated calls do not add up. It goes to the children,
// which leaves the tile's own scale and content size alone.
void Kv3DText::setSel(bool selected) {
    float scale = selected ? kSelectedScale : 1.0f;
    for (eng::Node* node : {static_cast<eng::Node*>(m_light), static_cast<eng::Node*>(m_dark),
                            static_cast<eng::Node*>(m_front), static_cast<eng::Node*>(m_picture)})
        if (node) node->setScale(scale);
}

void Kv3DText::setLock(bool locked) {
    if (m_picture) {
        m_picture->setColor(locked ? eng::Color3B(100, 100, 100) : eng::Color3B::WHITE);
        return;
    }
    if (!m_front) return;
    // Locking swaps the roles: the front label turns dark and both copies behind it white.
    // Unlocking goes back to kDark and to the colour last stored by setColor().
    m_light->setColor(eng::Color3B::WHITE);
    m_dark->setColor(locked ? eng::Color3B::WHITE : kDark);
    m_front->setColor(locked ? kDark : m_color);
}

void Kv3DText::setColor(const eng::Color3B& color) {
    m_color = color;
    if (m_front) m_front->setColor(color);
}

} // namespace Korvane
