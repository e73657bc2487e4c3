// Who holds the five posts of each country: the posts' picture with the holders' names over it,
// three tabs for the three countries, and a tip with a holder's standing (command 144) beside the
// post touched last. The HUD opens it with tag 4 as its panel delegate; it loads the holders once
// (command 142). Owned by its parent; main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "world/CountryPostReplies.h"

#include "engine/Geometry.h"

#include <array>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class CountryPostTip;
class KvUILayer;

class CountryPostPanel : public KvPanelV2, public KvHttpPost1Delegate, public KvTouchDelegate {
public:
    static constexpr int kTag = 4;

    CountryPostPanel();
    ~CountryPostPanel() override;

    using KvPanelV2::init;
    // False when the panel base fails.
    bool init() override;
    void onButtonClick(KvButton* button) override;
    // A release anywhere on the panel closes the tip.
    void onTouchUp(eng::Node* sender, KvTouchEvent* event) override;
    virtual void onHttpPostBack(PostInfo* info) override;

    void rander();
    // The shown country's holder of the post, or null.
    const CountryPostInfo* getPostInfo(int post) const;
    int getUid(int post) const;
    // A holder's uid asks for his standing once; 0 or below closes the tip.
    void showTip(int uid);

    // The country shown, -1 for none.
    int getCountry() const { return m_country; }
    // Tab 0 shows country 1, tab 1 country 3, tab 2 country 2.
    int getSelectedTab() const { return m_selectedTab; }
    KvButton* getTab(int index) const { return m_tabs[static_cast<std::size_t>(index)]; }
    KvButton* getPostButton(int post) const { return m_postButtons[static_cast<std::size_t>(post - 1)]; }
    eng::LabelTTF* getNameLabel(int post) const { return m_names[static_cast<std::size_t>(post - 1)]; }
    CountryPostTip* getTip() const { return m_tip; }
    int getTipUid() const { return m_tipUid; }
    bool hasPosts() const { return m_posts.has_value(); }

    static int tabCountry(int tab);
    static int countryTab(int country);

private:
    void selectTab(int tab);
    void closeTip();

    std::array<eng::LabelTTF*, 5> m_names{};  // children of the content
    std::array<KvButton*, 5> m_postButtons{}; // children of the content
    std::array<KvButton*, 3> m_tabs{};        // children of the content
    int m_selectedTab = 0;
    int m_country = -1;
    std::optional<RspCountryPost::Posts> m_posts;
    KvUILayer* m_touchLayer = nullptr; // child of the content
    CountryPostTip* m_tip = nullptr;   // child of the content, or null
    int m_tipUid = 0;
    eng::Point m_tipPos;
};

} // namespace Korvane
