// The full-window battle replay over the scene that asked for it, playing the report the battle
// report model holds: a sideways-scrolling battlefield with its background and foreground tiles, the
// playback node scaled 0.8 with the army cards and the HP bar, a skip button that unlocks after a
// countdown, the camera following the fighting, and the result panel at the end. From the result
// the player closes, replays or jumps to a feature that helps after a defeat. Its creator keeps the
// one reference and is told once, through its fight delegate, when the replay is closed or left.
// Main thread only.
#pragma once

#include "battle/KvFightNodeDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Layer.h"

#include <string>
#include <vector>

namespace eng {
class LabelBMFont;
}

namespace Korvane {

class KvButton;
class KvFightDelegate;
class KvFightNode;
class KvFightResult;
class KvReportInfo;
class KvScrollLayer;

class KvFightLayer : public eng::Layer, public KvButtonDelegate, public KvFightNodeDelegate {
public:
    static constexpr float kFieldWidth = 1400;
    static constexpr float kFieldScale = 0.8f;
    static constexpr int kResultZOrder = 10001;

    // Not autoreleased: the caller owns the one reference. mode is the campaign stage for the
    // pre-battle story, 0 for none. Null when it cannot be built.
    static KvFightLayer* create(int mode);
    ~KvFightLayer() override;

    bool initWithMode(int mode);

    // Not retained; the owner clears it before it goes away.
    void setDelegate(KvFightDelegate* delegate) { m_delegate = delegate; }
    KvFightDelegate* getDelegate() const { return m_delegate; }
    int getMode() const { return m_mode; }
    const KvReportInfo* getReport() const { return m_report; }

    void onButtonClick(KvButton* button) override;
    // What the result panel's close button does: tells the delegate (once) and leaves the parent.
    void closeResult();
    // Leaves the replay and its battle scene for the hub's feature of that Goto code.
    void changeScene(int code);
    bool isClosed() const { return m_closed; }

    void onFightSkillMove(int column, KvFigure* camera, float centre) override;
    void onFightCenterMove(int x) override;
    void onFightOver() override;
    void onDownTime(int seconds) override;

    KvScrollLayer* getScrollView() const { return m_scroll; }
    eng::Node* getBattlefield() const { return m_field; }
    KvFightNode* getFightNode() const { return m_node; }
    KvButton* getSkipButton() const { return m_skip; }
    KvFightResult* getResult() const { return m_result; }
    eng::LabelBMFont* getCountdownLabel() const { return m_countdown; }
    // The two ground tiles and the two foreground tiles, in that order.
    const std::vector<std::string>& getGroundPictures() const { return m_grounds; }

private:
    KvFightLayer() = default;
    void addBackground(eng::Node* field, int bgId);
    void addNodeParts();
    void removeNodeParts();
    // Tells the delegate once and leaves the parent; false when it was done before.
    bool leave();

    KvFightDelegate* m_delegate = nullptr; // not owned
    const KvReportInfo* m_report = nullptr;
    KvScrollLayer* m_scroll = nullptr;       // child
    eng::Node* m_field = nullptr;            // child of the scroll view
    KvFightNode* m_node = nullptr;           // child of the battlefield
    KvButton* m_skip = nullptr;              // child
    eng::LabelBMFont* m_countdown = nullptr; // child
    KvFightResult* m_result = nullptr;       // child
    std::vector<std::string> m_grounds;
    int m_mode = 0;
    bool m_closed = false;
};

} // namespace Korvane
