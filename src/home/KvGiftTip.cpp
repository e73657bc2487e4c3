// The online gift's tip.
#include "home/KvGiftTip.h"

#include "frame/KvTextManage.h"
#include "ui/KvStretchableImage.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace {

// Gives null when the sheet holding the frame is not loaded; init then leaves out that piece of
// decoration and still succeeds.
KvStretchableImage* frameBox(const char* name, const eng::Size& size) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName(name);
    KvStretchableImage* box = frame ? KvStretchableImage::stretchableImage(frame, false) : nullptr;
    if (box) box->setContentSize(size);
    return box;
}

} // namespace

KvGiftTip* KvGiftTip::create() {
    auto* tip = new KvGiftTip();
    return eng::finishCreate(tip, tip->init());
}

// The pieces are placed by hand in a 100 by 130 box. The head is hung from the top edge and covers
// y 110 to 130, and the inner box, 100 high and centred on y 54, covers y 4 to 104, so the two do
// not overlap.
bool KvGiftTip::init() {
    const eng::Size size(100, 130);
    if (!KvTip::init(size, "com_tip_body.png")) return false;
    setContentSize(size);
    if (KvStretchableImage* head = frameBox("com_dialog_head.png", eng::Size(100, 20))) {
        head->setAnchorPoint(eng::Point(0.5f, 1));
        head->setPosition(eng::Point(size.width / 2, size.height));
        addChild(head);
    }
    if (KvStretchableImage* box = frameBox("com_box.png", eng::Size(90, 100))) {
        box->setAnchorPoint(eng::Point(0.5f, 0.5f));
        box->setPosition(eng::Point(size.width / 2, 54));
        addChild(box);
    }
    eng::LabelTTF* title = eng::LabelTTF::create(commonText("more"), "Arial", 14);
    title->setColor(eng::Color3B::WHITE);
    title->setPosition(eng::Point(size.width / 2, size.height - 13));
    addChild(title, 1);
    eng::LabelTTF* footer = eng::LabelTTF::create(commonText("Time_none"), "Arial", 10);
    footer->setPosition(eng::Point(size.width / 2, 13));
    addChild(footer, 1);
    return true;
}

// Each comma becomes a line break, so "a,b" shows as two lines; a space after a comma stays and
// two commas in a row leave a blank line. The label is made anew on each call, and the old one has
// to go first or both texts would be drawn over each other.
void KvGiftTip::setTipSpr(const std::string& names) {
    std::string lines = names;
    for (char& c : lines)
        if (c == ',') c = '\n';
    if (m_contents) m_contents->removeFromParentAndCleanup(true);
    m_contents = eng::LabelTTF::create(lines, "Arial", 10);
    m_contents->setColor(eng::Color3B::WHITE);
    m_contents->setAnchorPoint(eng::Point(0, 1));
    m_contents->setDimensions(eng::Size(80, 100));
    m_contents->setPosition(eng::Point(10, getContentSize().height - 30));
    addChild(m_contents, 1);
}

} // namespace Korvane
