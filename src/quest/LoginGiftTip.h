// The tip of one prop of a login gift: its name as the title, its picture and its description.
// Closing it unloads the bag's text table. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class LoginGiftTip : public KvPanelV2 {
public:
    LoginGiftTip() = default;
    using KvPanelV2::init;
    virtual bool init(int propId);
    void onClose() override;

    eng::LabelTTF* getDescription() const { return m_description; }
    int getPropId() const { return m_propId; }

private:
    eng::LabelTTF* m_description = nullptr;
    int m_propId = 0;
};

} // namespace Korvane
