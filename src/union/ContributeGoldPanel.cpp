// The signet contribution window and the replies of getUserUpVipNum and contributeGold.
#include "union/ContributeGoldPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/ReplyValue.h"
#include "model/UnionModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvStretchableImage.h"
#include "union/UnionUi.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// Shows the union's signet level beside the next one and lets the player contribute through three
// buttons. init builds the nodes, fills them from UnionModel and posts for the use count; the
// buttons get their figures and state once that reply reaches renderVipNum. A click stores the
// choice in m_pending and opens a dialog, whose confirmation posts the contribution. A successful
// reply raises the user's prestige and asks the model for the union's data again, while onUnionSel
// redraws the window when the model reports code 88.
constexpr const char* kTag = "ContributeGoldPanel";
const char* const kButtonPictures[3] = {"union_signet_10", "union_signet_30", "union_signet_90"};

} // namespace

// The model keeps a plain pointer to its listener, which must not outlive the panel. It is cleared
// only while it still points here, so a window that has since taken the single slot keeps it.
ContributeGoldPanel::~ContributeGoldPanel() {
    KvHttpPost1::instance()->destroy(this);
    UnionModel* model = UnionModel::instance();
    if (model->listener == this) model->listener = nullptr;
    KvRCManager::releaseResources(this, false);
}

// Nodes come before data: the render methods write to labels without null checks, so the header,
// initDesc and initVipNum must all have run before the first render. A failing base init returns
// before the model's listener is touched.
bool ContributeGoldPanel::init() {
    const float w = eng::Director::instance()->getWinSize().width;
    const float c = w - 12;
    if (!KvPanelV2::init(UnionUi::text("union_68"), eng::Size(c, 288))) return false;
    eng::Node* content = getContent();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(c - 18, 252));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(c / 2, 10));
    content->addChild(box);

    const UnionModel* model = UnionModel::instance();
    eng::Node* signet = eng::Node::create();
    signet->setContentSize(eng::Size(200, 50));
    signet->setAnchorPoint(eng::Point(0.5f, 0.5f));
    signet->setPosition(eng::Point(c / 2, 210));
    content->addChild(signet);
    eng::Node* talent = UnionUi::sprite("com_op_talent.png");
    talent->setPosition(eng::Point(21, 25));
    signet->addChild(talent);
    eng::Node* pic = UnionUi::picture(this, model->getUnionVipInfo(model->vip_lv).pic);
    pic->setPosition(eng::Point(21, 25));
    pic->setScale(1.6f);
    signet->addChild(pic);
    KvShadowLabel* mark = KvShadowLabel::create(model->simple_name.c_str(), "Arial", 16);
    mark->setPosition(eng::Point(21, 25));
    mark->setScale(1.6f);
    signet->addChild(mark, 2);
    UnionUi::label(signet, UnionUi::text("union_69"), 11, UnionUi::kCaption, eng::Point(0, 1),
                   eng::Point(55, 42));
    m_levelLabel = UnionUi::label(signet, "", 11, UnionUi::kValue, eng::Point(0, 1), eng::Point(108, 42));
    eng::Node* frame = UnionUi::sprite("ui_baseinfo_signetexp1.png");
    frame->setPosition(eng::Point(127, 15));
    signet->addChild(frame);
    const eng::Size frameSize = frame->getContentSize();
    // The fill sits 2 points inside the frame on both sides. For a frame 100 wide it may grow to
    // 96 and starts at 127 - 50 + 2 = 79, with its anchor on the left edge so that it grows to the
    // right. The height is held at 0 or more in case the picture is lower than 4 points.
    m_barWidth = frameSize.width - 4;
    m_fill = KvStretchableImage::boxOfFrame("ui_baseinfo_signetexp2.png",
                                            eng::Size(m_barWidth, std::max(0.0f, frameSize.height - 4)));
    m_fill->setAnchorPoint(eng::Point(0, 0.5f));
    m_fill->setPosition(eng::Point(127 - frameSize.width / 2 + 2, 15));
    signet->addChild(m_fill);
    m_barLabel = UnionUi::label(signet, "", 11, UnionUi::kValue, eng::Point(0.5f, 0.5f), eng::Point(127, 15));

    initDesc();
    eng::Node* arrow = UnionUi::sprite("union_vipup_arrow.png");
    arrow->setPosition(eng::Point(w / 2, 157));
    content->addChild(arrow);
    initVipNum();
    renderDesc();
    resetVipNum();
    renderExp();
    // The model has one listener slot, so this replaces whichever listener was set before.
    UnionModel::instance()->listener = this;
    return true;
}

// Builds one level box with three caption rows at y 97, 77 and 57 and hangs it into the content.
// Only the first two rows get a value label here. The third row just leaves lineX, the x behind
// its caption, where the members label and later the money lines start: a caption 40 wide gives 14
// + 40 + 2 = 56.
eng::Node* ContributeGoldPanel::makeColumn(Column& column, const char* c1, const char* c2, const char* c3,
                                           const eng::Point& at) {
    column.node = eng::Node::create();
    column.node->setContentSize(eng::Size(170, 108));
    column.node->setPosition(at);
    eng::Node* back = KvStretchableImage::boxOfFrame("com_desc_box.png", eng::Size(170, 108));
    back->setAnchorPoint(eng::Point(0, 0));
    column.node->addChild(back);
    const char* captions[3] = {c1, c2, c3};
    eng::LabelTTF* values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const float y = 97 - 20.0f * static_cast<float>(i);
        eng::LabelTTF* caption = UnionUi::label(column.node, UnionUi::text(captions[i]), 11,
                                                UnionUi::kCaption, eng::Point(0, 1), eng::Point(14, y));
        const float x = 14 + caption->getContentSize().width + 2;
        if (i < 2)
            values[i] =
                UnionUi::label(column.node, "", 11, UnionUi::kValue, eng::Point(0, 1), eng::Point(x, y));
        if (i == 2) column.lineX = x;
    }
    column.value1 = values[0];
    column.value2 = values[1];
    column.members =
        UnionUi::label(column.node, "", 11, UnionUi::kValue, eng::Point(0, 1), eng::Point(column.lineX, 57));
    // Hidden until fillLines has a row to show; moneyLinesShown also reads this flag for the right
    // column.
    column.members->setVisible(false);
    getContent()->addChild(column.node, 1);
    return column.node;
}

void ContributeGoldPanel::initDesc() {
    const float w = eng::Director::instance()->getWinSize().width;
    makeColumn(m_leftCol, "union_71", "union_72", "union_73", eng::Point(45, 102));
    // At w - 215 the 170 wide box ends 45 short of w, matching the 45 in front of the left box.
    m_right = makeColumn(m_rightCol, "union_74", "union_75", "union_76", eng::Point(w - 215, 102));
    // An alias, not a label of its own: the second value of the left column shows the progress
    // towards the next level.
    m_leftProgress = m_leftCol.value2;
    m_maxPic = UnionUi::sprite("union_signet_maxlv.png");
    // Half of the 170 by 108 box is added to its corner, which centres the picture on the right
    // column; order 2 draws it above the columns at 1.
    m_maxPic->setPosition(eng::Point(w - 215 + 85, 102 + 54));
    m_maxPic->setVisible(false);
    getContent()->addChild(m_maxPic, 2);
}

// Button i stands for kind i + 1, and renderVipNum and onButtonClick rely on that pairing. The
// outer buttons sit 90 from the edges and the middle one halfway: a content width of 308 gives x
// 90, 154 and 218.
void ContributeGoldPanel::initVipNum() {
    const float c = getContent()->getContentSize().width;
    for (int i = 0; i < 3; ++i) {
        const std::string base = kButtonPictures[i];
        KvButton* button = KvButton::buttonWithImages((base + ".png").c_str(), (base + "_over.png").c_str(),
                                                      (base + "_disable.png").c_str(), nullptr);
        button->setTag(i + 1);
        button->setPosition(eng::Point(90 + (c - 180) / 2 * static_cast<float>(i), 54));
        button->m_delegate = this;
        getContent()->addChild(button, 1);
        m_expLabels[i] =
            UnionUi::label(button, "0", 12, UnionUi::kValue, eng::Point(0, 1), eng::Point(54, 58));
        m_prestigeLabels[i] =
            UnionUi::label(button, "0", 12, UnionUi::kValue, eng::Point(0, 1), eng::Point(32, 43));
        m_buttons[i] = button;
    }
}

// Runs again on each redraw, so the earlier money lines are first taken off the node and then
// forgotten; clearing the vector alone would leave the old texts under the new ones.
void ContributeGoldPanel::fillLines(Column& column, const UnionVipInfo& row) {
    for (eng::LabelTTF* line : column.money)
        line->removeFromParentAndCleanup(true);
    column.money.clear();
    column.members->setString(UnionUi::withNumber("union_58", row.add_mem));
    column.members->setVisible(true);
    float y = 37;
    for (const ItemInfo& item : row.get_info) {
        // Entries with another id or a zero amount take no space, since y moves down only after a
        // line was added. The first line stands at 37, below the members row at 57, and the next
        // at 17.
        if (item.id != 5002 || item.num == 0) continue;
        column.money.push_back(UnionUi::label(column.node, UnionUi::withNumber("union_59", item.num), 11,
                                              UnionUi::kValue, eng::Point(0, 1),
                                              eng::Point(column.lineX, y)));
        y -= 20;
    }
}

// Column 0 is the left one and any other value means the right. Lines on the right count only
// while its members label is visible too.
int ContributeGoldPanel::moneyLinesShown(int column) const {
    const Column& side = column == 0 ? m_leftCol : m_rightCol;
    int shown = 0;
    for (eng::LabelTTF* line : side.money)
        if (line->isVisible() && (column == 0 || m_rightCol.members->isVisible())) ++shown;
    return shown;
}

void ContributeGoldPanel::renderDesc() {
    const UnionModel* model = UnionModel::instance();
    const std::string level = UnionUi::withNumber("union_70", model->vip_lv);
    m_levelLabel->setString(level);
    m_leftCol.value1->setString(level);
    const UnionVipInfo current = model->getUnionVipInfo(model->vip_lv);
    // Without a row for the current level only the level texts change; both columns keep what they
    // showed before.
    if (!UnionUi::hasVipRow(model->vip_lv, current)) return;
    fillLines(m_leftCol, current);
    const UnionVipInfo next = model->getUnionVipInfo(model->vip_lv + 1);
    // A level of 0 in the fetched row means that there is no next level. The experience needed is
    // read from that next row, so with 120 gathered and 500 needed the left column shows
    // "120/500".
    if (next.lv != 0) {
        m_rightCol.value1->setString(UnionUi::withNumber("union_70", model->vip_lv + 1));
        m_rightCol.value2->setString(std::to_string(next.need_exp));
        fillLines(m_rightCol, next);
        m_leftProgress->setString(std::to_string(model->vip_exp) + "/" + std::to_string(next.need_exp));
        m_right->setVisible(true);
        m_maxPic->setVisible(false);
    } else {
        m_leftProgress->setString(UnionUi::text("union_1"));
        // The labels are hidden one by one because the box and its captions stay in place behind
        // the top level picture.
        for (eng::LabelTTF* label : {m_rightCol.value1, m_rightCol.value2, m_rightCol.members})
            label->setVisible(false);
        for (eng::LabelTTF* line : m_rightCol.money)
            line->setVisible(false);
        m_maxPic->setVisible(true);
    }
}

void ContributeGoldPanel::renderExp() {
    const UnionModel* model = UnionModel::instance();
    const UnionVipInfo next = model->getUnionVipInfo(model->vip_lv + 1);
    if (next.lv != 0) {
        m_barLabel->setString(std::to_string(model->vip_exp) + "/" + std::to_string(next.need_exp));
        UnionUi::bar(m_fill, m_barWidth, model->vip_exp, next.need_exp);
    } else {
        m_barLabel->setString(UnionUi::text("union_1"));
        // With no next level there is no target to divide by, so 1 of 1 is passed for a full bar.
        UnionUi::bar(m_fill, m_barWidth, 1, 1);
    }
}

// Only sends the question; the count arrives in onHttpPostBack, and until then the buttons keep
// their present state.
void ContributeGoldPanel::resetVipNum() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionGetUserUpVipNum, "", nullptr, nullptr);
}

void ContributeGoldPanel::renderVipNum() {
    UserData* user = UserData::instance();
    // One allowance and one use count serve all three kinds, so reaching it closes the three
    // buttons together. With an allowance of 2, a count of 1 leaves them open and a count of 2
    // closes them; need_vip_lv can close a single kind earlier.
    const int allowed = user->getVIPInfo(-1).union_add_vip;
    for (int kind = 1; kind <= 3; ++kind) {
        const UnionVipPropInfo prop = UnionModel::instance()->getUnionVipPropInfo(kind);
        m_expLabels[kind - 1]->setString("+" + std::to_string(prop.add_exp));
        m_prestigeLabels[kind - 1]->setString("+" + std::to_string(prop.add_prestige));
        // Used up once the count reaches the allowance; a count past it is used up all the more.
        const bool open = user->getVipLv() >= prop.need_vip_lv && m_useNum < allowed;
        m_buttons[kind - 1]->setIsEnable(open);
        const eng::Color3B color = open ? UnionUi::kValue : UnionUi::kGrey;
        m_expLabels[kind - 1]->setColor(color);
        m_prestigeLabels[kind - 1]->setColor(color);
    }
}

void ContributeGoldPanel::onConfirmClick(int kind) {
    const UnionVipPropInfo prop = UnionModel::instance()->getUnionVipPropInfo(kind);
    if (prop.id == 0) return;
    // Stored before the dialog opens because the dialog carries only its tag, and both the query
    // and the prestige gain need to know which kind was chosen.
    m_pending = prop.id;
    const std::string text = UnionUi::withNumber("union_21", prop.need_gold);
    KvDialog* dialog =
        KvDialog::dialogWithText(text.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->setTag(1);
    dialog->setDelegate(this);
    dialog->addTitle(commonText("tip"));
    dialog->show(KvDialog::kMessageBoxZOrder);
}

// Sends the id alone; the price named in the dialog is not part of the query.
void ContributeGoldPanel::contributeGold() {
    const std::string query = "&id=" + std::to_string(m_pending);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionContributeGold, query.c_str(), nullptr, nullptr);
}

void ContributeGoldPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    for (int i = 0; i < 3; ++i) {
        if (button == m_buttons[i]) {
            onConfirmClick(i + 1);
            return;
        }
    }
    // Buttons other than the three contribution ones belong to the base panel and are left to it.
    KvPanelV2::onButtonClick(button);
}

void ContributeGoldPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    // Only the first button of the dialog tagged 1 posts; any other answer leaves the contribution
    // unsent.
    if (dialog && dialog->getTag() == 1 && index == 0) contributeGold();
}

// The use count comes from its own command and not from the model, so it is asked for again
// besides redrawing from the model.
void ContributeGoldPanel::onUnionSel(unsigned char code) {
    if (code != 88) return;
    renderDesc();
    resetVipNum();
    renderExp();
}

// Handles both commands of the panel, told apart by the command id. A post that did not succeed
// changes nothing here, while a reply without its member is logged and reported to the player.
void ContributeGoldPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (info->cmdId == commandId(KvCommand::UnionGetUserUpVipNum)) {
        eng::Dictionary* member = UnionUi::member(reply, "union|getuserupvipnum");
        if (!member) {
            eng::logWarning(kTag, "getUserUpVipNum reply without its member");
            UnionUi::badData();
            return;
        }
        replyInt(member, "use_num", m_useNum);
        renderVipNum();
    } else if (info->cmdId == commandId(KvCommand::UnionContributeGold)) {
        eng::Dictionary* member = UnionUi::member(reply, "union|contributegold");
        if (!member) {
            eng::logWarning(kTag, "contributeGold reply without its member");
            UnionUi::badData();
            return;
        }
        int ok = 0;
        replyInt(member, "is_ok", ok);
        // ok starts at 0, so a reply that lacks "is_ok" counts as refused and no prestige is
        // added.
        if (ok == 0 || m_pending == 0) return;
        UserData* user = UserData::instance();
        // The sum is made in long long so that it cannot overflow before the clamp: 2147483600 +
        // 100 is past the int range and is cut back to 2147483647.
        user->setPrestige(clampToInt(static_cast<long long>(user->getPrestige()) +
                                     UnionModel::instance()->getUnionVipPropInfo(m_pending).add_prestige));
        // Level and experience of the union are not reckoned here but requested anew; the columns
        // and the bar follow through onUnionSel.
        UnionModel::instance()->getSelfUnionInfo(false);
    }
}

} // namespace Korvane
