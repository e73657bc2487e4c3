// The tutorial overlay: a window-sized panel over the running scene that shows the current step of
// the guide: it dims the screen, lifts the step's registered buttons above a touch layer, shows the
// guide character's bubble, a pop hint and a pointing (or, in guide 5, dragging) hand, and in the
// home city registers the building highlights the step points at. It chooses no step itself: the
// quest controller hands it the guide and tells it when a step is done. Created by the controller
// (tag 2, the controller as its close listener) and owned by its parent. Main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "model/GuideData.h"
#include "model/GuideOverlay.h"
#include "ui/KvDialogPanel.h"

#include "engine/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class LayerColor;
}

namespace Korvane {

class KvCartoon;
class KvSprite;
class KvUILayer;

class GuidePanel : public KvDialogPanel, public GuideOverlay, public KvTouchDelegate {
public:
    static constexpr int kZOrder = 10001;
    static constexpr int kTouchLayerZ = 10000;
    // The buttons a scene change leads through: the home city's return, the hub's home city,
    // the campaign's and the elite stages' return.
    static constexpr int kHomeReturnButton = 205053;
    static constexpr int kHubHomeButton = 205001;
    static constexpr int kCampaignReturnButton = 205054;
    static constexpr int kEliteReturnButton = 205055;
    // A step logic whose tap anywhere finishes the step, and a logic target that ends the guide.
    static constexpr int kTapLogic = 100;
    static constexpr int kEndGuide = 100;

    // Autoreleased; null when init fails.
    static GuidePanel* create();
    GuidePanel();
    ~GuidePanel() override;
    bool init() override;
    void onClose() override;
    // Leaving the scene (a scene change or a screen closed mid-step) puts the lifted buttons back.
    void onExit() override;

    KvDialogPanel* asPanel() override { return this; }
    // The second value (the controller's next-step id) is not used.
    void setRes(const GuideData& guide, int nextStep) override;
    // Into the running scene, above the feature windows.
    void show() override;
    void step() override;
    void guideStepFinish() override;
    void showHandAnim() override;
    void hideHandAnim() override;
    void resetNode() override;

    void onTouchUp(eng::Node* node, KvTouchEvent* event) override;
    void onTouchMove(eng::Node* node, KvTouchEvent* event) override;

    // The centre of the first lifted button with that id, (0, 0) when none is lifted.
    eng::Point getBtnCenter(int btnId) const;

    const GuideData& getGuide() const { return m_guide; }
    const stepData& getCurrent() const { return m_current; }
    int getLogicType() const { return m_logicType; }
    KvUILayer* getTouchLayer() const { return m_touchLayer; }
    eng::LayerColor* getDimLayer() const { return m_dim; }
    // Null until used by the current step, and again after every clearing.
    eng::Node* getTipHolder() const { return m_tipHolder; }
    eng::Node* getButtonHolder() const { return m_btnHolder; }
    eng::Node* getPopHolder() const { return m_popHolder; }
    eng::Node* getHandHolder() const { return m_handHolder; }
    KvSprite* getHand() const { return m_hand; }
    KvCartoon* getClick() const { return m_click; }
    const eng::Point& getHandStart() const { return m_handStart; }
    const eng::Point& getHandTarget() const { return m_handTarget; }
    // The bubble's name line and text as shown, empty without a bubble.
    std::string getTipName() const;
    std::string getTipText() const;
    // The pop hint's text as shown, empty without one.
    std::string getPopText() const;
    // The buttons handled in this step, lifted or hidden.
    std::size_t liftedCount() const { return m_lifted.size(); }
    bool isLifted(eng::Node* node) const;

private:
    struct Lifted {
        int id = 0;
        int sub = 0;
        eng::Node* node = nullptr;   // retained until put back
        eng::Node* parent = nullptr; // retained until put back
        eng::Point position;
        eng::Point anchor;
        int z = 0;
        // Hidden in place instead of moved into the button holder.
        bool hidden = false;
    };

    // A scene-change step leading to the scene S needs; false when S can be shown where it is.
    bool rewriteForScene(stepData& s) const;
    void putBack();
    void clearNode();
    void resGuide();
    void treatTip(const tipData& tip);
    void treatBtn(const std::vector<btnData>& btns);
    void treatPop(const popData& pop);
    void treatHand(const handData& hand);
    void treatMoveHand(const handData& hand);
    void handAnimPlay();
    void handEndFinish();
    void handMoveEndFinish();
    // The hand from the start point to the target in moveSeconds, again and again, atEnd after each.
    void startHand(eng::Node* holder, float moveSeconds, std::function<void()> atEnd);
    eng::Node* handHolder();
    bool isHaveBuild(const stepData& next);
    void scrollHome(const stepData& s);

    KvUILayer* m_touchLayer = nullptr; // child
    eng::LayerColor* m_dim = nullptr;  // child
    GuideData m_guide;
    stepData m_current;
    int m_logicType = 0;
    int m_logicTarget = 0;
    eng::Point m_logicPoint;
    std::vector<Lifted> m_lifted;
    eng::Node* m_tipHolder = nullptr; // children while shown
    eng::Node* m_btnHolder = nullptr;
    eng::Node* m_popHolder = nullptr;
    eng::Node* m_handHolder = nullptr;
    KvSprite* m_hand = nullptr;   // in the hand holder
    KvCartoon* m_click = nullptr; // in the hand holder, none for the dragging hand
    eng::Point m_handStart;
    eng::Point m_handTarget;
    std::string m_tipName;
    std::string m_tipText;
    std::string m_popText;
};

} // namespace Korvane
