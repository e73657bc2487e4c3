// The forging window: the player's generals in a roster, the six slots of the chosen general in a
// strip, and four tabs that forge the piece in the chosen slot (enhancement, quality, stars, re-roll);
// an empty slot shows an offer to buy a piece and wear it, or to wear one from the bag in the generals
// window. It owns no equipment data: it redraws from the generals (136), bag (160) and equipment (161)
// notices, keeping the general, slot and piece by id so a refresh or a logout never leaves it a freed
// record. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "item/EquipItemListDelegate.h"
#include "model/EquipListDelegate.h"
#include "model/GeneralListDelegate.h"
#include "model/PackListDelegate.h"
#include "ui/KvGeneralRoster.h"
#include "ui/KvPanelV2.h"

#include <array>

namespace Korvane {

class BaptizeNode;
class ComposeNode;
class EnhancedNode;
class Equip;
class EquipListNode;
class EquipSellNode;
class GeneralModel;
class UpStarNode;

class EquipPanel : public KvPanelV2,
                   public EquipItemListDelegate,
                   public KvHttpPost1Delegate,
                   public GeneralListDelegate,
                   public PackListDelegate,
                   public EquipListDelegate {
public:
    enum Page { Enhance = 0, Compose = 1, UpStar = 2, Reroll = 3 };
    static constexpr int kPages = 4;
    static constexpr int kCloseGuideId = 205018;
    static constexpr int kBuyGuideId = 111012;

    EquipPanel();
    ~EquipPanel() override;

    using KvPanelV2::init;
    // An unknown page opens the enhance page.
    bool init(int page);
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onClose() override;
    // A roster row was chosen: its general and row.
    void onGeneralListSel(GeneralModel* general, int row);
    void onEquipListSel(EquipItem* item) override;
    void onHttpPostBack(PostInfo* info) override;
    void onGeneralSel(unsigned char code) override;
    void onPackSel(unsigned char code) override;
    void onEquipSel(unsigned char code) override;

    int getPage() const { return m_page; }
    KvButton* getTab(int page) const { return m_tabs[static_cast<std::size_t>(page)]; }
    eng::Node* getRoster() const { return m_roster.node; }
    EquipListNode* getStrip() const { return m_strip; }
    EnhancedNode* getEnhancedNode() const { return m_enhanced; }
    ComposeNode* getComposeNode() const { return m_compose; }
    UpStarNode* getUpStarNode() const { return m_upStar; }
    BaptizeNode* getBaptizeNode() const { return m_baptize; }
    EquipSellNode* getSellNode() const { return m_sell; }
    // The tab node now shown, whichever it is; null before the first.
    eng::Node* getTabNode() const;
    GeneralModel* getGeneral() const;
    int getRow() const { return m_row; }
    int getIndex() const { return m_index; }
    Equip* getPiece() const;

private:
    void resetEquip();
    void showTab(int page);
    void hideTabs();
    void handPiece(Equip* piece);
    void showEquipSellNode(int index, GeneralModel* general);
    void hideEquipSellNode();
    void buyHandler();
    void useHandler();

    std::array<KvButton*, kPages> m_tabs = {}; // children of the content, in tab order
    int m_page = Enhance;
    KvGeneralRoster::Roster m_roster; // its node a child of the content
    int m_gId = 0;
    unsigned char m_row = 0;
    unsigned char m_index = 0;
    EquipListNode* m_strip = nullptr;   // child of the content
    EnhancedNode* m_enhanced = nullptr; // child of the content, at most one tab node at a time
    ComposeNode* m_compose = nullptr;
    UpStarNode* m_upStar = nullptr;
    BaptizeNode* m_baptize = nullptr;
    EquipSellNode* m_sell = nullptr; // child of the content, or null
    int m_pieceId = 0;
    bool m_listening = false;
};

} // namespace Korvane
