// Fetches the attribute sheet of one general (command 322) for the detail screens. A singleton with
// one delegate that the caller sets just before asking; keeps only the latest record. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/GeneralAllData.h"
#include "model/PostGeneralDataDelegate.h"

namespace Korvane {

class GeneralDataModel : public KvHttpPost1Delegate {
public:
    static GeneralDataModel* instance();

    void onPostGeneralModel(int gId);
    // The three aptitude grades of that sheet row into the current record; nothing without one.
    void loadSql(int id);
    void onHttpPostBack(PostInfo* info) override;
    GeneralAllData* getData() const { return m_data; }

    PostGeneralDataDelegate* delegate = nullptr;

private:
    GeneralDataModel() = default;
    ~GeneralDataModel() override;

    // Retained; the latest answer.
    GeneralAllData* m_data = nullptr;
};

} // namespace Korvane
