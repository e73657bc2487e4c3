// The unification announcement over the world map: the end time, the winning country and whether the
// rewards were sent, with one button that leaves the world map. Shown by the scene with tag 1.
// Owned by its parent; main thread only.
#pragma once

#include "ui/KvDialogPanel.h"

namespace Korvane {

class KvButton;
class WorldUIDelegate;

class ReunifyPanel : public KvDialogPanel {
public:
    static constexpr int kTag = 1;

    using KvDialogPanel::init;
    // False when the base or its button cannot be built.
    virtual bool init(int time, int country, bool send);
    void onButtonClick(KvButton* button) override;

    int getTime() const { return m_time; }
    int getCountry() const { return m_country; }
    bool getSend() const { return m_send; }
    KvButton* getLeaveButton() const { return m_leaveButton; }

    WorldUIDelegate* m_worldDelegate = nullptr; // not owned

private:
    int m_time = 0;
    int m_country = 0;
    bool m_send = false;
    KvButton* m_leaveButton = nullptr; // child
};

} // namespace Korvane
