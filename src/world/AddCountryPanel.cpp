// The country-joining window: its copy of the countries, its back button, its dimming and its art.
#include "world/AddCountryPanel.h"

#include "frame/KvRCManager.h"
#include "ui/KvButton.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"

#include <cstdint>

namespace Korvane {

namespace {
constexpr std::uint8_t kDimOpacity = 200;
}

AddCountryPanel::AddCountryPanel() {
    KvRCManager::cacheResource(this, "wars_join.pvr.ccz", "wars_join.plist", nullptr);
}

AddCountryPanel::~AddCountryPanel() {
    KvRCManager::releaseResources(this, false);
}

bool AddCountryPanel::init(std::vector<CountryInfo> countries) {
    if (!KvDialogPanel::init()) return false;
    m_countries = std::move(countries);
    const eng::Size& size = getContentSize();
    return addCloseButton("wars_join_backup.png", "wars_join_backdown.png", "wars_join_backup.png", this,
                          eng::Point(size.width - 6, size.height - 4)) != nullptr;
}

void AddCountryPanel::afterShowCall() {
    if (!m_dimCover) {
        const eng::Size win = eng::Director::instance()->getWinSize();
        m_dimCover = eng::LayerColor::create(eng::Color4B(0, 0, 0, kDimOpacity), win.width, win.height);
        m_dimCover->ignoreAnchorPointForPosition(false);
        m_dimCover->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_dimCover->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(m_dimCover, -1);
    }
    KvDialogPanel::afterShowCall();
}

} // namespace Korvane
