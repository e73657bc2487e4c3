// The bag row's pop-up menu (60 x 79): details, Use and Sell, enabled by the action table. It opens
// the description, use and sell dialogs (one of each at a time, forgotten when it closes), sends the
// sale and use through the bag model, and leads the country-change prop to the change-country
// screen after command 72 and a confirmation. It keeps the slot's position and the used item's id,
// never the items, which a bag update or a logout may free. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvDialog;
class PackDescNode;
class PackListNode;
class PackSellNode;
class PackUseNode;
struct PackGrid;

class PackMenu : public eng::Node,
                 public KvButtonDelegate,
                 public KvHttpPost1Delegate,
                 public KvDialogDelegate {
public:
    static constexpr float kWidth = 60;
    static constexpr float kHeight = 79;
    static constexpr int kShiftTag = 1;

    static PackMenu* create(PackListNode* list);
    ~PackMenu() override;
    using eng::Node::init;
    bool init(PackListNode* list);

    void setRes(const PackGrid* slot);
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onDialogClose(KvDialog* dialog) override;

    // The use rule: the country-change prop asks for the change state, anything else is used.
    void doUse(int pos, int count);
    // Command 72.
    void initGetShiftInfo();
    // The confirmed country change: the change-country screen over the scene.
    void shiftAlertHandler();

    int getPos() const { return m_pos; }
    int getUsedItemId() const { return m_usedItemId; }
    KvButton* getDescButton() const { return m_descButton; }
    KvButton* getUseButton() const { return m_useButton; }
    KvButton* getSellButton() const { return m_sellButton; }
    PackDescNode* getDescNode() const { return m_descNode; }
    PackUseNode* getUseNode() const { return m_useNode; }
    PackSellNode* getSellNode() const { return m_sellNode; }
    KvDialog* getDescDialog() const { return m_descDialog; }
    KvDialog* getUseDialog() const { return m_useDialog; }
    KvDialog* getSellDialog() const { return m_sellDialog; }
    KvDialog* getShiftDialog() const { return m_shiftDialog; }

private:
    PackMenu() = default;
    void showDesc();
    void showUse();
    void showSell();
    // Wraps the node in a dialog with a close button and no bottom buttons; one reference kept.
    KvDialog* wrap(eng::Node* node, const char* title);
    void forget(KvDialog*& dialog);
    // The menu hides and the list forgets its selection once a dialog opens.
    void leaveList();
    const PackGrid* slot() const;

    PackListNode* m_list = nullptr;     // owns the menu
    KvButton* m_descButton = nullptr;   // child
    KvButton* m_useButton = nullptr;    // child
    KvButton* m_sellButton = nullptr;   // child
    PackDescNode* m_descNode = nullptr; // in m_descDialog
    PackUseNode* m_useNode = nullptr;   // in m_useDialog
    PackSellNode* m_sellNode = nullptr; // in m_sellDialog
    KvDialog* m_descDialog = nullptr;   // retained
    KvDialog* m_useDialog = nullptr;    // retained
    KvDialog* m_sellDialog = nullptr;   // retained
    KvDialog* m_shiftDialog = nullptr;  // retained, the country-change confirmation
    int m_pos = 0;
    int m_usedItemId = 0;
};

} // namespace Korvane
