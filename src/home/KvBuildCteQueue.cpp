// The build queue box. Lines are laid from the box's current height and those beyond the entries are
// hidden, so a queue that grows or shrinks keeps every line inside the box.
#include "home/KvBuildCteQueue.h"

#include "frame/KvDataHelper.h"
#include "frame/KvTextManage.h"
#include "home/KvBuildCteQueueDelegate.h"
#include "home/KvHomeSeams.h"
#include "model/KvBuildId.h"
#include "model/KvBuildRes.h"
#include "model/KvCreateQueue.h"
#include "model/KvHomeInfo.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvStrokeLabel.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/MoveTo.h"

#include <algorithm>
#include <cstdio>

namespace Korvane {

namespace {

const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kIdleText(240, 167, 40);
constexpr int kTextSize = 10;

const char* homeText(const char* key) {
    return KvTextManage::instance()->getLinked("txt_home", key);
}

eng::Node* picture(const char* name) {
    if (KvSprite* s = KvSprite::spriteWithFrameName(name)) return s;
    return eng::Node::create();
}

} // namespace

// ---- one line ----

KvBuildCteQueue::ScrollItem* KvBuildCteQueue::ScrollItem::create(KvButtonDelegate* delegate) {
    auto* item = new ScrollItem();
    item->m_delegate = delegate;
    return eng::finishCreate(item, item->init());
}

bool KvBuildCteQueue::ScrollItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(120, 20));
    m_label = KvColorLabel::label();
    if (!m_label) return false;
    m_label->setAnchorPoint(eng::Point(0, 0.5f));
    m_label->setPosition(eng::Point(0, 10));
    addChild(m_label);
    m_button = KvButton::buttonWithImages("mycity_list_vipbtn_up.png", "mycity_list_vipbtn_down.png",
                                          "mycity_list_vipbtn_up.png", "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(1, 0.5f));
    m_button->setPosition(eng::Point(120, 10));
    m_button->setContentSize(eng::Size(118, 20));
    m_button->m_delegate = m_delegate;
    m_button->setVisible(false);
    addChild(m_button, 1);
    return true;
}

void KvBuildCteQueue::ScrollItem::loadData(KvCreateQueue* entry) {
    m_entry = entry;
    m_label->clear();
    if (entry && entry->b_l_id > 0 && entry->build) {
        const KvBuildId* b = entry->build;
        char text[96];
        std::snprintf(text, sizeof text, "[%s]", b->res ? b->res->name.c_str() : "");
        m_label->appendString(text, kGreen, kTextSize);
        if (b->level > 0) {
            std::snprintf(text, sizeof text, "%d->%d  ", b->level, b->level + 1);
            m_label->appendString(text, eng::Color3B::WHITE, kTextSize);
        } else {
            m_label->appendString(homeText("home_7"), eng::Color3B::WHITE, kTextSize);
        }
        m_label->appendString("", eng::Color3B::WHITE, kTextSize);
        updateTime();
        m_button->setVisible(true);
        return;
    }
    m_label->appendString(homeText("home_8"), kIdleText, kTextSize);
    m_button->setVisible(false);
}

void KvBuildCteQueue::ScrollItem::updateTime() {
    if (!m_entry || !m_entry->build) return;
    const int now = static_cast<int>(eng::Clock::unixTime());
    const int left = std::max(m_entry->build->localEnd - now, 0);
    m_label->setString(2, KvDataHelper::secToString(left));
}

// ---- the box ----

KvBuildCteQueue* KvBuildCteQueue::instance() {
    auto* queue = new KvBuildCteQueue();
    if (!eng::finishCreate(queue, queue->init())) return nullptr;
    queue->setVisible(false);
    queue->setAnchorPoint(eng::Point(0, 0.5f));
    queue->setPosition(eng::Point(0, eng::Director::instance()->getWinSize().height / 2));
    return queue;
}

bool KvBuildCteQueue::init() {
    if (!KvUILayer::init()) return false;
    m_box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(kWidth, 200));
    m_box->setAnchorPoint(eng::Point(0.5f, 0));
    addChild(m_box);
    m_head = KvStretchableImage::boxOfFrame("com_dialog_head.png", eng::Size(kWidth, 20));
    m_head->setAnchorPoint(eng::Point(0.5f, 1));
    addChild(m_head, 1);
    m_inner = KvStretchableImage::boxOfFrame("com_desc_box.png", eng::Size(124, 178));
    m_inner->setAnchorPoint(eng::Point(0.5f, 0));
    addChild(m_inner, 1);
    m_title = picture("mycity_list_title.png");
    m_title->setAnchorPoint(eng::Point(0, 0));
    addChild(m_title, 2);
    m_closeTab = KvButton::buttonWithImages("mycity_list_close_up.png", "mycity_list_close_down.png",
                                            "mycity_list_close_up.png", "com_click.wav");
    m_openTab = KvButton::buttonWithImages("mycity_list_open_up.png", "mycity_list_open_down.png",
                                           "mycity_list_open_up.png", "com_click.wav");
    if (!m_closeTab || !m_openTab) return false;
    m_closeTab->setAnchorPoint(eng::Point(0, 0.5f));
    m_openTab->setAnchorPoint(eng::Point(0, 0.5f));
    m_closeTab->m_delegate = this;
    m_openTab->m_delegate = this;
    m_openTab->setVisible(false);
    addChild(m_openTab, 3);
    addChild(m_closeTab, 4);
    m_plate = picture("mycity_list_numbg.png");
    m_plate->setAnchorPoint(eng::Point(0.5f, 0));
    addChild(m_plate, 5);
    m_free = KvStrokeLabel::create("0", "Arial", 11, eng::Color3B(255, 255, 0), eng::Color3B::BLACK, 1);
    m_free->setColor(kGreen);
    m_plate->addChild(m_free);
    m_usage = eng::LabelTTF::create("1/1", "Arial", 11);
    addChild(m_usage, 2);
    m_caption = eng::LabelTTF::create(homeText("home_6"), "Arial", 11);
    m_caption->setColor(eng::Color3B(255, 255, 0));
    m_caption->setAnchorPoint(eng::Point(0.5f, 0));
    addChild(m_caption, 2);
    m_vipButton = KvButton::buttonWithImages("mycity_list_vipbtn_up.png", "mycity_list_vipbtn_down.png",
                                             "mycity_list_vipbtn_up.png", "com_click.wav");
    if (!m_vipButton) return false;
    m_vipButton->setAnchorPoint(eng::Point(1, 0));
    m_vipButton->setContentSize(eng::Size(108, 20));
    m_vipButton->m_delegate = this;
    addChild(m_vipButton, 2);
    setSize(eng::Size(kWidth, 200));
    return true;
}

void KvBuildCteQueue::setSize(const eng::Size& size) {
    setContentSize(size);
    m_box->setContentSize(size);
    m_box->setPosition(eng::Point(size.width / 2, 0));
    m_head->setPosition(eng::Point(size.width / 2, size.height - 1));
    m_inner->setContentSize(eng::Size(124, std::max(size.height - 22, 0.0f)));
    m_inner->setPosition(eng::Point(size.width / 2, 3));
    m_title->setPosition(eng::Point(0, size.height - 18));
    m_closeTab->setPosition(eng::Point(size.width, size.height / 2));
    m_openTab->setPosition(eng::Point(size.width, size.height / 2));
    const eng::Size tab = m_openTab->getContentSize();
    m_plate->setPosition(eng::Point(size.width + tab.width / 2, size.height / 2 + tab.height / 2 - 9));
    m_free->setPosition(
        eng::Point(m_plate->getContentSize().width / 2, m_plate->getContentSize().height / 2));
    m_usage->setPosition(eng::Point(75, size.height - 11));
    m_caption->setPosition(eng::Point(size.width / 2 - 5, 13));
    m_vipButton->setPosition(
        eng::Point(size.width / 2 - 5 + m_caption->getContentSize().width / 2 + 16 + 108, 13));
}

void KvBuildCteQueue::showQueue() {
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    const auto& entries = home->getQueueList();
    const int n = static_cast<int>(entries.size());
    // Lines beyond the window's height cannot be seen: a server's long list is counted, not drawn.
    const int lines = std::min(n, kMaxLines);
    const float height = std::max(lines * kLineHeight + 55, 75.0f);
    if (height != getContentSize().height) setSize(eng::Size(kWidth, height));
    while (static_cast<int>(m_items.size()) < lines) {
        ScrollItem* item = ScrollItem::create(this);
        if (!item) break;
        item->setAnchorPoint(eng::Point(0, 1));
        addChild(item, 6);
        m_items.push_back(item);
    }
    int working = 0;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        ScrollItem* item = m_items[i];
        item->setPosition(eng::Point(6, height - 25 - kLineHeight * i));
        if (i < n) {
            item->loadData(entries[i].get());
            item->setVisible(true);
        } else {
            item->loadData(nullptr);
            item->setVisible(false);
        }
    }
    for (const auto& entry : entries)
        if (entry->b_l_id > 0) ++working;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", working, n);
    m_usage->setString(text);
    std::snprintf(text, sizeof text, "%d", n - working);
    m_free->setString(text);
}

void KvBuildCteQueue::updateTime() {
    for (ScrollItem* item : m_items)
        if (item->isVisible()) item->updateTime();
}

void KvBuildCteQueue::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_closeTab) {
        m_openTab->setVisible(true);
        m_closeTab->setVisible(false);
        stopAllActions();
        runAction(eng::MoveTo::create(0.3f, eng::Point(-getContentSize().width, getPositionY())));
        return;
    }
    if (button == m_openTab) {
        m_openTab->setVisible(false);
        m_closeTab->setVisible(true);
        stopAllActions();
        runAction(eng::MoveTo::create(0.3f, eng::Point(0, getPositionY())));
        return;
    }
    if (button == m_vipButton) {
        KvHomeSeams::windows().call(KvHomeSeams::kVip, this, 0);
        return;
    }
    for (ScrollItem* item : m_items) {
        if (item->getButton() == button) {
            if (m_delegate && item->getEntry()) m_delegate->onOverQueue(item->getEntry());
            return;
        }
    }
}

} // namespace Korvane
