// The player contest's bracket.
#include "union/BSMatchPanel.h"

#include "model/BestUnionType.h"
#include "union/BSBetRankPanel.h"
#include "union/BSFightPanel.h"
#include "union/BSSelfMatchPanel.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace Korvane {

// Adapts the shared bracket to the player contest: the constructor passes the contest kind, init
// swaps the pictures, and the handlers open the player versions of the windows. The fight list
// opens inside this panel and reports back to it; the other two open in the running scene.
BSMatchPanel::BSMatchPanel() : MatchPanel(ContestKind::playerContest()) {}

bool BSMatchPanel::init(int old) {
    // Set before the base init, so the values are in place while it builds the window.
    m_background = "best_user32_BG.png";
    m_selfFrame = "best_user_myMSG.png";
    m_arrowsBob = false;
    return MatchPanel::init(old);
}

std::vector<int> BSMatchPanel::markerRounds(const std::string& stage) {
    // Rounds add up as the contest advances: the stage EIGHT gives 8 and 16, FOUR adds 4. A stage
    // not named here gives an empty list, and ptnRender then draws no markers.
    if (stage == BestUnionType::SIXTEEN || stage == BestUnionType::SIXTEEN_END) return {16};
    if (stage == BestUnionType::EIGHT || stage == BestUnionType::EIGHT_END) return {8, 16};
    if (stage == BestUnionType::FOUR || stage == BestUnionType::FOUR_END) return {4, 8, 16};
    if (stage == BestUnionType::TWO || stage == BestUnionType::TWO_END || stage == BestUnionType::ONE ||
        stage == BestUnionType::ONE_END || stage == BestUnionType::REWARD || stage == BestUnionType::JOIN)
        return {2, 4, 8, 16};
    return {};
}

void BSMatchPanel::ptnRender() {
    for (int round : markerRounds(m_kind.stage()))
        ptnRenderVisible(round);
}

void BSMatchPanel::openFightBox(std::string pos) {
    auto* panel = new BSFightPanel();
    if (!panel->init(pos, isOld)) {
        eng::logWarning("BSMatchPanel", "the fight list could not be built");
        // Still holds the reference from new here, as autorelease comes only after a successful
        // init.
        panel->release();
        return;
    }
    panel->autorelease();
    panel->showInParent(this, true);
    panel->fightPanelDelegate = this;
}

void BSMatchPanel::rankHandler() {
    auto* panel = new BSBetRankPanel();
    if (!eng::finishCreate(panel, panel->init())) return;
    panel->showInScene(true);
}

void BSMatchPanel::selfHandler() {
    auto* panel = new BSSelfMatchPanel();
    if (!eng::finishCreate(panel, panel->init())) return;
    panel->showInScene(true);
}

} // namespace Korvane
