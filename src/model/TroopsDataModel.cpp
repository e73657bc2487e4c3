// The troop detail request.
#include "model/TroopsDataModel.h"

#include "frame/KvString.h"
#include "frame/net/KvHttpPost1.h"
#include "model/SheetReply.h"

namespace Korvane {

namespace {
// Asks the server for one troop's attributes and passes the answer on. The post names this object
// as receiver, takeSheetReply puts a matching reply into m_data, and the delegate is told
// afterwards, so it can fetch the new record with getData.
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
    // A reply that is not accepted ends here, without word to the delegate.
    if (!takeSheetReply(info, kTroopInfoCmd, "soldier|getsolwarinfo", "TroopsDataModel", m_data)) return;
    if (delegate) delegate->PostTroopsData(true);
}

} // namespace Korvane
