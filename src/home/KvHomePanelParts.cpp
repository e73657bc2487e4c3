// The building windows' small parts.
#include "home/KvHomePanelParts.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "model/ResourceModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>

namespace Korvane {

namespace HomePanel {

const eng::Color3B kTitleColor(240, 167, 40);
const eng::Color3B kTextColor(243, 234, 160);

const char* homeText(const char* key) {
    return KvTextManage::instance()->getLinked("txt_home", key);
}

// A null pattern gives an empty text, and a pattern without "%d" comes back unchanged. Only the
// first place is filled: "%d / %d" with 3 gives "3 / %d", so a second call can fill the next one.
std::string fillNumber(const char* pattern, long long value) {
    std::string text = pattern ? pattern : "";
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
    return text;
}

// The value is inserted as it is and not searched again, so a "%s" inside it stays in the text.
std::string fillText(const char* pattern, const std::string& value) {
    std::string text = pattern ? pattern : "";
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// A null caption counts as empty, but the separator must not be null.
std::string pair(const char* caption, const std::string& value, const char* separator) {
    return std::string(caption ? caption : "") + separator + value;
}

eng::LabelTTF* label(const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& anchor) {
    eng::LabelTTF* l = eng::LabelTTF::create(text.c_str(), "Arial", size);
    l->setColor(color);
    l->setAnchorPoint(anchor);
    return l;
}

// An empty name or "0" means no picture. A loaded sheet frame wins over a file of the same name;
// otherwise the file is cached under the owner before the sprite is made from it.
KvSprite* picture(void* owner, const std::string& name) {
    if (name.empty() || name == "0") return nullptr;
    if (eng::SpriteFrameCache::instance()->spriteFrameByName(name))
        return KvSprite::spriteWithFrameName(name.c_str());
    KvRCManager::cacheResource(owner, name.c_str(), nullptr, nullptr);
    return KvSprite::spriteWithFile(name.c_str());
}

eng::Node* resourceEntry(void* owner, const ResourceModel& resource, int amount, const eng::Color3B& color) {
    eng::Node* entry = eng::Node::create();
    // Half of a 60-point picture, so the name starts at x = 32 even when the icon is missing, in
    // line with entries that have one.
    float right = 30;
    if (KvSprite* icon = picture(owner, resource.info.getPic60_60())) {
        entry->addChild(icon);
        right = icon->getContentSize().width / 2;
    }
    eng::LabelTTF* name = label(resource.info.name, 10, color, eng::Point(0, 0.5f));
    name->setPosition(right + 2, 0);
    // Tags 1 and 2 mark the name and the amount, so either label can be found again in the entry.
    entry->addChild(name, 1, 1);
    eng::LabelTTF* count = label("x" + std::to_string(amount), 10, color, eng::Point(0, 0.5f));
    // Placed from the name's width at this moment, so changing the name later doesn't move the
    // amount.
    count->setPosition(name->getPositionX() + name->getContentSize().width, 0);
    entry->addChild(count, 1, 2);
    return entry;
}

// Negative times show as 00:00:00. Hours aren't wrapped into days: 90061 seconds gives 25:01:01.
// Even the largest long long has 16 digits of hours, 22 characters in all, so the buffer of 32
// holds it.
std::string clockText(long long seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

KvButton* tab(const char* titleKey, int index, KvButtonDelegate* delegate, eng::Node* parent) {
    KvButton* button = KvButton::buttonWithImages("com_tab_normal.png", "com_tab_choose.png",
                                                  "com_tab_disable.png", "com_click.wav");
    if (!button) return nullptr;
    button->changeTitle(commonText(titleKey), true);
    button->setAnchorPoint(eng::Point(0, 0));
    // Tabs stand 70 points apart from x = 5, so index 2 is at x = 145.
    button->setPosition(5 + 70 * index, 250);
    button->m_delegate = delegate;
    if (parent) parent->addChild(button, 2);
    return button;
}

// The chosen picture is used for all three states, so a held tab looks the same when pressed or
// disabled. The other branch restores the set that tab() starts with.
void holdTab(KvButton* tab, bool chosen) {
    if (!tab) return;
    if (chosen)
        tab->changImages("com_tab_choose.png", "com_tab_choose.png", "com_tab_choose.png", false);
    else
        tab->changImages("com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png", false);
}

} // namespace HomePanel

} // namespace Korvane
