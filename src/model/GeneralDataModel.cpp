// The general detail request.
#include "model/GeneralDataModel.h"

#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"

namespace Korvane {

namespace {
constexpr int kGeneralInfoCmd = commandId(KvCommand::GeneralGetGeneralInfo);
}

GeneralDataModel* GeneralDataModel::instance() {
    static GeneralDataModel* s_instance = new GeneralDataModel();
    return s_instance;
}

GeneralDataModel::~GeneralDataModel() {
    KvHttpPost1::instance()->destroy(this);
    eng::clearRef(m_data);
}

void GeneralDataModel::onPostGeneralModel(int gId) {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralGetGeneralInfo,
                                       KvString::format("&g_id=%d", gId)->getCString(), nullptr, "");
}

void GeneralDataModel::loadSql(int id) {
    if (!m_data) return;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    KvDBReader* r =
        db->executeReader("select c_u_q,t_u_q,s_u_q from general_list where id=?", {KvDatabase::Value(id)});
    while (r && r->next()) {
        m_data->c_u_q = r->getInt("c_u_q");
        m_data->t_u_q = r->getInt("t_u_q");
        m_data->s_u_q = r->getInt("s_u_q");
    }
    db->close();
}

void GeneralDataModel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != kGeneralInfoCmd) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, "general|getgeneralinfo");
    if (!member) {
        eng::logWarning("GeneralDataModel", "reply without its member");
        KvTextManage* texts = KvTextManage::instance();
        KvDialog::showMessageBox(texts->get("common_CN.json", "CURLE_BADDATA"),
                                 texts->get("common_CN.json", "Ok"), nullptr);
        return;
    }
    auto* data = new GeneralAllData();
    data->decode(replyObject(member, "info"));
    eng::setRef(m_data, data);
    data->release();
    if (delegate) delegate->PostGeneralData(true);
}

} // namespace Korvane
