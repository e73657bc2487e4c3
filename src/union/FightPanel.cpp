// The match fight list window and the reply of its request.
#include "union/FightPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvStretchableImage.h"
#include "union/ContestReply.h"
#include "union/FightItem.h"
#include "union/FightListNode.h"
#include "union/FightPanelDelegate.h"
#include "union/RspMatchResult2.h"
#include "union/UnionUi.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// Opens a window for one match, requests its fights at once and fills the list when the reply
// comes. init builds the widgets with placeholder names and posts the request as its last step.
// onHttpPostBack supplies the reply object and showFights checks, decodes and displays it. A
// pressed row travels from the list node through onFightSel to the panel's own delegate as a
// WarInfo.
const char* userText(const char* key) {
    const char* found = KvTextManage::instance()->get("bestUser_CN.json", key);
    return found ? found : "";
}

} // namespace

FightPanel::FightPanel(const ContestKind& kind) : m_kind(kind) {}

// Leaves the request channel, so that a late reply does not reach a destroyed panel.
FightPanel::~FightPanel() {
    KvHttpPost1::instance()->destroy(this);
}

bool FightPanel::init(std::string pos, int old) {
    posList = pos;
    isOld = old;
    const eng::Size size(250, 178);
    if (!KvPanelV2::init(commonText("Battlefield"), size)) return false;
    const float cx = size.width / 2;
    eng::Node* body = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(238, 146));
    body->setAnchorPoint(eng::Point(0.5f, 0));
    body->setPosition(cx, 8);
    m_content->addChild(body);
    eng::Node* vs = UnionUi::sprite("best_user32_vs.png");
    vs->setPosition(cx, 132);
    m_content->addChild(vs, 1);
    for (float x : {cx - 65, cx + 65}) {
        eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(92, 21));
        box->setAnchorPoint(eng::Point(0.5f, 0.5f));
        box->setPosition(x, 133);
        m_content->addChild(box, 1);
    }
    // Made without a parent so they can be added on layer 2 below, above the name boxes on layer
    // 1.
    leftName = UnionUi::label(nullptr, userText("bestUser_59"), 10, eng::Color3B(255, 0, 0),
                              eng::Point(0.5f, 0.5f), eng::Point(cx - 65, 133));
    rightName = UnionUi::label(nullptr, userText("bestUser_60"), 10, eng::Color3B(0, 0, 255),
                               eng::Point(0.5f, 0.5f), eng::Point(cx + 65, 133));
    m_content->addChild(leftName, 2);
    m_content->addChild(rightName, 2);
    listNode = FightListNode::create(eng::Size(198, 240));
    if (!listNode) return false;
    // The list is made at another size, so resetSize has to follow to bring the clip layer and
    // arrow along. At 104 high from y 10 it ends at 114, under the name boxes, whose lower edge is
    // at 122.5.
    listNode->setContentSize(eng::Size(238, 104));
    listNode->resetSize();
    listNode->setPosition(14, 10);
    listNode->listener = this;
    m_content->addChild(listNode, 2);
    // For position "3" and old 0 this gives "&pos=3&old=0". Posting comes last because the reply
    // handler uses the labels and the list without null tests.
    const std::string query = ContestReply::fill("&pos=%s&old=%d", {posList, std::to_string(isOld)});
    KvHttpPost1::instance()->postToUrl(this, m_kind.matchResult.command, query.c_str(), nullptr, nullptr);
    return true;
}

void FightPanel::onHttpPostBack(PostInfo* info) {
    RspMatchResult2 rsp;
    showFights(info, rsp);
}

// Decodes into the object the caller passes, so the caller chooses the reply type. A failed post
// or another command's reply changes nothing; a reply without its member reports bad data and
// leaves the placeholder names and the list as they were.
void FightPanel::showFights(PostInfo* info, RspMatchResult& rsp) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(m_kind.matchResult.command))
        return;
    eng::Dictionary* member = ContestReply::member(KvJsonParser::readJsonObject(info->reply.c_str()),
                                                   m_kind.member(m_kind.matchResult));
    if (!member) {
        eng::logWarning("FightPanel", "fight list reply without \"%s\"",
                        m_kind.member(m_kind.matchResult).c_str());
        return ContestReply::badData();
    }
    rsp.decode(member);
    leftName->setString(KvRCHelper::serverText(rsp.sideA.name));
    rightName->setString(KvRCHelper::serverText(rsp.sideB.name));
    // setRes must come before show, which builds the rows from the stored fights.
    listNode->setRes(rsp.wars);
    listNode->show();
}

void FightPanel::onFightSel(FightItem* item) {
    // With no delegate set, a press on a row does nothing.
    if (!item || !fightPanelDelegate) return;
    fightPanelDelegate->onFightPanelSel(item->info);
}

} // namespace Korvane
