// The union log window and the reply of getUnionLog.
#include "union/UnionLogPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/UnionModel.h"
#include "ui/KvStretchableImage.h"
#include "union/UnionLogListNode.h"
#include "union/UnionUi.h"

#include "engine/Director.h"

namespace Korvane {

// Opens the log window, requests the log and fills the list when the reply comes. The reply is
// parsed into the shared union model first, and the list then takes its lines from there. Until a
// successful reply arrives the window stands with an empty list.
UnionLogPanel::~UnionLogPanel() {
    KvHttpPost1::instance()->destroy(this);
}

bool UnionLogPanel::init() {
    const float w = eng::Director::instance()->getWinSize().width;
    const float c = w - 12;
    if (!KvPanelV2::init(UnionUi::text("union_50"), eng::Size(c, 288))) return false;
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(c - 18, 252));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(c / 2, 10));
    getContent()->addChild(box);
    m_list = UnionLogListNode::create(eng::Size(w - 44, 246));
    if (!m_list) return false;
    // Centres the list in the panel: with a screen 480 wide, c is 468, the list 436 and its x 16.
    m_list->setPosition(eng::Point((c - (w - 44)) / 2, 14));
    getContent()->addChild(m_list, 0);
    // Sent last, because the reply handler uses m_list without a check.
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionGetUnionLog, "", nullptr, nullptr);
    return true;
}

void UnionLogPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != commandId(KvCommand::UnionGetUnionLog)) return;
    UnionModel* model = UnionModel::instance();
    model->parserLogInfo(KvJsonParser::readJsonObject(info->reply.c_str()));
    // setInfo copies the lines, so later changes to the model's log don't reach the list by
    // themselves.
    m_list->setInfo(model->logs);
    m_list->show();
}

} // namespace Korvane
