// The general detail request.
#include "model/GeneralDataModel.h"

#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "frame/net/KvHttpPost1.h"
#include "model/SheetReply.h"

namespace Korvane {

namespace {
// Requests one general's attribute sheet, keeps the answer as the current record and then tells
// the delegate. The grades come from the local database instead, so loadSql() has to run after an
// answer has arrived, and again after each new one.
constexpr int kGeneralInfoCmd = commandId(KvCommand::GeneralGetGeneralInfo);
}

GeneralDataModel* GeneralDataModel::instance() {
    static GeneralDataModel* s_instance = new GeneralDataModel();
    return s_instance;
}

GeneralDataModel::~GeneralDataModel() {
    // Detaches this object from the poster before the record goes, so that no late answer reaches
    // a destroyed model.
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
    // The record is stored before the delegate is called, so the delegate can read getData() at
    // once. A refused reply ends here without any call.
    if (!takeSheetReply(info, kGeneralInfoCmd, "general|getgeneralinfo", "GeneralDataModel", m_data)) return;
    if (delegate) delegate->PostGeneralData(true);
}

} // namespace Korvane
