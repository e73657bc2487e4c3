// The cities of the world map: for every row of the "city" table its tinted area, button, name label
// and small flag, placed by "world_pos.xml"; owners and captures applied by the scene; a tap turns
// into the city box, the defenders' or the attack panel, or the post prop's use on an own city. Owns
// its cities and buttons. Main thread only; replies for a destroyed layer are never delivered.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "world/CityPos.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class Dictionary;
class Sprite;
class SpriteBatchNode;
} // namespace eng

namespace Korvane {

class AttackPanel;
class AttackRandom;
class City;
class CityObject;
class CityPanel;
class KvButton;
class KvCartoon;

class CityLayer : public eng::Node,
                  public KvButtonDelegate,
                  public KvDialogPanelDelegate,
                  public KvDialogDelegate,
                  public KvHttpPost1Delegate {
public:
    static constexpr unsigned kSheetCapacity = 29;
    static constexpr int kPostPropDialog = 1;
    // Seconds the defenders' refresh waits after a press.
    static constexpr int kRefreshCoolDown = 10;
    // A march walks this many map points a second, its pictures changing every kMarchFrameTime.
    static constexpr float kMarchSpeed = 100;
    static constexpr float kMarchFrameTime = 0.083f;
    static constexpr int kMarchZOrder = 20;

    static CityLayer* create(const eng::Size& size);
    CityLayer();
    ~CityLayer() override;
    using eng::Node::init;
    bool init(const eng::Size& size);

    CityPos getCityPos(int id) const;
    City* getCityByID(int id) const;
    CityObject* getCityBtn(int id) const;
    // The bottom-left corner of the city's button.
    eng::Point getCityPoint(int id) const;
    // -1 for a city the layer does not show.
    int getCityCountry(int id) const;
    void setCityCountry(int id, int country);
    void captrue(int id, int country);
    // Selects the player's capital, deselecting the one selected before.
    void onUserInfoUpdate();
    void click(int id);
    int click_city() const { return m_clickedCity; }

    void openCityBox(int cityId);
    void openAttackBox(int cityId) { reqDoGetWarId(cityId, 0); }
    void reqDoGetWarId(int cityId, int refresh);
    void delayRefresh();
    void onSecondRun(float dt);

    // The march along a path of city ids: one leg at a time from a city to the next, the walker's
    // animation chosen by the leg's direction; a new march stops the one running.
    void move(const std::vector<int>& path);
    void moveStart();
    void moveEnd();
    void moveFinish();
    // The walker of a leg heading at the angle (degrees, 0 to the right, counter-clockwise, 0 to 360)
    // and whether it is drawn mirrored.
    static const char* marchAnimation(float angle, bool& mirrored);
    // The heading of a leg in those degrees; 0 for two cities at one point.
    static float marchAngle(const eng::Point& from, const eng::Point& to);

    void onHttpPostBack(PostInfo* info) override;
    void onButtonClick(KvButton* button) override;
    void onDialogPanelClose(KvDialogPanel* panel) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;

    const std::vector<City*>& getCities() const { return m_cities; }
    const std::vector<CityObject*>& getButtons() const { return m_buttons; }
    const std::vector<CityPos>& getPositions() const { return m_positions; }
    int getSelectedCapital() const { return m_capital; }
    eng::SpriteBatchNode* getButtonSheet() const { return m_buttonSheet; }
    eng::SpriteBatchNode* getLabelSheet() const { return m_labelSheet; }
    CityPanel* getCityPanel() const { return m_cityPanel; }
    AttackRandom* getAttackRandom() const { return m_attackRandom; }
    AttackPanel* getAttackPanel() const { return m_attackPanel; }
    const std::vector<int>& getMarchPath() const { return m_path; }
    KvCartoon* getMarch() const { return m_march; }

private:
    // Reads the positions from the writable copy of the packaged "world_pos.xml"; false when it
    // cannot be read, and every city then stands at (0, 0).
    bool loadWorldXML();
    void buildCities(const eng::Size& size);
    void onWarId(eng::Dictionary* member);

    std::vector<CityPos> m_positions;              // emptied once the cities are built
    eng::Node* m_areaNode = nullptr;               // child
    eng::SpriteBatchNode* m_buttonSheet = nullptr; // child
    eng::SpriteBatchNode* m_labelSheet = nullptr;  // child
    std::vector<City*> m_cities;                   // owned, table order
    std::vector<CityObject*> m_buttons;            // retained, table order
    std::vector<eng::Sprite*> m_flags;
    std::vector<eng::Sprite*> m_areas;
    std::vector<eng::Sprite*> m_labels;
    int m_capital = 0;
    int m_clickedCity = 0;
    std::vector<int> m_path;                // the march's cities still to walk, the one it leaves first
    KvCartoon* m_march = nullptr;           // retained; a child while a leg is walked
    CityPanel* m_cityPanel = nullptr;       // shown in the scene; set when it opens
    AttackRandom* m_attackRandom = nullptr; // tag 2 while open
    AttackPanel* m_attackPanel = nullptr;   // tag 3 while open
    KvButton* m_refreshButton = nullptr;    // the defender panel's, while it is open
};

} // namespace Korvane
