// The troop detail request.
#include "model/TroopsDataModel.h"

#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"

namespace Korvane {

namespace {
constexpr int kTroopInfoCmd = commandId(KvCommand::SoldierGetSolWarInfo);
}

TroopsDataModel* TroopsDataModel::instance() {
    static TroopsDataModel* s_instance = new TroopsDataModel();
    return s_instance;
}

TroopsDataModel::~TroopsDataModel() {
    KvHttpPost1::instance()->destroy(this);
    eng::clearRef(m_data);
}

void TroopsDataModel::onPostGeneralModel(int gId, int sId, int type) {
    KvHttpPost1::instance()->postToUrl(
        this, KvCommand::SoldierGetSolWarInfo,
        KvString::format("&g_id=%d&s_id=%d&type=%d", gId, sId, type)->getCString(), nullptr, "");
}

void TroopsDataModel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != kTroopInfoCmd) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, "soldier|getsolwarinfo");
    if (!member) {
        eng::logWarning("TroopsDataModel", "reply without its member");
        KvTextManage* texts = KvTextManage::instance();
        KvDialog::showMessageBox(texts->get("common_CN.json", "CURLE_BADDATA"),
                                 texts->get("common_CN.json", "Ok"), nullptr);
        return;
    }
    auto* data = new TroopsAllData();
    data->decode(replyObject(member, "info"));
    eng::setRef(m_data, data);
    data->release();
    if (delegate) delegate->PostTroopsData(true);
}

} // namespace Korvane
