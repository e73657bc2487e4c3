/*
 * Builds one training position from stacked layers and drives it. Setters store a field and, when
 * it changes the picture, call render(), which decides from the lock, own, level and selection
 * fields what is visible. Choose, add and send-away clicks go to the page as a code with the
 * position number, while buying and levelling pass through askOrSend(), an optional dialog and
 * send() to the server. The reply arrives in onHttpPostBack(), which updates the fields first and
 * reports to the page last. init() must have succeeded before a general is set or the position is
 * selected, since those paths use child buttons unchecked.
 */
#include "general/GeneralTrianPos.h"

#include "engine/LabelTTF.h"
#include "engine/ScaleTo.h"
#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/GeneralImgItem.h"
#include "general/GeneralUi.h"
#include "model/ClampedInt.h"
#include "model/Formula.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"

#include <algorithm>

namespace Korvane {

namespace {

// Replies carry their command as a number, so both commands are converted once here for comparison
// with cmdId.
constexpr int kAddCmd = commandId(KvCommand::GeneralDoAddTrainNum);
constexpr int kUpCmd = commandId(KvCommand::GeneralDoUpLvTrainPos);
constexpr float kWidth = 123;
constexpr float kHeight = 152;
// Width of a full bar on screen; updateModel() divides it by the picture's own width to get the
// scale.
constexpr float kBarWidth = 100;

// An image button; without the art, a plain button of the given size so the page stays usable.
KvButton* imageButton(eng::Node* parent, const char* up, const char* down, const char* disabled,
                      const eng::Size& size, const eng::Point& at, KvButtonDelegate* delegate, int z = 2) {
    KvButton* b = GeneralUi::imageButton(up, down, disabled, size);
    if (!b) return nullptr;
    b->setPosition(at);
    b->m_delegate = delegate;
    parent->addChild(b, z);
    return b;
}

KvButton* commonButton(eng::Node* parent, const char* title, const eng::Point& at,
                       KvButtonDelegate* delegate) {
    KvButton* b = KvButton::getCommonButtonV2(title, 2, "com_click.wav");
    if (!b) return nullptr;
    b->setPosition(at);
    b->m_delegate = delegate;
    // Hidden from the start, because render() shows these buttons only on a selected, owned
    // position.
    b->setVisible(false);
    parent->addChild(b, 3);
    return b;
}

} // namespace

GeneralTrianPos::~GeneralTrianPos() {
    // Withdraws this object's requests, so that a late reply is not delivered to a deleted
    // position.
    KvHttpPost1::instance()->destroy(this);
}

bool GeneralTrianPos::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    // The middle of the picture, (61.5, 96), lies 20 above the middle of the node and leaves the
    // lower strip to the bar and the two buttons.
    const eng::Point centre(kWidth / 2, kHeight / 2 + 20);
    m_frame = GeneralUi::sprite(this, "general_trail_take.png", eng::Point(0.5f, 0.5f), centre, 1);
    if (m_frame) m_frame->setVisible(false);
    GeneralUi::sprite(this, "general_trail_bg.png", eng::Point(0.5f, 0.5f), centre, 0);
    m_selectButton = imageButton(this, "general_trail_bg.png", "general_trail_bg.png", "general_trail_bg.png",
                                 eng::Size(kWidth, 112), centre, this, 1);
    m_choose = commonButton(this, GeneralUi::text("general_140"), eng::Point(kWidth / 2 - 30, 12), this);
    m_away = commonButton(this, GeneralUi::text("general_141"), eng::Point(kWidth / 2 + 30, 12), this);
    // Buttons are required because render(), selected() and unselected() use them unchecked.
    // Pictures and labels may be missing, and their later uses are guarded.
    if (!m_selectButton || !m_choose || !m_away) return false;

    // The lock layer and the own layer can share z 4, since render() shows the own layer only
    // while the position is not locked.
    m_lockLayer = eng::Node::create();
    addChild(m_lockLayer, 4);
    m_buy = imageButton(m_lockLayer, "general_trail_takebg.png", "general_trail_takebg.png",
                        "general_trail_takebg.png", eng::Size(80, 60), centre, this);
    GeneralUi::sprite(m_lockLayer, "general_trail_unlock.png", eng::Point(0.5f, 0.5f), centre, 3);
    m_descLabel = GeneralUi::label(m_lockLayer, "", 11, GeneralUi::kYellow, eng::Point(0.5f, 0.5f),
                                   eng::Point(centre.x, centre.y - 30), 3);
    if (m_descLabel) m_descLabel->setDimensions(eng::Size(74, 30));

    m_ownLayer = eng::Node::create();
    addChild(m_ownLayer, 4);
    GeneralUi::sprite(m_ownLayer, "ui_start_add.png", eng::Point(0.5f, 0.5f),
                      eng::Point(centre.x + 20, centre.y), 1);
    // The plus picture is a separate sprite; this empty face gives the button a touch area that
    // does not depend on the art.
    eng::Node* face = eng::Node::create();
    face->setContentSize(eng::Size(78, 58));
    m_add = KvButton::buttonWithNode(face, "com_click.wav");
    if (!m_buy || !m_add) return false;
    m_add->setPosition(eng::Point(centre.x + 20, centre.y));
    m_add->m_delegate = this;
    // selected() enables it and unselected() disables it again, so it reports a choice only for
    // the selected position.
    m_add->setIsEnable(false);
    m_ownLayer->addChild(m_add, 2);

    m_levelLayer = eng::Node::create();
    addChild(m_levelLayer, 5);
    // Starts with the frame named in m_badgeFrame, so the comparison in render() agrees with what
    // is on screen.
    m_badge = GeneralUi::sprite(m_levelLayer, m_badgeFrame.c_str(), eng::Point(0.5f, 0.5f),
                                eng::Point(18, kHeight - 18));
    m_up = imageButton(m_levelLayer, "general_trail_up.png", "general_trail_down.png",
                       "general_trail_disable.png", eng::Size(30, 30), eng::Point(kWidth - 18, kHeight - 18),
                       this);
    if (!m_up) return false;

    m_expGroup = eng::Node::create();
    addChild(m_expGroup, 5);
    GeneralUi::sprite(m_expGroup, "general_trail_exload0.png", eng::Point(0, 0.5f), eng::Point(10, 44));
    // Anchored at its left edge, so that scaling in updateModel() makes the bar grow to the right.
    m_bar = GeneralUi::sprite(m_expGroup, "general_trail_exload1.png", eng::Point(0, 0.5f),
                              eng::Point(12, 44), 1);
    m_expLabel = GeneralUi::label(m_expGroup, "", 9, eng::Color3B::WHITE, eng::Point(0.5f, 0),
                                  eng::Point(kWidth / 2, 50), 2);
    m_trainExp = GeneralUi::label(m_expGroup, "", 10, GeneralUi::kCaption, eng::Point(0.5f, 1),
                                  eng::Point(kWidth / 2, 36), 2);
    // Comes last because render() touches children of every layer built above.
    render();
    return true;
}

long long GeneralTrianPos::estimateExp(const TrainInfo& info, int officer, int vipTrainTime, int serverTime) {
    // Position 0 means none, so such a record yields nothing, not even its banked amount.
    if (info.pos == 0) return 0;
    // Negative values are raised to 0 before the cast; as a 32-bit unsigned number, -1 would
    // become 4294967295.
    const long long rate = Formula::train_get_exp(static_cast<unsigned>(std::max(officer, 0)),
                                                  static_cast<unsigned>(std::max(info.lv, 0)), 1);
    // A start time ahead of the clock or a record past its limit counts no minutes, never negative ones.
    const long long minutes =
        std::max(0LL, (static_cast<long long>(serverTime) - info.train_start_time) / 60);
    const long long limit = std::max(0LL, static_cast<long long>(vipTrainTime) - info.train_time);
    // The smaller of elapsed and remaining minutes counts. With 100 banked, a rate of 5, 659
    // seconds elapsed and 115 of 120 minutes used, 10 minutes have passed but 5 remain, so the
    // result is 100 + 5 * 5 = 125.
    return std::max(0LL, static_cast<long long>(info.get_exp) + rate * std::min(minutes, limit));
}

int GeneralTrianPos::getCurrentExp() const {
    UserData* user = UserData::instance();
    const long long v =
        estimateExp(m_info, user->getOffer(), user->getVIPInfo(-1).train_time, user->getServerTime());
    // Capped at 2147483647 before narrowing, because a larger 64-bit estimate would not fit in an
    // int.
    return static_cast<int>(std::min<long long>(v, 0x7fffffff));
}

bool GeneralTrianPos::isGeneralMaxLv() const {
    const int top = replyToInt(GlobalConfig::getValueByName("general_max_lv").c_str());
    // Without a general, or with a configured top of 0 or less, the answer is false.
    return m_general && top > 0 && m_general->lv >= top;
}

// The number goes into levelling requests and into the reports to the page. The lock text is
// written here too, so call this after init(): a text set earlier is stored, but the label starts
// empty and setDesc() skips an equal text.
void GeneralTrianPos::setPos(int pos) {
    m_pos = pos;
    const int vip = UserData::instance()->getTrianNeedVipInfo(static_cast<unsigned>(std::max(pos, 0))).lv;
    setDesc(GeneralUi::format(GeneralUi::text("general_60"), {vip}));
}

void GeneralTrianPos::setIsOwn(bool own) {
    // Both fields have to match before the call is skipped. An unowned position opened with
    // setIsLock(false) is therefore locked again by setIsOwn(false), so set ownership first and
    // the lock second.
    if (m_own == own && m_lock == !own) return;
    m_own = own;
    m_lock = !own;
    render();
}

void GeneralTrianPos::setIsLock(bool lock) {
    // An owned position stays unlocked whatever is passed. An unowned one with the lock off shows
    // neither the lock layer nor the own layer.
    if (m_own || m_lock == lock) return;
    m_lock = lock;
    render();
}

void GeneralTrianPos::setIsCanBuy(bool canBuy) {
    if (m_own || m_canBuy == canBuy) return;
    m_canBuy = canBuy;
    render();
}

void GeneralTrianPos::setLv(int lv) {
    if (m_lv == lv) return;
    m_lv = lv;
    render();
}

void GeneralTrianPos::setMax_lv(int maxLv) {
    if (m_maxLv == maxLv) return;
    m_maxLv = maxLv;
    render();
}

void GeneralTrianPos::setDesc(const std::string& desc) {
    if (m_desc == desc) return;
    m_desc = desc;
    if (m_descLabel) m_descLabel->setString(desc);
}

void GeneralTrianPos::setG_id(int gId) {
    // Id 0 empties the position. An id the generals model does not know also leaves no general,
    // though m_gId still keeps the number.
    GeneralModel* found = gId != 0 ? GeneralListModel::instance()->getGeneralModel(gId) : nullptr;
    // The same general keeps its picture and only the pointer is taken anew, in case the model now
    // holds another object for this id. Nothing is redrawn on this path; changed experience shows
    // at the next render().
    if (found && gId == m_gId && m_img) {
        m_general = found;
        return;
    }
    // Removed and forgotten together, so that updateModel() cannot reach a picture that is gone.
    if (m_img) m_img->removeFromParentAndCleanup(true);
    m_img = nullptr;
    m_general = found;
    m_gId = gId;
    if (found) {
        m_img = GeneralImgItem::create();
        if (m_img) {
            m_img->setRes(found);
            // Placed relative to the add button at (81.5, 96), which gives (1.5, 67); z 3 puts it
            // above the plus picture and the button.
            m_img->setPosition(eng::Point(m_add->getPositionX() - 80, m_add->getPositionY() - 29));
            m_ownLayer->addChild(m_img, 3);
        }
    }
    render();
}

void GeneralTrianPos::setTrainInfo(const TrainInfo& info) {
    m_info = info;
    m_hasInfo = true;
    // The estimate is written once per call and does not advance by itself; a later value appears
    // when the record is set again.
    if (m_trainExp)
        m_trainExp->setString(
            GeneralUi::format(GeneralUi::text("general_79"), {std::max(getCurrentExp(), 0)}));
}

void GeneralTrianPos::render() {
    // Setters such as setLv() may run before the layers exist; the field is kept and the render()
    // at the end of init() shows it.
    if (!m_lockLayer) return;
    m_lockLayer->setVisible(m_lock);
    m_ownLayer->setVisible(!m_lock && m_own);
    m_buy->setIsEnable(m_canBuy);
    m_levelLayer->setVisible(m_own);
    // Levels count from 1 and badge pictures from 0, so level 3 uses general_trail_lv2.png. At
    // level 0 the previous badge stays.
    if (m_own && m_lv > 0) {
        const std::string frame = "general_trail_lv" + std::to_string(m_lv - 1) + ".png";
        if (frame != m_badgeFrame) {
            m_badgeFrame = frame;
            if (m_badge) m_badge->setDisplayFrameWithName(frame);
        }
    }
    m_up->setVisible(m_lv < m_maxLv);
    // updateModel() reads m_general without a check, so it runs only when there is one.
    const bool withGeneral = m_own && m_general;
    m_expGroup->setVisible(withGeneral);
    if (withGeneral) updateModel();
    m_choose->setVisible(m_selected && m_own);
    m_away->setVisible(m_selected && m_own);
}

void GeneralTrianPos::updateModel() {
    // The top level has no next row: no target to show and a full bar.
    const GeneralLevelInfo next =
        GeneralListModel::instance()->getGeneralLevelInfoByLV(clampToInt(m_general->lv + 1LL));
    // At least 1, which keeps the division below defined.
    const int needed = next.exp > 0 ? next.exp : 1;
    const float ratio = static_cast<float>(m_general->exp) / static_cast<float>(needed);
    // A missing next row or enough experience fills the bar, and negative experience empties it.
    m_barRatio = next.lv == 0 || ratio >= 1 ? 1.0f : std::max(ratio, 0.0f);
    // With 250 of 1000 experience the ratio is 0.25; a picture 50 wide gets scale 0.5 and covers
    // 25 of the 100.
    if (m_bar) m_bar->setScaleX(m_barRatio * kBarWidth / std::max(m_bar->getContentSize().width, 1.0f));
    if (m_expLabel)
        m_expLabel->setString(next.lv == 0 ? std::to_string(m_general->exp)
                                           : std::to_string(m_general->exp) + "/" + std::to_string(needed));
    if (m_img) m_img->resetLV(m_general->lv);
}

void GeneralTrianPos::selected() {
    m_selected = true;
    // A scale from the previous change may still be running and would pull against the new one.
    stopAllActions();
    runAction(eng::ScaleTo::create(0.1f, 1.0f));
    if (m_frame) m_frame->setVisible(true);
    // The tap that selects is no longer needed, and the add button takes over.
    m_selectButton->setIsEnable(false);
    m_add->setIsEnable(true);
    render();
}

void GeneralTrianPos::unselected() {
    m_selected = false;
    stopAllActions();
    runAction(eng::ScaleTo::create(0.1f, 0.9f));
    if (m_frame) m_frame->setVisible(false);
    m_selectButton->setIsEnable(true);
    m_add->setIsEnable(false);
    render();
}

void GeneralTrianPos::report(int code) {
    if (m_delegate) m_delegate->onTrianPosSel(TrianPosInfo{code, m_pos});
}

void GeneralTrianPos::onButtonClick(KvButton* button) {
    if (button == m_choose || button == m_add) {
        report(TrianPosInfo::kChoose);
    } else if (button == m_away) {
        report(TrianPosInfo::kSendAway);
    } else if (button == m_buy) {
        // A purchase leaves m_canBuy as it was, so ownership is tested as well.
        if (m_canBuy && !m_own)
            askOrSend(kBuyTag, GeneralUi::format(GeneralUi::text("general_35"), {m_price}));
    } else if (button == m_up) {
        if (m_own && m_lv < m_maxLv)
            askOrSend(kLevelTag, GeneralUi::format(
                                     GeneralUi::text("general_36"),
                                     {Formula::train_pos_up_lv(static_cast<unsigned>(std::max(m_lv, 0)))}));
    }
}

void GeneralTrianPos::askOrSend(int tag, const std::string& question) {
    // With this setting on, the request goes out without a question.
    if (SetFile::instance()->bnobuy) {
        send(tag);
        return;
    }
    GeneralUi::askConfirm(question, tag, this);
}

void GeneralTrianPos::send(int tag) {
    KvHttpPost1* channel = KvHttpPost1::instance();
    // A purchase names no position, unlike levelling, which sends its number.
    if (tag == kBuyTag) {
        channel->postToUrl(this, KvCommand::GeneralDoAddTrainNum, "", nullptr, "");
    } else if (tag == kLevelTag && m_lv < m_maxLv) {
        const std::string query = "&pos=" + std::to_string(m_pos);
        channel->postToUrl(this, KvCommand::GeneralDoUpLvTrainPos, query.c_str(), nullptr, "");
    }
}

void GeneralTrianPos::onDialogButtonClick(KvDialog* dialog, int index) {
    // Index 0 is the Ok button of askConfirm(); the tag set there tells which request was
    // confirmed.
    if (dialog && index == 0) send(dialog->getTag());
}

void GeneralTrianPos::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != kAddCmd && info->cmdId != kUpCmd) return;
    KvHttpPost1::instance()->destroy(this);
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    const char* member = info->cmdId == kAddCmd ? "general|doaddtrainnum" : "general|douplvtrainpos";
    // A reply without the expected member changes no field and reports nothing to the page.
    if (!replyMember(reply, member)) {
        GeneralUi::showBadData("GeneralTrianPos", member);
        return;
    }
    if (info->cmdId == kAddCmd) {
        // The position is marked as owned, at level 1, with the VIP's limit and empty before the
        // report, so the page finds it complete when it is told.
        setIsOwn(true);
        setLv(1);
        setMax_lv(UserData::instance()->getVIPInfo(-1).train_lv);
        setG_id(0);
        report(TrianPosInfo::kBought);
    } else {
        // The new level is counted up here, not read from the reply; adding in 64 bits and
        // clamping avoids an int overflow.
        setLv(clampToInt(m_lv + 1LL));
        report(TrianPosInfo::kLevelled);
    }
}

} // namespace Korvane
