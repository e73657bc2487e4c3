// The tutorial overlay: a window-sized panel over the running scene that shows the current step of
// the guide, points its hand at the step's button and lifts the step's registered buttons above
// itself so that only they can be pressed while the step locks the screen. Created by the quest
// controller (tag 2, the controller as its delegate) and owned by its parent. Main thread only.
#pragma once

#include "model/GuideData.h"
#include "model/GuideOverlay.h"
#include "ui/KvDialogPanel.h"

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;

class GuidePanel : public KvDialogPanel, public GuideOverlay {
public:
    static constexpr int kZOrder = 10001;

    // Autoreleased; null when init fails.
    static GuidePanel* create();
    GuidePanel() = default;
    ~GuidePanel() override;
    bool init() override;

    KvDialogPanel* asPanel() override { return this; }
    void setRes(const GuideData& guide, int forcedStep) override;
    // Into the running scene, above the feature windows.
    void show() override;
    void step() override;
    void guideStepFinish() override;
    void showHandAnim() override;
    void hideHandAnim() override;
    void resetNode() override;

    const GuideData& getGuide() const { return m_guide; }
    KvSprite* getHand() const { return m_hand; }
    // The step's tip as shown ("npc：text"), empty without a tip.
    std::string getTipText() const;
    // The buttons lifted above the overlay for the current step.
    std::size_t liftedCount() const { return m_lifted.size(); }
    bool isLifted(eng::Node* node) const;

private:
    struct Lifted {
        eng::Node* node = nullptr;   // retained while lifted
        eng::Node* parent = nullptr; // retained while lifted
        eng::Point position;
        eng::Size size;
        int z = 0;
    };
    void liftButtons(const stepData& step);
    void pointHand(const stepData& step);

    GuideData m_guide;
    KvSprite* m_hand = nullptr;     // child, may be null without its picture
    eng::LabelTTF* m_tip = nullptr; // child
    std::vector<Lifted> m_lifted;
};

} // namespace Korvane
