// The country-joining window. The hub's main menu opens it in place with a copy of the countries
// the world map handed over; the window keeps its own copy, so the world map may change its list
// meanwhile. A full-window panel whose back button in the top-right corner closes it, dimmed once
// it has popped in. Owned by its parent; main thread only.
#pragma once

#include "ui/KvDialogPanel.h"
#include "world/CountryInfo.h"

#include <vector>

namespace eng {
class LayerColor;
}

namespace Korvane {

class AddCountryPanel : public KvDialogPanel {
public:
    AddCountryPanel();
    ~AddCountryPanel() override;

    using KvDialogPanel::init;
    // False when the base fails.
    virtual bool init(std::vector<CountryInfo> countries);
    void afterShowCall() override;

    const std::vector<CountryInfo>& getCountries() const { return m_countries; }
    eng::LayerColor* getDimCover() const { return m_dimCover; }

private:
    std::vector<CountryInfo> m_countries;
    eng::LayerColor* m_dimCover = nullptr; // child, made once
};

} // namespace Korvane
