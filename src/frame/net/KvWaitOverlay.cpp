// The waiting overlays' shared furniture: built once into each overlay, placed over the running scene.
#include "frame/net/KvWaitOverlay.h"

#include "frame/KvColors.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvActivityIndicator.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"

namespace Korvane {

// Must run before the other methods, which use label and indicator without a null check. The mask
// has zero alpha, so the scene stays visible through it.
void KvWaitOverlay::build(eng::Node* overlay) {
    eng::Size win = eng::Director::instance()->getWinSize();
    overlay->setContentSize(win);
    mask = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), win.width, win.height);
    overlay->addChild(mask);
    label = eng::LabelTTF::create("", "Arial", 12);
    // Anchored at its top edge, so longer text grows downwards, away from the spinner.
    label->setAnchorPoint(eng::Point(0.5f, 1));
    label->setPosition(win.width / 2, win.height / 2 - 30);
    label->setColor(kColorPale);
    overlay->addChild(label);
    indicator = KvActivityIndicator::create(20);
    indicator->setPosition(win.width / 2, win.height / 2);
    overlay->addChild(indicator);
    // Comes last because setText writes into label.
    setText(commonText("Loading"));
}

// The three cases are an overlay with no parent, one already in this scene, which is only raised
// again, and one left in another scene. With no running scene it stays where it is, and only the
// spinner restarts.
void KvWaitOverlay::show(eng::Node* overlay) {
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    if (scene) {
        if (!overlay->getParent())
            scene->addChild(overlay, kZOrder);
        else if (overlay->getParent() == scene)
            scene->reorderChild(overlay, kZOrder);
        else
            KvNodeHelper::nodeChangeParent(overlay, scene, kZOrder);
    }
    indicator->rotation();
}

// An overlay already on screen keeps its current text; changing that takes setText.
void KvWaitOverlay::showWait(eng::Node* overlay, const char* value) {
    if (overlay->isVisible()) return;
    show(overlay);
    overlay->setVisible(true);
    setText(value ? value : "");
}

void KvWaitOverlay::setText(const std::string& value) {
    text = value;
    label->setString(value);
}

} // namespace Korvane
