// The bracket of a weekly contest on three pages (1 upper half, 2 final, 3 lower half): names in
// their places, each entrant's path coloured as far as it came, a marker on every decided match
// that opens its fight list, supporting one entrant while the stage allows it, the support ranking
// and the own results. Opened by the contest panel on the bracket reply; the chosen fight goes up
// through fightPanelDelegate. Main thread only; owned by the contest panel.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvScrollLayerDelegate.h"
#include "union/ContestKind.h"
#include "union/FightPanelDelegate.h"
#include "union/MatchDelegate.h"
#include "union/MatchInfo.h"

#include <string>
#include <vector>

namespace Korvane {

class AMatchNode;
class BMatchNode;
class EndMatchNode;
class MatchNode;

class MatchPanel : public KvPanelV2,
                   public MatchDelegate,
                   public KvHttpPost1Delegate,
                   public KvDialogDelegate,
                   public KvScrollLayerDelegate,
                   public FightPanelDelegate {
public:
    static constexpr int kSupportTag = 1;

    explicit MatchPanel(const ContestKind& kind = ContestKind::unionContest());
    ~MatchPanel() override;

    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onScrollPageChanged(int) override {}
    void onMatchClick(std::string key) override;
    void onFightPanelSel(WarInfo fight) override;
    virtual void rankHandler();
    virtual void selfHandler();
    virtual void render();
    virtual void posHanler() {}
    virtual void ptnRender();
    virtual void renderEnd();
    virtual void betClickHandler(MatchInfo entry);
    virtual void viewHandler();
    virtual void ptnRenderVisible(int round);
    virtual void openFightBox(std::string pos);
    using KvPanelV2::init;
    virtual bool init(int old);

    void updateRender() { render(); }
    void rightHandler();
    void leftHandler();
    bool isHanveData(int pos) const;
    MatchInfo getItemInfo(int pos) const;

    // The five line keys of the path from the entrant at pos to the final.
    static std::vector<std::string> getPath(int pos);
    // 1 to 4 for the lines of the rounds of 32, 16, quarter- and semi-finals ("l" in front); 0 else.
    static int getLineNum(const std::string& key);
    // The entrant positions under match i of round r (16, 8, 4 or 2).
    static std::vector<int> getPtnData(int match, int round);
    // The "|"-joined slots under the marker "p<match><round>"; empty for a key of no known round.
    static std::string slotsOfMarker(const std::string& key);
    // The rounds whose markers a stage shows.
    static std::vector<int> markerRounds(const std::string& stage);

    std::vector<MatchInfo> matchList;
    int supportUnionId = 0;
    int isOld = 0;
    bool canSupport = false;
    int page = 1;
    AMatchNode* aNode = nullptr; // the page on screen, a descendant
    BMatchNode* bNode = nullptr;
    EndMatchNode* endNode = nullptr;
    MatchNode* curNode = nullptr;
    FightPanelDelegate* fightPanelDelegate = nullptr; // not owned
    KvButton* rankButton = nullptr;                   // descendants
    KvButton* selfButton = nullptr;
    KvButton* leftArrow = nullptr;
    KvButton* rightArrow = nullptr;

protected:
    void lineRender(int pos, int unused, int rank, bool supported);
    const ContestKind& m_kind;
    // What the player contest's bracket shows differently, set before init.
    const char* m_background = "best_union32_BG.png";
    const char* m_selfFrame = "best_union32_myunion.png";
    bool m_arrowsBob = true;

private:
    void showAMatchNode();
    void showBMatchNode();
    void showEMatchNode();
    void removePageNode();
    void placePage(eng::Node* node);
    bool inHalfOnScreen(int pos) const;
};

} // namespace Korvane
