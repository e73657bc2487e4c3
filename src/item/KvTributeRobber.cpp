// The small robbery report window.
#include "item/KvTributeRobber.h"

#include "engine/FinishCreate.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

// Builds a small window around a clipped, scrolling list of wrapped report lines that it fills
// with made-up reports. init creates the reports, turns each into a label, sizes the scroll layer
// to their total height and stacks them from the top down. After that only scrolling and the close
// button matter: the scroll layer reports its offset to onScrollY, which shows or hides the down
// arrow.
const eng::Color3B kPale(243, 234, 160);
const eng::Size kListSize(158, 110);
constexpr float kLineGap = 4;

} // namespace

bool KvTributeRobber::init() {
    const eng::Size size(170, 140);
    if (!KvPanelV2::init(size, "com_box.png", true)) return false;
    eng::Node* content = getContent();
    if (KvSprite* head = KvSprite::spriteWithFrameName("tribute_msg_title.png")) {
        head->setAnchorPoint(eng::Point(0.5f, 0));
        head->setPosition(size.width / 2, size.height - 8);
        content->addChild(head);
    }
    m_close = KvButton::buttonWithImages("tip_close.png", "tip_close.png", "tip_close.png", nullptr);
    if (m_close) {
        m_close->m_delegate = this;
        m_close->setAnchorPoint(eng::Point(1, 1));
        m_close->setPosition(size.width, size.height);
        content->addChild(m_close, 1);
    }
    // The values follow from the index: i = 0 gives Robber1 against Owner1 with 100 coins and
    // prestige 1, i = 5 gives Robber6 with 600 coins. The ship type runs from 1 to 5 and starts
    // again at 1, but the lines do not print it.
    for (int i = 0; i < kSampleReports; ++i) {
        TributeReport report;
        report.kind = 2;
        report.uid = 1000 + i;
        report.name = "Robber" + std::to_string(i + 1);
        report.dfdName = "Owner" + std::to_string(i + 1);
        report.coin = 100 * (i + 1);
        report.prestige = i + 1;
        report.shipTypeId = i % 5 + 1;
        m_reports.push_back(report);
    }
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(kListSize);
    m_clip->setPosition((size.width - kListSize.width) / 2, 12);
    content->addChild(m_clip);
    auto* scroll = new KvScrollLayer();
    if (!eng::finishCreate(scroll, scroll->initWithFrameSize(kListSize))) return false;
    m_scroll = scroll;
    m_scroll->m_delegate = this;
    m_clip->addChild(m_scroll);
    // Two passes are needed: y grows upwards, so the first line can only be placed once the total
    // height is known. Lines of 20 and 30 add up to 58 with their gaps, which is raised to the
    // frame's 110; their tops then lie at 110 and 86.
    float height = 0;
    for (const TributeReport& report : m_reports) {
        KvColorLabel* line = KvColorLabel::label();
        if (!line) continue;
        const std::string text = report.name + commonText("tribute_rbsucces") + report.dfdName +
                                 commonText("tribute_rbget") +
                                 KvString::format("%d%s,%d%s", report.coin, commonText("Coin"),
                                                  report.prestige, commonText("Prestige"))
                                     ->m_text;
        line->appendStringAutoWrap(text.c_str(), 14, 2, kPale, 9);
        line->setAnchorPoint(eng::Point(0, 1));
        m_lines.push_back(line);
        height += line->getContentSize().height + kLineGap;
    }
    if (height < kListSize.height) height = kListSize.height;
    m_scroll->setContentSize(eng::Size(kListSize.width, height));
    float top = height;
    for (KvColorLabel* line : m_lines) {
        line->setPosition(0, top);
        m_scroll->addChild(line);
        top -= line->getContentSize().height + kLineGap;
    }
    m_arrow = KvSprite::spriteWithFrameName("ui_arrow_one.png");
    // An empty sprite stands in for a missing picture, so the calls below have an object to work
    // on.
    if (!m_arrow) m_arrow = KvSprite::createSpriteInit();
    m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_arrow->setPosition(size.width / 2, 2);
    content->addChild(m_arrow, 1);
    m_scroll->scrollToTop();
    // Sets the arrow's first state by hand. A scroll callback that came before the arrow existed
    // would have returned early in onScrollY.
    onScrollY(m_scroll->getPositionY());
    return true;
}

void KvTributeRobber::onButtonClick(KvButton* button) {
    if (button && button == m_close) return onClose();
    KvPanelV2::onButtonClick(button);
}

// A list 200 high in the frame of 110 starts at 110 - 200 = -90, so the arrow shows; it goes once
// the offset is within half a unit of 0. A list that just fills the frame starts at 0 and shows
// none.
void KvTributeRobber::onScrollY(float offset) {
    if (!m_arrow || !m_scroll) return;
    // The list's top is at the frame's top at the lowest offset and its bottom at the frame's bottom
    // at 0: more lies below until then.
    m_arrow->setVisible(offset < -0.5f);
}

} // namespace Korvane
