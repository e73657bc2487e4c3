// The standard help panel.
#include "ui/KvHelpPanel.h"

#include "frame/KvColors.h"
#include "frame/KvRCHelper.h"
#include "frame/KvTextManage.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include "engine/FileUtils.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <string>

namespace Korvane {

// Shows a text in a clipped, scrolling box with a floating arrow at the bottom edge. initWithFile
// builds box, clip layer, arrow and scroll layer, then reads the text, sizes the scroll content
// from the label and jumps to the top. The panel is the scroll layer's delegate, so offsets come
// back to onScrollY, which switches the arrow. The destructor cuts that link, so a scroll layer
// that outlives the panel has no dead delegate to call.
KvHelpPanel::~KvHelpPanel() {
    if (m_scroll) m_scroll->m_delegate = nullptr;
}

bool KvHelpPanel::initWithFile(const char* file) {
    if (!KvPanelV2::init(commonText("help"), eng::Size(264, 252))) return false;
    const eng::Size size = m_content->getContentSize();
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 16, 220))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(size.width / 2, 10);
        m_content->addChild(box);
    }
    // Two points smaller than the box on each side, which is why the clip starts at (10, 12) while
    // the box starts at (8, 10).
    const eng::Size clipSize(size.width - 16 - 4, 220 - 4);
    m_clip = KvClipLayer::create();
    m_clip->setContentSize(clipSize);
    m_clip->setPosition(10, 12);
    m_content->addChild(m_clip, 1);

    m_more = KvSprite::spriteWithFrameName("ui_arrow_one.png");
    // An empty sprite stands in for a picture that is not there, as onScrollY uses m_more without
    // a check.
    if (!m_more) m_more = KvSprite::createSpriteInit();
    m_more->setAnchorPoint(eng::Point(0.5f, 0));
    m_more->setPosition(size.width / 2, 0);
    m_more->setVisible(false);
    m_content->addChild(m_more, 2);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_more, 3);

    auto* scroll = new KvScrollLayer();
    // m_scroll is set only after this succeeds, so after a failure the destructor finds null.
    if (!eng::finishCreate(scroll, scroll->initWithFrameSize(clipSize))) return false;
    m_scroll = scroll;
    m_scroll->m_delegate = this;
    m_clip->addChild(m_scroll);

    std::string text;
    const std::string path = eng::FileUtils::instance()->fullPathForFilename(file ? file : "");
    if (const char* read = KvRCHelper::readText(path.c_str()))
        text = read;
    else
        eng::logWarning("KvHelpPanel", "\"%s\" cannot be read: the help is empty", file ? file : "");
    m_label = eng::LabelTTF::create(text, "Arial", 10);
    m_label->setColor(kColorPale);
    m_label->setHorizontalAlignment(eng::TextHAlignment::Left);
    m_label->setDimensions(eng::Size(clipSize.width, 0));
    m_label->setAnchorPoint(eng::Point(0, 1));
    // Half a clip height of blank space stays below the text: the clip is 216 high, so a label of
    // 300 gives 408 and the text fills 108 to 408.
    const float height = m_label->getContentSize().height + clipSize.height / 2;
    m_scroll->setContentSize(eng::Size(clipSize.width, height));
    m_label->setPosition(0, height);
    m_scroll->addChild(m_label);
    // Comes last because the top depends on the content size set above.
    m_scroll->scrollToTop();
    return true;
}

void KvHelpPanel::onScrollY(float offset) {
    m_more->setVisible(offset != 0);
}

} // namespace Korvane
