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

BetRankPanel::BetRankPanel(const ContestKind& kind) : m_kind(kind) {}

BetRankPanel::~BetRankPanel() {
    KvHttpPost1::instance()->destroy(this);
}

bool BetRankPanel::init() {
    const eng::Size size(198, 276);
    if (!KvPanelV2::init(m_kind.text("bestUnion_58"), size)) return false;
    if (m_closeButton) m_closeButton->setVisible(false);
    eng::Node* divider = UnionUi::sprite("common_un_line.png");
    divider->setScaleX(2.6f);
    divider->setPosition(size.width / 2, size.height - 30);
    m_content->addChild(divider);
    touchLayer = KvUILayer::create();
    touchLayer->setContentSize(size);
    touchLayer->setTouchDelegate(this);
    m_content->addChild(touchLayer, -1);
    listNode = BetRankListNode::create(eng::Size(188, 236), m_kind.textTable);
    if (!listNode) return false;
    listNode->setPosition(0, 6);
    m_content->addChild(listNode, 1);
    KvHttpPost1::instance()->postToUrl(this, m_kind.getBetRank.command, "", nullptr, nullptr);
    return true;
}

void BetRankPanel::onTouchDown(eng::Node*, KvTouchEvent*) {
    onClose();
}

std::vector<RankInfo> BetRankPanel::decodeRanks(const eng::Dictionary* member) {
    std::vector<RankInfo> out;
    ContestReply::objects(member, "rank_info", "BetRankPanel", [&out](const eng::Dictionary* entry) {
        RankInfo row;
        replyText(entry, "name", row.name);
        replyInt(entry, "num", row.num);
        replyInt(entry, "union_id", row.id);
        row.index = static_cast<int>(out.size()) + 1;
        out.push_back(row);
    });
    return out;
}

void BetRankPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(m_kind.getBetRank.command))
        return;
    eng::Dictionary* member = ContestReply::member(KvJsonParser::readJsonObject(info->reply.c_str()),
                                                   m_kind.member(m_kind.getBetRank));
    if (!member) {
        eng::logWarning("BetRankPanel", "ranking reply without \"%s\"",
                        m_kind.member(m_kind.getBetRank).c_str());
        return ContestReply::badData();
    }
    listNode->setRes(decodeRanks(member));
    listNode->show();
}

} // namespace Korvane
