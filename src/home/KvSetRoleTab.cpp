// The settings window's role tab.
#include "home/KvSetRoleTab.h"

#include "frame/KvColors.h"
#include "frame/KvTextManage.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <string>

#include "engine/FinishCreate.h"

namespace Korvane {

namespace {

// The player state keeps "-" until a number is bound.
bool hasMobile(const std::string& mobile) {
    // An empty string counts as unbound as well: "" and "-" give false, "138" gives true.
    return !mobile.empty() && mobile != "-";
}
} // namespace

KvSetRoleTab* KvSetRoleTab::create(const eng::Size& size, KvButtonDelegate* delegate) {
    auto* tab = new KvSetRoleTab();
    return eng::finishCreate(tab, tab->init(size, delegate));
}

KvSetRoleTab::~KvSetRoleTab() {
    eng::clearRef(m_mobileLabel);
    eng::clearRef(m_codeButton);
    eng::clearRef(m_bandButton);
}

// Adds two boxes of the same size with y0 and y1 as their bottom edges. The width comes from the
// content size, so init must set that first; a tab 300 wide gets rows 282 wide with 9 left free at
// each side.
void KvSetRoleTab::addRows(float y0, float y1) {
    float w = getContentSize().width;
    for (float y : {y0, y1}) {
        eng::Node* row = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(w - 18, 38));
        row->setAnchorPoint(eng::Point(0, 0));
        row->setPosition(eng::Point(9, y));
        addChild(row);
    }
}

bool KvSetRoleTab::init(const eng::Size& size, KvButtonDelegate* delegate) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    float w = size.width;
    UserData* user = UserData::instance();

    // A missing title picture only leaves the title out, while a missing label or button further
    // down makes init return false.
    if (KvSprite* title = KvSprite::spriteWithFrameName("set_title_0.png")) {
        title->setPosition(eng::Point(w / 2, 230));
        addChild(title);
    }
    // The boxes span 176 to 214 and 132 to 170, so the texts at 192 and 150 sit near their
    // middles. Boxes go in at the default depth, labels at 1 and buttons at 2, which keeps the
    // boxes behind.
    addRows(176, 132);
    m_nameLabel = KvColorLabel::create(commonText("setpanel_role_0"), kColorPale, "Arial", 12);
    m_zoneLabel = KvColorLabel::create(commonText("setpanel_role_1"), kColorGold, "Arial", 12);
    if (!m_nameLabel || !m_zoneLabel) return false;
    m_nameLabel->appendString(user->getName().c_str(), kColorPale, 12);
    m_nameLabel->setPosition(eng::Point(w / 2, 192));
    addChild(m_nameLabel, 1);
    m_zoneLabel->appendString(user->getZoneName().c_str(), kColorPale, 12);
    m_zoneLabel->setAnchorPoint(eng::Point(0, 0.5f));
    m_zoneLabel->setPosition(eng::Point(30, 150));
    addChild(m_zoneLabel, 1);
    // The zone comes from the store channel's login: its switch stays hidden.
    m_zoneButton = KvButton::getCommonButtonV2(commonText("setpanel_role_4"), 65538, "com_click.wav");
    if (!m_zoneButton) return false;
    // Anchored at its right middle, so a wider caption grows to the left and the edge stays 18
    // from the tab's side.
    m_zoneButton->setAnchorPoint(eng::Point(1, 0.5f));
    m_zoneButton->setPosition(eng::Point(w - 18, 150));
    m_zoneButton->m_delegate = delegate;
    m_zoneButton->setVisible(false);
    addChild(m_zoneButton, 2);

    if (KvSprite* title = KvSprite::spriteWithFrameName("set_title_3.png")) {
        title->setPosition(eng::Point(w / 2, 105));
        addChild(title);
    }
    addRows(50, 6);
    m_uidLabel = KvColorLabel::create(commonText("setpanel_role_2"), kColorGold, "Arial", 12);
    if (!m_uidLabel) return false;
    m_uidLabel->appendString(std::to_string(user->getUid()).c_str(), kColorPale, 12);
    m_uidLabel->setAnchorPoint(eng::Point(0, 0.5f));
    m_uidLabel->setPosition(eng::Point(30, 67));
    addChild(m_uidLabel, 1);
    m_logoutButton = KvButton::getCommonButtonV2(commonText("setpanel_role_6"), 2, "com_click.wav");
    m_centerButton = KvButton::getCommonButtonV2(commonText("setpanel_role_11"), 2, "com_click.wav");
    if (!m_logoutButton || !m_centerButton) return false;
    m_logoutButton->setAnchorPoint(eng::Point(1, 0.5f));
    m_logoutButton->setPosition(eng::Point(w - 18, 67));
    m_logoutButton->m_delegate = delegate;
    addChild(m_logoutButton, 2);
    m_centerButton->setAnchorPoint(eng::Point(1, 0.5f));
    // Taken from the logout button's x, so that button must be placed first: with w at 300 it
    // stands at 282 and this one at 272.
    m_centerButton->setPosition(eng::Point(m_logoutButton->getPositionX() - 10, 67));
    m_centerButton->m_delegate = delegate;
    m_centerButton->setVisible(false);
    addChild(m_centerButton, 2);

    // Built for the bind-mobile and change-password flows, which the tab does not show.
    const std::string& mobile = user->getMobile();
    // Decided once, for both the button's caption and the label's text; a number bound later
    // reaches them through bandSuc.
    bool bound = hasMobile(mobile);
    m_mobileLabel = KvColorLabel::create(commonText("setpanel_role_3"), kColorGold, "Arial", 12);
    m_codeButton = KvButton::getCommonButtonV2(commonText("setpanel_role_5"), 65541, "com_click.wav");
    m_bandButton = KvButton::getCommonButtonV2(commonText(bound ? "setpanel_role_7_1" : "setpanel_role_7_0"),
                                               65538, "com_click.wav");
    if (!m_mobileLabel || !m_codeButton || !m_bandButton) return false;
    m_mobileLabel->appendString(bound ? mobile.c_str() : commonText("setpanel_role_8"), kColorPale, 12);
    m_codeButton->m_delegate = delegate;
    m_bandButton->m_delegate = delegate;
    // No parent holds these three, so the references taken here keep them alive for bandSuc and
    // the getters after init returns.
    m_mobileLabel->retain();
    m_codeButton->retain();
    m_bandButton->retain();
    return true;
}

// Piece 1 of the label is the text init appended after the caption, so the caption stays and only
// the number changes. The number is read at the moment of the call: the player state must hold the
// new one before this runs.
void KvSetRoleTab::bandSuc() {
    if (m_mobileLabel) m_mobileLabel->setString(1, UserData::instance()->getMobile().c_str());
    if (m_bandButton) m_bandButton->setTitle(commonText("setpanel_role_7_1"));
}

} // namespace Korvane
