// What the joining and the change-country windows share: a full-window dialog panel over the country
// screen (CountryJoinArt) with its back button in the top-right corner, a dim behind it once it has
// popped in, and the way into the world map. Each window adds its own requests and buttons. Owned by
// its parent; main thread only.
#pragma once

#include "ui/KvDialogPanel.h"
#include "world/CountryJoinArt.h"
#include "world/WorldEntry.h"

namespace eng {
class LayerColor;
}

namespace Korvane {

class CountryJoinPanel : public KvDialogPanel {
public:
    void afterShowCall() override;
    void resetFlash(int index) { m_art.resetFlash(index); }

    KvButton* getCountryButton(int index) const { return m_art.countries[static_cast<std::size_t>(index)]; }
    // The index (0 to 2) whose highlight shows, -1 for none.
    int getFlashed() const { return m_art.flashed(); }
    eng::LayerColor* getDimCover() const { return m_dimCover; }
    KvLoading* getLoading() const { return m_entry.getLoading(); }

protected:
    CountryJoinPanel() = default;
    // The panel, the screen whose buttons report to delegate, and the back button; false when any
    // fails.
    bool initScreen(KvButtonDelegate* delegate);

    CountryJoinArt m_art;
    eng::LayerColor* m_dimCover = nullptr; // child, made once
    WorldEntry m_entry{[this] { onClose(); }};
};

} // namespace Korvane
