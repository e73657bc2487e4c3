// The dotted pager.
#include "quest/KvScrollDot1.h"

#include "quest/KvScrollDot1Delegate.h"
#include "quest/RewardParts.h"
#include "ui/KvClipLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include "engine/FinishCreate.h"

namespace Korvane {

using namespace RewardParts;

namespace {

// Lays out a horizontal pager and keeps its dots in step with the visible page. create and init
// build the frame, from bottom to top a dot bar and a clipped scroll layer; setList then fills
// both from the caller's pages and registers the pager as the scroll layer's delegate. From then
// on the scroll layer reports through onScrollPageChanged, which recolours two dots and passes the
// page on to the listener.
const char* const kGrayDot = "ui_point_gray.png";
const char* const kOrangeDot = "ui_point_orange.png";

} // namespace

KvScrollDot1* KvScrollDot1::create(const eng::Size& size, const char* frame) {
    auto* pager = new KvScrollDot1();
    return eng::finishCreate(pager, pager->init(size, frame));
}

bool KvScrollDot1::init(const eng::Size& size, const char* frame) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    // The pages get what the dot bar leaves: a size of 300 by 200 gives an area of 300 by 185,
    // raised by 15 so that it sits above the dots.
    const eng::Size pageArea(size.width, size.height - kDotBarHeight);
    if (frame) {
        eng::Node* background = box(frame, pageArea, eng::Point(0, 0));
        background->setPosition(0, kDotBarHeight);
        addChild(background);
    }
    m_clip = KvClipLayer::create();
    m_clip->setContentSize(pageArea);
    m_clip->setPosition(0, kDotBarHeight);
    addChild(m_clip, 1);
    m_scroll = KvXScrollLayer::create();
    if (!m_scroll) return false;
    m_scroll->setContentSize(pageArea);
    m_scroll->setPosition(0, 0);
    m_clip->addChild(m_scroll);
    m_dotBar = eng::Node::create();
    m_dotBar->setContentSize(eng::Size(size.width, kDotBarHeight));
    // With a bottom-centre anchor the bar stays centred when setList changes its width to fit the
    // dots.
    m_dotBar->ignoreAnchorPointForPosition(false);
    m_dotBar->setAnchorPoint(eng::Point(0.5f, 0));
    m_dotBar->setPosition(size.width / 2, 0);
    addChild(m_dotBar, 1);
    return true;
}

void KvScrollDot1::setList(const std::vector<eng::Node*>& pages) {
    const eng::Size size = getContentSize();
    const float pageHeight = size.height - kDotBarHeight;
    // m_dots holds plain pointers to children of the bar, so the nodes and the vector must be
    // emptied together.
    for (KvSprite* dot : m_dots)
        dot->removeFromParent();
    m_dots.clear();
    const int count = static_cast<int>(pages.size());
    float dotWidth = 0;
    for (int i = 0; i < count; ++i) {
        eng::Node* page = pages[static_cast<std::size_t>(i)];
        page->ignoreAnchorPointForPosition(false);
        page->setAnchorPoint(eng::Point(0.5f, 0.5f));
        // Pages are placed by their centres, one pager width apart: at width 300 they lie at x
        // 150, 450 and 750.
        page->setPosition(size.width / 2 + static_cast<float>(i) * size.width, pageHeight / 2);
        m_scroll->addChild(page);
        KvSprite* dot = frameSprite(kGrayDot);
        dotWidth = dot->getContentSize().width;
        // Dots are 5 apart. With dots 10 wide the centres are 5, 20 and 35, and the bar below
        // becomes 3 * 10 + 2 * 5 = 40 wide.
        dot->setPosition(dotWidth / 2 + (dotWidth + 5) * static_cast<float>(i), kDotBarHeight / 2);
        m_dotBar->addChild(dot);
        m_dots.push_back(dot);
    }
    m_dotBar->setContentSize(
        eng::Size(static_cast<float>(count) * dotWidth + 5 * static_cast<float>(count > 0 ? count - 1 : 0),
                  kDotBarHeight));
    m_scroll->setContentSize(eng::Size(static_cast<float>(count) * size.width, pageHeight));
    m_scroll->m_paging = true;
    m_scroll->m_scrollEnabled = true;
    m_scroll->m_pageWidth = static_cast<int>(size.width);
    m_scroll->m_pageCount = count;
    m_scroll->m_delegate = this;
    m_current = 0;
    if (!m_dots.empty()) m_dots[0]->changImages(kOrangeDot);
}

void KvScrollDot1::onScrollPageChanged(int page) {
    // m_current indexes m_dots below, so a page without a dot must stop here. A repeat of the
    // current page also stops, which keeps the listener from hearing of it twice.
    if (page == m_current || page < 0 || page >= static_cast<int>(m_dots.size())) return;
    m_dots[static_cast<std::size_t>(m_current)]->changImages(kGrayDot);
    m_dots[static_cast<std::size_t>(page)]->changImages(kOrangeDot);
    m_current = page;
    if (m_listener) m_listener->onPageChanged(page);
}

} // namespace Korvane
