// The country-joining window. The hub's main menu opens it in place with a copy of the countries
// the world map handed over. The player does not choose: the join button asks the server (command
// 112), and a roulette runs over the countries holding cities, slows down and stops on the one the
// server assigned; only then does the player (and his union) belong to it, and two seconds later
// the loading screen takes him into the world map. A full-window panel whose back button in the
// top-right corner closes it until the roulette starts, dimmed once it has popped in. Owned by its
// parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "world/CountryInfo.h"
#include "world/CountryJoinPanel.h"

#include <vector>

namespace Korvane {

class WorldScene;

class AddCountryPanel : public CountryJoinPanel, public KvHttpPost1Delegate {
public:
    // The first step's delay before it changes, in milliseconds.
    static constexpr int kStartDelay = 300;
    // The roulette may stop from the step after this one on.
    static constexpr int kMinSteps = 40;

    AddCountryPanel();
    ~AddCountryPanel() override;

    using KvDialogPanel::init;
    // False when the base fails.
    virtual bool init(std::vector<CountryInfo> countries);
    void onButtonClick(KvButton* button) override;
    void onClose() override;
    void onHttpPostBack(PostInfo* info) override;

    void baseClickHandler();
    void initAddCountry();
    void addCountryFinish(int country);
    void startRandom(int country);
    // One roulette step: highlights entry step of the list, stops or schedules the next.
    void random(int step, int country);
    void resest();
    void addWorld();

    const std::vector<CountryInfo>& getCountries() const { return m_countries; }
    const std::vector<int>& getRandomList() const { return m_randomList; }
    KvButton* getJoinButton() const { return m_art.action; }
    int getStep() const { return m_step; }
    int getDelay() const { return m_delay; }
    bool isRolling() const { return m_rolling; }
    bool isStopped() const { return m_stopped; }

private:
    void stopOn(int country);

    std::vector<CountryInfo> m_countries;
    std::vector<int> m_randomList;
    int m_delay = kStartDelay;
    int m_step = 0;
    int m_country = 0;
    bool m_rolling = false;
    bool m_stopped = false;
};

} // namespace Korvane
