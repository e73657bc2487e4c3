// The home city map's building windows: the info window of the selected building and the
// management window, opened from the ring and the menu and told of the server's answers and the
// one-second tick. The layer holds one reference to each open window, so that a window the scene
// dropped without closing it is only forgotten, never touched.
#include "home/KvHomeLayer.h"

#include "home/KvBuild.h"
#include "home/KvBuildInfoPanel.h"
#include "home/KvBuildManagePanel.h"
#include "model/KvBuildId.h"

#include "engine/Log.h"

namespace Korvane {

namespace {

// The panel when it still stands in a scene; otherwise the reference is let go and null returned.
template <typename Panel> Panel* alive(Panel*& panel) {
    if (panel && !panel->getParent()) {
        panel->m_delegate = nullptr;
        panel->m_panelDelegate = nullptr;
        panel->release();
        panel = nullptr;
    }
    return panel;
}

} // namespace

void KvHomeLayer::openManage() {
    if (m_visit || alive(m_managePanel)) return;
    KvBuildManagePanel* panel = KvBuildManagePanel::create(m_builds, this);
    if (!panel) {
        eng::logWarning("KvHomeLayer", "home city: the management window could not be built");
        return;
    }
    panel->m_panelDelegate = this;
    panel->retain();
    m_managePanel = panel;
    panel->showInScene(true);
}

void KvHomeLayer::openInfo(KvBuild* node) {
    if (m_visit || !node) return;
    if (alive(m_infoPanel)) return;
    KvBuildInfoPanel* panel = KvBuildInfoPanel::create(node, this);
    if (!panel) return;
    panel->m_panelDelegate = this;
    panel->retain();
    m_infoPanel = panel;
    eng::logInfo("KvHomeLayer", "home city: info window of building %u", node->getBuildId()->serverId);
    panel->showInScene(true);
}

void KvHomeLayer::panelsGain() {
    if (alive(m_infoPanel)) m_infoPanel->gain();
    if (alive(m_managePanel)) m_managePanel->gain();
}

void KvHomeLayer::panelsProduct() {
    if (alive(m_infoPanel)) m_infoPanel->product();
    if (alive(m_managePanel)) m_managePanel->product();
}

void KvHomeLayer::panelsUplv() {
    if (alive(m_infoPanel)) m_infoPanel->uplv();
    if (alive(m_managePanel)) m_managePanel->uplv();
}

void KvHomeLayer::panelsUpdateTime() {
    if (alive(m_managePanel)) m_managePanel->updateTime();
    if (alive(m_infoPanel)) m_infoPanel->updateTime();
}

void KvHomeLayer::forgetPanel(KvDialogPanel* panel) {
    if (!panel) return;
    if (static_cast<KvDialogPanel*>(m_managePanel) == panel) {
        m_managePanel->m_delegate = nullptr;
        m_managePanel->release();
        m_managePanel = nullptr;
    }
    if (static_cast<KvDialogPanel*>(m_infoPanel) == panel) {
        m_infoPanel->m_delegate = nullptr;
        m_infoPanel->release();
        m_infoPanel = nullptr;
    }
}

void KvHomeLayer::closePanels() {
    // The windows may stay on screen a moment longer than the layer; they then call nothing.
    for (KvDialogPanel* panel :
         {static_cast<KvDialogPanel*>(m_managePanel), static_cast<KvDialogPanel*>(m_infoPanel)}) {
        if (!panel) continue;
        panel->m_panelDelegate = nullptr;
        forgetPanel(panel);
    }
}

} // namespace Korvane
