// The login-gift window.
#include "quest/KvLoginGiftPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/GeneralListModel.h"
#include "model/LoginGiftInfoList.h"
#include "model/ReplyValue.h"
#include "quest/KvLoginGiftInfo.h"
#include "quest/KvVipPanel.h"
#include "quest/LoginGiftTip.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"

#include "engine/Dictionary.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

using namespace RewardParts;

namespace {

// Shows a row per login day and handles claims and gift tips. init builds the rows in day order,
// so index + 1 is the day throughout, and fills them from LoginGiftInfoList. A claim is posted to
// the server; when its reply reports success, the panel makes itself the model's listener and asks
// for fresh data, and callbackLoginGift then updates the row states. The rows therefore change
// from the model's data, not from the click or the claim reply itself.
constexpr float kWidth = 468;
constexpr float kHeight = 288;
// Sent as the type parameter of the claim request.
constexpr int kLoginPackType = 2;

} // namespace

KvLoginGiftPanel* KvLoginGiftPanel::create() {
    auto* panel = new KvLoginGiftPanel();
    return eng::finishCreate(panel, panel->init());
}

// Detaches the panel from the HTTP poster and the model, which hold plain references to it, before
// giving back the tip and the cached sheets.
KvLoginGiftPanel::~KvLoginGiftPanel() {
    KvHttpPost1::instance()->destroy(this);
    LoginGiftInfoList* model = LoginGiftInfoList::instance();
    // The model has a single listener slot that another object may have taken since, so it is
    // cleared only while it still points here.
    if (model->listener == this) model->listener = nullptr;
    if (m_tip) m_tip->release();
    KvRCManager::releaseResources(this, false);
}

bool KvLoginGiftPanel::init() {
    if (!KvPanelV2::init(loginGiftText("logingift_6"), eng::Size(kWidth, kHeight))) return false;
    KvRCManager::cacheResource(this, "LoginGift.png", "LoginGift.plist", nullptr);
    eng::Node* body = box("com_box.png", eng::Size(450, 230), eng::Point(0.5f, 0));
    body->setPosition(kWidth / 2, 30);
    m_content->addChild(body);
    KvSprite* header = frameSprite("online_header.png");
    header->setPosition(230, 245);
    m_content->addChild(header, 1);
    KvSprite* line = frameSprite("common_un_line.png");
    line->setScaleX(6.6f);
    line->setPosition(232, 233);
    m_content->addChild(line, 1);

    LoginGiftInfoList* model = LoginGiftInfoList::instance();
    for (int day = 1; day <= kDays; ++day) {
        KvLoginGiftInfo* row = KvLoginGiftInfo::create();
        if (!row) return false;
        // Rows are 25 high and go downwards: day 1 at 207, day 2 at 182, day 3 at 157.
        row->setPosition(35, 207 - 25 * static_cast<float>(day - 1));
        row->setLabDay(std::to_string(day).c_str());
        // Days 1 to 5 share one picture and text, and later days use the other pair.
        const bool early = day <= 5;
        initWithKvLoginGiftInfo(row, day, early ? "prop_5005.jpg" : "prop_5004.jpg",
                                loginGiftText(early ? "logingift_7" : "logingift_8"));
        row->setTag(day);
        row->ChangeGiftState(model->getGiftState(day));
        row->getClaimButton()->m_delegate = this;
        row->getGiftBox()->m_delegate = this;
        row->getVipGiftBox()->m_delegate = this;
        m_content->addChild(row, 1);
        // Pushed in day order; the click handler and callbackLoginGift derive the day from this
        // index.
        m_rows.push_back(row);
    }
    eng::LabelTTF* footer =
        label(loginGiftText("logingift_9"), 10.5f, eng::Color3B(0, 255, 0), eng::Point(0.5f, 0.5f));
    footer->setPosition(206, 16);
    m_content->addChild(footer, 1);
    m_vipButton = KvButton::buttonWithImages("first_a0_4_1.png", "first_a0_4_1.png", "first_a0_4_1.png",
                                             "com_click.wav");
    m_vipButton->setPosition(430, 15);
    m_vipButton->m_delegate = this;
    m_content->addChild(m_vipButton, 1);
    return true;
}

// Fills both boxes of a row, kind 0 for the normal gift and kind 1 for the VIP gift. They share
// picture file and text and differ in the count. The sprite is made inside the loop because a node
// can have just one parent. A picture that fails to load is passed on as null, which the row
// ignores, and the label is still set.
void KvLoginGiftPanel::initWithKvLoginGiftInfo(KvLoginGiftInfo* row, int day, const char* file,
                                               const char* text) {
    if (!row) return;
    LoginGiftInfoList* model = LoginGiftInfoList::instance();
    for (int kind = 0; kind < 2; ++kind) {
        KvSprite* picture = pictureSprite(file);
        if (picture) picture->setScale(0.6f);
        const std::string count = std::to_string(model->getGiftCount(day, kind));
        if (kind == 0) {
            row->setGiftIcon(picture);
            row->setGiftLabel(text, count.c_str());
        } else {
            row->setVipGiftIcon(picture);
            row->setVipGiftLabel(text, count.c_str());
        }
    }
}

// Rereads the state of each row, so it can be called repeatedly and whichever day changed.
void KvLoginGiftPanel::callbackLoginGift() {
    LoginGiftInfoList* model = LoginGiftInfoList::instance();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->ChangeGiftState(model->getGiftState(static_cast<int>(i) + 1));
}

void KvLoginGiftPanel::openTip(int propId) {
    // A day without a gift of that kind has no prop to describe.
    if (propId == 0) {
        eng::logInfo("KvLoginGiftPanel", "no gift of that kind on this day: no tip");
        return;
    }
    auto* tip = new LoginGiftTip();
    tip->autorelease();
    // autorelease has already been called, so a failed init can simply return and the pool frees
    // the tip.
    if (!tip->init(propId)) return;
    tip->showInScene(true);
    // The new tip is retained before the old one is released. m_tip thus owns one reference, which
    // the next tip or the destructor gives back.
    tip->retain();
    if (m_tip) m_tip->release();
    m_tip = tip;
}

void KvLoginGiftPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_vipButton) {
        KvVipPanel::openVipPanel();
        // Passing the close button to the base class closes this window once the VIP window has
        // been opened.
        KvPanelV2::onButtonClick(m_closeButton);
        return;
    }
    LoginGiftInfoList* model = LoginGiftInfoList::instance();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        KvLoginGiftInfo* row = m_rows[i];
        if (button == row->getClaimButton()) {
            // Claiming day 3 sends "&type=2&pos=3".
            const std::string query =
                "&type=" + std::to_string(kLoginPackType) + "&pos=" + std::to_string(day);
            KvHttpPost1::instance()->postToUrl(this, KvCommand::SpreeUseSpree, query.c_str(), nullptr,
                                               common("Post_useSpree"));
        } else if (button == row->getGiftBox()) {
            // The flag chooses the kind of gift: false for the normal one, true for the VIP one. A
            // result of 0 means there is none, and openTip then shows nothing.
            openTip(model->GetUId(day, false));
        } else if (button == row->getVipGiftBox()) {
            openTip(model->GetUId(day, true));
        }
    }
    KvPanelV2::onButtonClick(button);
}

void KvLoginGiftPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(KvCommand::SpreeUseSpree))
        return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, "spree|usespree");
    if (!member) {
        eng::logWarning("KvLoginGiftPanel", "reply of command 255 without its member");
        return showBadDataBox();
    }
    // Takes the whole reply, not the member, and runs before is_ok is read, so it happens for a
    // refused claim too.
    GeneralListModel::instance()->updateGenerals(reply);
    // Starts at 0, so the success text and the refresh need an explicit 1 from the server.
    int ok = 0;
    replyInt(member, "is_ok", ok);
    KvDialog* dialog = KvDialog::dialogWithText(loginGiftText(ok == 1 ? "logingift_10" : "logingift_11"),
                                                common("Ok"), nullptr);
    if (dialog) dialog->show(KvDialog::kMessageBoxZOrder);
    if (ok != 1) return;
    // Registered before the request, so that the panel is already in place when the model
    // announces the new data through callbackLoginGift.
    LoginGiftInfoList::instance()->listener = this;
    LoginGiftInfoList::instance()->onPostgetSpreeInfo();
}

} // namespace Korvane
