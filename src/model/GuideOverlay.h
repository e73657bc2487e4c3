// What the quest controller asks of the tutorial overlay, which lives with the quest windows above
// the model. The overlay is a panel owned by its parent; the controller only points at it.
#pragma once

namespace Korvane {

class KvDialogPanel;
struct GuideData;

class GuideOverlay {
public:
    virtual ~GuideOverlay() = default;

    virtual KvDialogPanel* asPanel() = 0;
    virtual void setRes(const GuideData& guide, int forcedStep) = 0;
    virtual void show() = 0;
    // Shows the next step.
    virtual void step() = 0;
    virtual void guideStepFinish() = 0;
    virtual void showHandAnim() = 0;
    virtual void hideHandAnim() = 0;
    // Gives the buttons the overlay lifted above itself back to their own parents.
    virtual void resetNode() = 0;
};

} // namespace Korvane
