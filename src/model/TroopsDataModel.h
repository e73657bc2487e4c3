// Fetches the war attributes of one troop (command 323) for the legion screen. A singleton with one
// delegate that the caller sets just before asking; keeps only the latest record. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/PostTroopsDataDelegate.h"
#include "model/TroopsAllData.h"

namespace Korvane {

class TroopsDataModel : public KvHttpPost1Delegate {
public:
    static TroopsDataModel* instance();

    // The legion screen passes type 1.
    void onPostGeneralModel(int gId, int sId, int type);
    void onHttpPostBack(PostInfo* info) override;
    TroopsAllData* getData() const { return m_data; }

    PostTroopsDataDelegate* delegate = nullptr;

private:
    TroopsDataModel() = default;
    ~TroopsDataModel() override;

    // Retained; the latest answer.
    TroopsAllData* m_data = nullptr;
};

} // namespace Korvane
