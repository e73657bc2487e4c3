// The rank chooser of the member window: officer or member for one member. Its opener listens to
// the OK button and reads officer(); Cancel closes it. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class SetOfficerItem;

class SetOfficerPanel : public KvPanelV2 {
public:
    using KvPanelV2::init;
    virtual bool init(int uid);
    void onButtonClick(KvButton* button) override;
    // 9 with the first row checked, 1 with the second, 0 with neither.
    int officer() const;

    int getUid() const { return m_uid; }
    KvButton* getOkButton() const { return m_okButton; }
    KvButton* getCancelButton() const { return m_cancelButton; }
    SetOfficerItem* getItem(int i) const { return i == 0 ? m_first : m_second; }

private:
    KvButton* m_okButton = nullptr;     // descendant
    KvButton* m_cancelButton = nullptr; // descendant
    SetOfficerItem* m_first = nullptr;  // descendant
    SetOfficerItem* m_second = nullptr; // descendant
    int m_uid = 0;
};

} // namespace Korvane
