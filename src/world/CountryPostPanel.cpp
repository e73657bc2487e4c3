// The country posts panel and its tip.
#include "world/CountryPostPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvUILayer.h"
#include "world/CountryPostTip.h"
#include "world/WorldArt.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <cstdio>

namespace Korvane {

namespace {
// Shows the five posts of one country at a time and the standing of a touched holder. init builds
// the picture, labels, post buttons and tabs, then asks for the holders; the reply fills m_posts,
// picks the country and calls rander, which draws from m_posts, m_country and m_selectedTab. A
// click on a post sends a second request through showTip, and its reply fills the tip. m_tipUid
// links the two: it holds the uid wanted now, so closing the tip or touching another holder turns
// an answer still on its way into a stale one.
struct PostSpot {
    float width;
    float height;
    float x;
    float y;
};
// The invisible buttons over the five posts of the picture.
constexpr PostSpot kPostSpots[5] = {{40, 89, 236, 160},
                                    {35.6f, 54, 127, 139},
                                    {35.6f, 54, 349, 136},
                                    {58.6f, 98, 77, 116},
                                    {56, 77, 396, 124}};
// In tab order, not country order: the tabs stand for countries 1, 3 and 2, so this list and
// kCountries in tabCountry have to change together.
const char* const kTabStems[3] = {"yang", "yue", "beam"};
constexpr float kTabGap = 34;
} // namespace

CountryPostPanel::CountryPostPanel() {
    KvRCManager::cacheResource(this, "world_post.pvr.ccz", "world_post.plist", nullptr);
}

CountryPostPanel::~CountryPostPanel() {
    // Requests and the touch layer both hold this panel as a plain delegate pointer, so both are
    // detached before it goes.
    KvHttpPost1::instance()->destroy(this);
    if (m_touchLayer) m_touchLayer->setTouchDelegate(nullptr);
    KvRCManager::releaseResources(this, false);
}

int CountryPostPanel::tabCountry(int tab) {
    static constexpr int kCountries[3] = {1, 3, 2};
    return tab >= 0 && tab < 3 ? kCountries[tab] : -1;
}

// Inverse of tabCountry, found by trying each tab: country 3 gives tab 1. An unknown country gives
// -1, which selectTab ignores.
int CountryPostPanel::countryTab(int country) {
    for (int tab = 0; tab < 3; ++tab)
        if (tabCountry(tab) == country) return tab;
    return -1;
}

bool CountryPostPanel::init() {
    if (!KvPanelV2::init(WorldArt::text("world_121"), eng::Size(470, 286))) return false;
    setTag(kTag);
    eng::Node* content = getContent();
    const float cx = content->getContentSize().width / 2;
    KvRCManager::cacheResource(this, "wars_titles.png", nullptr, nullptr);
    eng::Sprite* picture = WorldArt::sprite("wars_titles.png");
    picture->setPosition(cx, 140);
    content->addChild(picture);
    eng::LabelTTF* hint = WorldArt::label(WorldArt::text("world_post"), 8, eng::Color3B(0, 255, 0));
    hint->setAnchorPoint(eng::Point(0.5f, 0));
    hint->setPosition(cx, 4);
    content->addChild(hint, 1);
    const eng::Point namesAt[5] = {
        {cx, 224}, {cx - 93, 177}, {cx + 93, 177}, {cx - 178.8f, 185.3f}, {cx + 178.8f, 185.3f}};
    for (int i = 0; i < 5; ++i) {
        eng::LabelTTF* name = WorldArt::label(WorldArt::text("world_86"), 10, eng::Color3B::WHITE);
        name->setPosition(namesAt[i]);
        content->addChild(name, 2);
        m_names[static_cast<std::size_t>(i)] = name;
    }
    // Lies at order 0, below the names at 2 and the buttons at 3, and spans the whole content so
    // that a release between the posts reaches onTouchUp.
    m_touchLayer = KvUILayer::create();
    m_touchLayer->setContentSize(content->getContentSize());
    m_touchLayer->setIsTouchEnable(true);
    m_touchLayer->setTouchDelegate(this);
    content->addChild(m_touchLayer, 0);
    for (int i = 0; i < 5; ++i) {
        const PostSpot& spot = kPostSpots[i];
        eng::Node* area = eng::Node::create();
        area->setContentSize(eng::Size(spot.width, spot.height));
        KvButton* button = KvButton::buttonWithNode(area, nullptr);
        if (!button) return false;
        // The spots give centres, hence the middle anchor: the first one, 40 by 89 at (236, 160),
        // covers x 216 to 256 and y 115.5 to 204.5.
        button->ignoreAnchorPointForPosition(false);
        button->setAnchorPoint(eng::Point(0.5f, 0.5f));
        button->setPosition(spot.x, spot.y);
        button->setTag(i + 1);
        button->m_delegate = this;
        content->addChild(button, 3);
        m_postButtons[static_cast<std::size_t>(i)] = button;
    }
    for (int i = 0; i < 3; ++i) {
        const std::string stem = std::string("wars_") + kTabStems[i];
        KvButton* tab = KvButton::buttonWithImages((stem + "_small.png").c_str(), (stem + "_big.png").c_str(),
                                                   (stem + "_diable.png").c_str(), "com_click.wav");
        if (!tab) return false;
        // With a gap of 34 the tabs stand at x 30, 64 and 98.
        tab->setPosition(30 + kTabGap * static_cast<float>(i), 38);
        tab->m_delegate = this;
        content->addChild(tab, 3);
        m_tabs[static_cast<std::size_t>(i)] = tab;
    }
    // Tab 0 is marked by hand because selectTab(0) returns at once while m_selectedTab is already
    // 0.
    m_selectedTab = 0;
    m_tabs[0]->m_heldState = KvButtonStatePressed;
    m_tabs[0]->showDisplayFrameByState(KvButtonStatePressed);
    m_tipUid = 0;
    // Sent last, since the reply writes to the labels and tabs made above.
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCountryPost, "", nullptr, "");
    return true;
}

// The pointer leads into m_posts, so it must not be kept past the next holders' reply, which
// replaces that map.
const CountryPostInfo* CountryPostPanel::getPostInfo(int post) const {
    if (!m_posts) return nullptr;
    auto found = m_posts->find(m_country);
    if (found == m_posts->end()) return nullptr;
    for (const CountryPostInfo& info : found->second)
        if (info.post == post) return &info;
    return nullptr;
}

// 0 stands for a vacant post or for no holders at all; showTip takes it as the order to close the
// tip.
int CountryPostPanel::getUid(int post) const {
    const CountryPostInfo* info = getPostInfo(post);
    return info ? info->uid : 0;
}

void CountryPostPanel::rander() {
    // All five go back to the default text first, or a post vacant in this country would keep the
    // name from the one shown before.
    for (eng::LabelTTF* name : m_names)
        name->setString(WorldArt::text("world_86"));
    if (m_posts) {
        auto found = m_posts->find(m_country);
        if (found != m_posts->end())
            for (const CountryPostInfo& info : found->second)
                if (info.post >= 1 && info.post <= 5)
                    m_names[static_cast<std::size_t>(info.post - 1)]->setString(info.name);
    }
    for (int tab = 0; tab < 3; ++tab) {
        KvButton* button = m_tabs[static_cast<std::size_t>(tab)];
        // Enabled first and disabled again below if the country has no holders, so a tab shut by
        // an earlier reply can come back.
        button->setIsEnable(true);
        bool held = false;
        if (m_posts) {
            auto found = m_posts->find(tabCountry(tab));
            held = found != m_posts->end() && !found->second.empty();
        }
        if (!held) {
            button->setIsEnable(false);
            button->showDisplayFrameByState(KvButtonStateDisabled);
        } else if (tab != m_selectedTab) {
            // The selected tab is left out, so its pressed picture from init or selectTab is not
            // overwritten.
            button->showDisplayFrameByState(KvButtonStateNormal);
        }
    }
}

void CountryPostPanel::selectTab(int tab) {
    if (tab == m_selectedTab || tab < 0 || tab > 2) return;
    KvButton* old = m_tabs[static_cast<std::size_t>(m_selectedTab)];
    old->m_heldState = KvButtonStateNone;
    // A tab that rander has disabled keeps its disabled picture. If only country 2 has holders,
    // the move from tab 0 to tab 2 leaves tab 0 looking disabled.
    if (old->isEnable()) old->showDisplayFrameByState(KvButtonStateNormal);
    m_selectedTab = tab;
    KvButton* chosen = m_tabs[static_cast<std::size_t>(tab)];
    chosen->m_heldState = KvButtonStatePressed;
    chosen->showDisplayFrameByState(KvButtonStatePressed);
}

void CountryPostPanel::closeTip() {
    if (m_tip) {
        m_tip->removeFromParentAndCleanup(true);
        m_tip = nullptr;
    }
    // Cleared even when no tip shows yet, so that the answer to a pending request is dropped.
    m_tipUid = 0;
}

void CountryPostPanel::showTip(int uid) {
    if (uid <= 0) return closeTip();
    // The uid asked for last is not asked for again until closeTip clears it or another uid takes
    // its place.
    if (uid == m_tipUid) return;
    m_tipUid = uid;
    // Large enough: "&uid=", at most ten digits and the end mark take 16 bytes.
    char query[32];
    std::snprintf(query, sizeof query, "&uid=%d", uid);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetPostUserInfo, query, nullptr, "");
}

void CountryPostPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    for (int i = 0; i < 5; ++i)
        if (button == m_postButtons[static_cast<std::size_t>(i)]) {
            // Remembered now because the tip is placed only when the reply arrives.
            m_tipPos = button->getPosition();
            showTip(getUid(i + 1));
            return;
        }
    for (int tab = 0; tab < 3; ++tab)
        if (button == m_tabs[static_cast<std::size_t>(tab)]) {
            if (tab == m_selectedTab) return;
            // selectTab changes just the tabs, so m_country has to follow before rander reads it.
            // The tip is closed because its holder belongs to the country being left.
            selectTab(tab);
            m_country = tabCountry(tab);
            closeTip();
            rander();
            return;
        }
    KvPanelV2::onButtonClick(button);
}

void CountryPostPanel::onTouchUp(eng::Node*, KvTouchEvent*) {
    closeTip();
}

void CountryPostPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const bool posts = info->cmdId == commandId(KvCommand::CountryGetCountryPost);
    if (!posts && info->cmdId != commandId(KvCommand::CountryGetPostUserInfo)) return;
    const char* key = posts ? RspCountryPost::kMember : RspPostUserInfo::kMember;
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), key);
    if (!member) return WorldArt::badData("CountryPostPanel", info->cmdId, key);
    if (posts) {
        m_posts = RspCountryPost::decode(member);
        if (!m_posts) eng::logWarning("CountryPostPanel", "reply of 142 without \"info\": no holders shown");
        const int own = UserData::instance()->getCountry();
        // The player's own country comes first, then the lowest number with holders: with own
        // country 2 and holders in 1 and 3, country 1 is shown. With no holders it stays -1.
        m_country = -1;
        if (m_posts && m_posts->count(own) != 0) {
            m_country = own;
        } else if (m_posts) {
            for (int country : {1, 2, 3})
                if (m_posts->count(country) != 0) {
                    m_country = country;
                    break;
                }
        }
        rander();
        // Comes after rander, because selectTab looks at the enabled state that rander has just
        // set on the old tab.
        if (m_country > 0) selectTab(countryTab(m_country));
        return;
    }
    // An id absent from the reply stays 0, the same value m_tipUid has when no tip is wanted; the
    // extra test for 0 keeps those two from matching.
    RspPostUserInfo holder;
    holder.decode(member);
    // The answer to an earlier touch, or for a holder whose tip was closed meanwhile.
    if (holder.id != m_tipUid || m_tipUid == 0) return;
    // A tip still open is moved and refilled for the new holder instead of being built again.
    if (!m_tip) {
        m_tip = CountryPostTip::create();
        if (!m_tip) return;
        getContent()->addChild(m_tip, 10);
    }
    m_tip->setPosition(m_tipPos);
    m_tip->setRes(holder);
}

} // namespace Korvane
