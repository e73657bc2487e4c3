// A stage tip with buttons along its foot: the campaign map's fight and sweep, the elite challenge,
// the invasion fight and the team campaign's enter. A press runs the tip's own step for that button
// and then always closes the tip. A panel keeps its tip: made on first use, retained by the panel,
// anchored at its top centre and shown under the header. Main thread only.
#pragma once

#include "model/KvStageTip.h"

namespace Korvane {

class KvButton;

class KvStageActionTip : public KvStageTip {
public:
    // The panel's tip made on first use with the panel as its delegate; false when it cannot be built.
    template <typename Tip, typename Delegate> static bool keep(Tip*& tip, Delegate* delegate) {
        if (tip) return true;
        tip = Tip::create();
        if (!tip) return false;
        tip->retain();
        tip->m_delegate = delegate;
        tip->ignoreAnchorPointForPosition(false);
        tip->setAnchorPoint(eng::Point(0.5f, 1));
        return true;
    }
    // The panel lets go of its tip; a tip still on screen calls no one.
    template <typename Tip> static void drop(Tip*& tip) {
        if (!tip) return;
        tip->m_delegate = nullptr;
        tip->release();
        tip = nullptr;
    }

    bool init() override;
    void onButtonClick(KvButton* button) final;
    // Over the running scene at the window's top centre, under the header.
    void showUnderHeader();

protected:
    // With a title key, init adds one action button at the middle of the foot.
    explicit KvStageActionTip(const char* actionTitle = nullptr, int actionStyle = 0)
        : m_actionTitle(actionTitle), m_actionStyle(actionStyle) {}

    // A common titled button at the foot, dx from the middle; null when it cannot be built.
    KvButton* addFootButton(const char* title, int style, float dx);
    // What a press does before the tip closes; the default runs onAction for the action button.
    virtual void onFootButton(KvButton* button);
    virtual void onAction() {}
    KvButton* actionButton() const { return m_action; }

private:
    const char* m_actionTitle = nullptr;
    int m_actionStyle = 0;
    KvButton* m_action = nullptr; // child
};

} // namespace Korvane
