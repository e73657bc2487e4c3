// The ranking tabs' requests and replies.
#include "union/RankKindNodes.h"

#include "frame/KvColors.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"

#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

// Fetches one ranking page and turns the reply into rows, a page count and the player's own place.
// init() builds the tab and asks for page 1; later requests come from the paging in RankNode. A
// reply is decoded into Rsp, its list goes to m_list, and showOwnPlace() passes the rest to
// showPage(). The poster is given this tab as its delegate, so the destructor signs off there.
template <typename Rsp, typename List> RankKindNode<Rsp, List>::~RankKindNode() {
    KvHttpPost1::instance()->destroy(this);
}

template <typename Rsp, typename List> bool RankKindNode<Rsp, List>::init(const eng::Size& size) {
    // The base goes first: it sets the page number and size that getPage() sends and the width
    // that addKindParts() places by.
    if (!RankNode::init(size)) return false;
    m_list = List::create();
    addKindParts(m_title, m_caption, m_list);
    getPage();
    return true;
}

template <typename Rsp, typename List> void RankKindNode<Rsp, List>::getPage() {
    KvHttpPost1::instance()->postToUrl(
        this, m_command, KvString::format("&page=%d&show_num=%d", m_currentPage, m_pageSize)->getCString(),
        nullptr, nullptr);
}

template <typename Rsp, typename List> void RankKindNode<Rsp, List>::onHttpPostBack(PostInfo* info) {
    // A failed request or another command's reply ends here without a dialog, and the rows already
    // shown stay.
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(m_command)) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, Rsp::kMember);
    if (!member) {
        eng::logWarning("RankNode", "reply of command %d without \"%s\"", info->cmdId, Rsp::kMember);
        return showBadData();
    }
    Rsp rsp;
    rsp.decode(member);
    m_list->show(rsp.list);
    showOwnPlace(rsp.self, rsp.page_num);
}

template <typename Rsp, typename List> void RankKindNode<Rsp, List>::showOwnPlace(int self, int pageCount) {
    showPage(pageCount, KvString::format("%d", self)->getCString(), kColorPale);
}

void UnionRankNode::showOwnPlace(int self, int pageCount) {
    // A place of 7 goes on to the base and reads "7" in the pale colour; only -1 brings the red
    // text.
    if (self == -1)
        showPage(pageCount, KvTextManage::instance()->get("rank_CN.json", "rank_1"), eng::Color3B(255, 0, 0));
    else
        RankKindNode::showOwnPlace(self, pageCount);
}

// The member templates are defined in this file, so each pair of reply and list that a tab uses
// needs its line here to link.
template class RankKindNode<RspGetVRank, VillageRankListNode>;
template class RankKindNode<RspGetCRank, CorpsRankListNode>;
template class RankKindNode<RspGetURank, UnionRankListNode>;
template class RankKindNode<RspGetPRank, PrestigeRankListNode>;

} // namespace Korvane
