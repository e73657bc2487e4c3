// The settings window. For now it holds the logout road that the settings window and the Java side
// share: close the chat channel, reset the session and the models, and show the login panel on
// the hub. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvSetPanel : public KvPanelV2 {
public:
    KvSetPanel();
    ~KvSetPanel() override;

    // Logs the player out; the shown settings window, if any, leaves its parent when the hub is
    // already running, else the hub replaces the running scene and shows the login panel there.
    static void gameLogout();

private:
    static KvSetPanel* s_shown;
};

} // namespace Korvane
