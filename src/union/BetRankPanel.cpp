// The support ranking window and its reply.
#include "union/BetRankPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvUILayer.h"
#include "union/BetRankListNode.h"
#include "union/ContestReply.h"
#include "union/UnionUi.h"

#include "engine/Log.h"

namespace Korvane {

// Requests a contest's support ranking as soon as the window is laid out and fills the list when
// the reply arrives. init() builds the touch layer and the list before posting, onHttpPostBack
// passes the reply to showRanks, and decodeRanks turns it into rows. The contest is held by
// reference, so it must outlive the panel, as the ContestKind singletons do.
BetRankPanel::BetRankPanel(const ContestKind& kind) : m_kind(kind) {}

BetRankPanel::~BetRankPanel() {
    // The panel is the request's delegate, so it withdraws before it goes; a reply could otherwise
    // reach a destroyed object.
    KvHttpPost1::instance()->destroy(this);
}

bool BetRankPanel::init() {
    const eng::Size size(198, 276);
    // Both contests show the union contest's title and row texts.
    if (!KvPanelV2::init(ContestKind::unionContest().text("bestUnion_58"), size)) return false;
    // No close button is needed, because the touch layer closes the window.
    if (m_closeButton) m_closeButton->setVisible(false);
    eng::Node* divider = UnionUi::sprite("common_un_line.png");
    divider->setScaleX(2.6f);
    divider->setPosition(size.width / 2, size.height - 30);
    m_content->addChild(divider);
    touchLayer = KvUILayer::create();
    // Behind the content or behind the whole panel, it covers what it lies behind: a touch anywhere
    // on the window closes it.
    touchLayer->setContentSize(m_touchOnPanel ? getContentSize() : size);
    touchLayer->setTouchDelegate(this);
    if (m_touchOnPanel)
        addChild(touchLayer, -1);
    else
        m_content->addChild(touchLayer, -1);
    listNode = BetRankListNode::create(eng::Size(188, 236), ContestKind::unionContest().textTable);
    if (!listNode) return false;
    listNode->setPosition(0, 6);
    m_content->addChild(listNode, 1);
    // Posted last, so that listNode exists when showRanks uses it.
    KvHttpPost1::instance()->postToUrl(this, m_kind.getBetRank.command, "", nullptr, nullptr);
    return true;
}

void BetRankPanel::onTouchDown(eng::Node*, KvTouchEvent*) {
    onClose();
}

// The idKey parameter lets one decoder serve replies that name the entrant's id differently.
std::vector<RankInfo> BetRankPanel::decodeRanks(const eng::Dictionary* member, const char* idKey) {
    std::vector<RankInfo> out;
    ContestReply::objects(member, "rank_info", "BetRankPanel", [&out, idKey](const eng::Dictionary* entry) {
        RankInfo row;
        replyText(entry, "name", row.name);
        replyInt(entry, "num", row.num);
        replyInt(entry, idKey, row.id);
        // Taken before the push, so the first row gets 1 and the numbers follow the order of the
        // rows kept.
        row.index = static_cast<int>(out.size()) + 1;
        out.push_back(row);
    });
    return out;
}

void BetRankPanel::onHttpPostBack(PostInfo* info) {
    showRanks(info, "union_id");
}

void BetRankPanel::showRanks(PostInfo* info, const char* idKey) {
    // Failed requests and replies to other commands leave the list as it is.
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(m_kind.getBetRank.command))
        return;
    // The reply is keyed by module and action, a name ContestKind::member builds from the
    // command's route.
    eng::Dictionary* member = ContestReply::member(KvJsonParser::readJsonObject(info->reply.c_str()),
                                                   m_kind.member(m_kind.getBetRank));
    if (!member) {
        eng::logWarning("BetRankPanel", "ranking reply without \"%s\"",
                        m_kind.member(m_kind.getBetRank).c_str());
        return ContestReply::badData();
    }
    listNode->setRes(decodeRanks(member, idKey));
    listNode->show();
}

} // namespace Korvane
