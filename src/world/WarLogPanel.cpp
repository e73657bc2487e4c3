// The war log panel.
#include "world/WarLogPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvStretchableImage.h"
#include "world/WarLogItem.h"
#include "world/WarLogListNode.h"
#include "world/WorldArt.h"
#include "world/WorldReplyReader.h"
#include "world/WorldScene.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"

#include <climits>
#include <cstdio>

namespace Korvane {

// Asks for the whole war log when it opens, fills its list from the reply and starts the replay of
// a chosen battle. init builds the list before it posts, so that onHttpPostBack can use it
// unchecked; the destructor takes this delegate out of the HTTP layer, so that no reply reaches a
// dead panel. A chosen row comes back through onWarLogListSel, which ends the panel.
WarLogPanel::~WarLogPanel() {
    KvHttpPost1::instance()->destroy(this);
}

bool WarLogPanel::init() {
    const eng::Size size(eng::Director::instance()->getWinSize().width - 12, 288);
    if (!KvPanelV2::init(WorldArt::text("world_62"), size)) return false;
    setTag(kTag);
    eng::Node* content = getContent();
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 18, 256))) {
        box->setAnchorPoint(eng::Point(0.5f, 0.5f));
        box->setPosition(size.width / 2, 256 / 2 + 6);
        content->addChild(box);
    }
    m_list = WarLogListNode::create();
    if (!m_list) return false;
    m_list->m_delegate = this;
    m_list->setPosition(6, 11);
    content->addChild(m_list, 1);
    char query[48];
    // With both numbers filled in, the query is 22 characters long, well within the buffer.
    std::snprintf(query, sizeof query, "&page=%d&num=%d", 1, INT_MAX);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetWarLog, query, nullptr, "");
    return true;
}

void WarLogPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(KvCommand::CountryGetWarLog))
        return;
    static constexpr const char* kMember = "country|getwarlog";
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), kMember);
    // Without the member the list keeps what it showed, and the player gets the bad-data message.
    if (!member) return WorldArt::badData("WarLogPanel", info->cmdId, kMember);
    std::vector<WarLogInfo> entries;
    WorldReplyReader::readObjects(member, "log", "WarLogPanel", entries);
    m_list->setRes(entries);
    m_list->show();
}

void WarLogPanel::onWarLogListSel(WarLogItem* item) {
    if (!item) return;
    // The replay must start before onClose: the report pointer belongs to the row's record, and
    // the row goes with the panel. Without a current world scene the panel just closes.
    if (WorldScene* world = WorldScene::current())
        world->doWar(item->getInfo().report.c_str(), item->getInfo().city);
    onClose();
}

} // namespace Korvane
