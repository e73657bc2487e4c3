// The union home: its board of entries and what each opens.
#include "union/UnionPanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "home/UnionMailPanel.h"
#include "model/Errand.h"
#include "model/GlobalConfig.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvStretchableImage.h"
#include "union/ContributeGoldPanel.h"
#include "union/UnionEffectPanel.h"
#include "union/UnionInfoPanel.h"
#include "union/UnionLogPanel.h"
#include "union/UnionMemberPanel.h"
#include "union/UnionUi.h"

#include "engine/Director.h"

#include <cstdlib>

namespace Korvane {

namespace {

// Creates, initialises and shows a window inside the parent or in the running scene.
template <class Panel> Panel* open(eng::Node* parent) {
    // The window starts with the single reference taken by new. If init() fails, release() drops
    // it and the window is destroyed, so callers get null and must test it before touching the
    // result.
    auto* panel = new Panel();
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    // Gives up the reference taken by new, so the node tree has to hold the window from here on.
    // That is why it is shown before control returns to the caller.
    panel->autorelease();
    if (parent)
        panel->showInParent(parent, true);
    else
        panel->showInScene(true);
    return panel;
}

} // namespace

UnionPanel::UnionPanel() {
    // The cache is keyed by this window and filled in the constructor, so the frames are there
    // before init() builds the buttons. The destructor gives them back under the same key.
    KvRCManager::cacheResource(this, "union.png", "union.plist", nullptr);
}

UnionPanel::~UnionPanel() {
    // Closing by a parent's clean-up skips onClose; the record must not outlive the window.
    Errand::instance()->removeFirstOpenPanel(this);
    KvRCManager::releaseResources(this, false);
}

int UnionPanel::signetOfficer() {
    // A setting that does not start with a number reads as 0, and init() then shows the signet for
    // an offer of 0 or more.
    return std::atoi(GlobalConfig::getValueByName("union_up_vip_need_officer").c_str());
}

KvButton* UnionPanel::entry(const char* picture, const char* caption, int column, int row) {
    // Four columns spread over the window's width, 84 in from either side. A width of 480 gives a
    // step of (480 - 168) / 3 = 104, so columns 0 to 3 stand at 84, 188, 292 and 396.
    const float step = (eng::Director::instance()->getWinSize().width - 168) / 3;
    KvButton* button = KvButton::buttonWithImages(picture, picture, picture, "com_click.wav");
    const eng::Point at(84 + static_cast<float>(column) * step, row == 0 ? 200 : 80);
    button->setPosition(at);
    button->m_delegate = this;
    getContent()->addChild(button);
    // The caption hangs from the picture's lower edge, so pictures of different heights keep the
    // same gap. A picture 60 high in row 0 ends at 200 - 30 = 170 and its caption is centred at
    // 158.
    const float bottom = at.y - button->getContentSize().height / 2;
    UnionUi::label(getContent(), UnionUi::text(caption), 14, UnionUi::kValue, eng::Point(0.5f, 0.5f),
                   eng::Point(at.x, bottom - 12));
    return button;
}

bool UnionPanel::init() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_width = win.width - 12;
    if (!KvPanelV2::init(commonText("union"), eng::Size(m_width, 288))) return false;
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(m_width - 18, 252));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(m_width / 2, 10));
    getContent()->addChild(box);
    m_info = entry("union_home_baseinfo.png", "union_48", 0, 0);
    m_member = entry("union_home_member.png", "union_49", 1, 0);
    m_log = entry("union_home_dynamic.png", "union_50", 2, 0);
    // Without the signet the entries after it move up one place, so the board has no gap: effects
    // take column 3 of the upper row and mail starts the lower one. m_signet stays null on this
    // path.
    if (UserData::instance()->getOffer() < signetOfficer()) {
        m_effect = entry("union_home_effect.png", "union_34", 3, 0);
        m_mail = entry("union_home_mail.png", "union_52", 0, 1);
    } else {
        m_signet = entry("union_home_signet.png", "union_51", 3, 0);
        m_effect = entry("union_home_effect.png", "union_34", 0, 1);
        m_mail = entry("union_home_mail.png", "union_52", 1, 1);
    }
    return true;
}

void UnionPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_info) {
        // Information and members open inside this window and so go with it; the log, signet,
        // effects and mail windows belong to the running scene instead.
        open<UnionInfoPanel>(this);
    } else if (button == m_member) {
        if (UnionMemberPanel* members = open<UnionMemberPanel>(this)) members->setTag(1);
    } else if (button == m_log) {
        open<UnionLogPanel>(nullptr);
    } else if (m_signet && button == m_signet) {
        open<ContributeGoldPanel>(nullptr);
    } else if (button == m_effect) {
        open<UnionEffectPanel>(nullptr);
    } else if (button == m_mail) {
        if (UnionMailPanel* mail =
                UnionMailPanel::create(UnionMailPanel::kUnionMode, UnionUi::text("union_53"))) {
            if (KvShadowLabel* title = mail->getTitle()) title->setString(UnionUi::text("union_53"));
            mail->showInScene(true);
        }
    } else {
        // Buttons that are not on the board are the base panel's to handle, so this has to stay
        // the last branch.
        KvPanelV2::onButtonClick(button);
    }
}

void UnionPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    // The impeachment confirmation (tag 1) has nothing to send.
    (void)dialog;
    (void)index;
}

void UnionPanel::onClose() {
    // The destructor makes this call again after a normal close, so removing a panel that is no
    // longer recorded has to stay harmless.
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

} // namespace Korvane
