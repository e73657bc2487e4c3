// How the feature folders' seams show a window that the main menu opens: in place inside the menu or
// in the running scene, recorded with the tutorial controller where the menu's press says so. A window
// whose init failed is released and nothing is shown. Main thread only.
#pragma once

#include "home/KvFirstMenuLayer.h"
#include "home/KvFirstScene.h"
#include "model/Errand.h"
#include "ui/KvDialogPanel.h"

namespace Korvane {

enum class KvMenuShow { InPlace, InScene };

// Takes the constructed window and the result of its init; true when it was shown.
inline bool showMenuWindow(KvFirstScene* hub, KvDialogPanel* panel, bool initialised, KvMenuShow where,
                           bool recorded) {
    if (!panel) return false;
    KvFirstMenuLayer* menu = hub ? hub->getMenu() : nullptr;
    if (!initialised || (where == KvMenuShow::InPlace && !menu)) {
        panel->release();
        return false;
    }
    panel->autorelease();
    if (where == KvMenuShow::InPlace)
        panel->showInParent(menu, true);
    else
        panel->showInScene(true);
    if (recorded) Errand::instance()->addFirstOpenPanel(panel);
    return true;
}

} // namespace Korvane
