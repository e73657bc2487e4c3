// The tutorial's view for the test programs of the screens below the quest windows, which cannot
// link the real overlay: installed as Errand::view(), it hands out an overlay that keeps the
// controller's step bookkeeping as the real one does (the kept step, the next-step id from the
// step's logic, the task-step flag) and records what a screen's tutorial hooks cause: the steps
// shown, the finishes heard and the nodes each step's buttons are registered under. The quest
// and unlock panels are not made. For test programs that link the model layer; main thread only.
#pragma once

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Scene.h"
#include "model/Errand.h"
#include "model/ErrandViewDelegate.h"
#include "model/GuideData.h"
#include "model/GuideOverlay.h"
#include "ui/KvDialogPanel.h"

#include <vector>

namespace GuideTestKit {

class GuideDouble : public Korvane::KvDialogPanel, public Korvane::GuideOverlay {
public:
    static GuideDouble* create() {
        auto* panel = new GuideDouble();
        return eng::finishCreate(panel, panel->init());
    }
    ~GuideDouble() override {
        Korvane::Errand::instance()->windowGone(static_cast<Korvane::GuideOverlay*>(this));
    }

    Korvane::KvDialogPanel* asPanel() override { return this; }
    void setRes(const Korvane::GuideData& g, int) override { guide = g; }
    void show() override {
        eng::Scene* scene = eng::Director::instance()->getRunningScene();
        if (!getParent() && scene) scene->addChild(this, 10001);
    }
    void step() override {
        Korvane::Errand* errand = Korvane::Errand::instance();
        if (errand->getForcedStep() == Korvane::stepData::kNeverComplete) {
            errand->setForcedStep(0);
            errand->setCurStep(Korvane::stepData());
            onClose();
            return;
        }
        Korvane::stepData s = errand->getGuideNextStepData();
        errand->setCurStep(s);
        if (s.id == 0) {
            onClose();
            return;
        }
        errand->setNoLockStep(!s.lockScreen);
        if (s.logicType == Korvane::stepData::kTaskLogic) errand->setTaskStepPending(false);
        errand->setForcedStep(s.logicType != 0 ? s.logicTarget : 0);
        shown.push_back(s.id);
        lifted.clear();
        for (const Korvane::btnData& b : s.btns) {
            Korvane::Errand::GuideBtnData* data = errand->getGuideBtnData(b.id, b.dialogId);
            lifted.push_back(data ? data->node : nullptr);
        }
    }
    void guideStepFinish() override {
        ++finishes;
        step();
    }
    void showHandAnim() override {}
    void hideHandAnim() override {}
    void resetNode() override { lifted.clear(); }

    Korvane::GuideData guide;
    // The ids of the steps shown, oldest first.
    std::vector<int> shown;
    // The nodes registered under the buttons of the step on screen, in its order (null: none).
    std::vector<eng::Node*> lifted;
    int finishes = 0;
};

class GuideView : public Korvane::ErrandViewDelegate {
public:
    GuideView() { Korvane::Errand::view().install(this); }
    ~GuideView() override {
        Korvane::Errand* errand = Korvane::Errand::instance();
        errand->closeGuide();
        errand->setCurStep(Korvane::stepData());
        errand->setForcedStep(0);
        errand->setTaskStepPending(false);
        Korvane::Errand::view().install(nullptr);
    }
    Korvane::GuideOverlay* createGuidePanel(Korvane::KvDialogPanelDelegate* delegate) override {
        GuideDouble* panel = GuideDouble::create();
        if (!panel) return nullptr;
        panel->setTag(Korvane::Errand::kGuidePanelTag);
        panel->m_panelDelegate = delegate;
        ++guidesMade;
        return panel;
    }
    Korvane::TaskWindow* createMainTaskPanel(Korvane::KvDialogPanelDelegate*) override {
        ++taskPanelsAsked;
        return nullptr;
    }
    Korvane::KvDialogPanel* createUnLockPanel(Korvane::UnLockPanelDelegate*, const std::vector<int>&,
                                              int) override {
        return nullptr;
    }
    // The overlay the controller holds now, or null.
    GuideDouble* overlay() const {
        return dynamic_cast<GuideDouble*>(Korvane::Errand::instance()->getGuidePanel());
    }

    int guidesMade = 0;
    int taskPanelsAsked = 0;
};

} // namespace GuideTestKit
