// A second waiting overlay beside the request channel's: the same clear mask, spinner and text, over
// the running scene and taking every touch while it is visible. A singleton, hidden after creation;
// shown by whoever needs to make the player wait outside the channel. Main thread only.
#pragma once

#include "frame/net/KvWaitOverlay.h"
#include "ui/KvUILayer.h"

#include <string>

namespace Korvane {

class KvHttpWait : public KvUILayer {
public:
    static KvHttpWait* instance();

    // Puts the overlay over the running scene and restarts the spinner; the visibility stays as it is.
    void show();
    // When the overlay is not visible: shows it, makes it visible and sets the text under the spinner.
    void showWait(const char* text);
    // Shows or hides the clear mask over the scene.
    void setMaskShow(bool show);

    const std::string& getWaitText();
    KvActivityIndicator* getIndicator() const { return m_overlay.indicator; }
    eng::LayerColor* getMask() const { return m_overlay.mask; }

private:
    KvHttpWait() = default;
    bool init() override;
    // After an engine reset the scene it stood in is gone, and the text tables may be others.
    void onEngineReset();
    // The built text again, read when next needed: at the reset itself the files are not in place yet.
    void refreshText();

    KvWaitOverlay m_overlay;
    bool m_textStale = false;
};

} // namespace Korvane
