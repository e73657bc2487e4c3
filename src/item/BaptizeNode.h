// Tab 3 of the forging window: re-rolls one added attribute of a piece for a material (command 19),
// singly or, with the VIP privilege, as a batch of candidates picked in a dialog; a pending roll is
// accepted (21) or cancelled (20). The server keeps the pending roll; the tab redraws from the piece
// the window hands it after each equipment update. Keeps the piece by id. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "item/BaptizeAttributeListDelegate.h"
#include "item/NeedListDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class BaptizeAttributeListNode;
class BatchBaptizeNode;
class Equip;
class EquipFindTip;
class KvButton;
class KvDialog;
class NeedListNode;

class BaptizeNode : public eng::Node,
                    public KvButtonDelegate,
                    public BaptizeAttributeListDelegate,
                    public KvHttpPost1Delegate,
                    public NeedListDelegate,
                    public KvDialogDelegate {
public:
    static BaptizeNode* create();
    ~BaptizeNode() override;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onBaptizeAttributeListSel(BaptizeAttributeItem* item) override;
    void onHttpPostBack(PostInfo* info) override;
    void onNeedListSel(NeedItem* item) override;
    void onDialogClose(KvDialog* dialog) override;

    void setRes(Equip* piece);
    void onEquipAttrChange();
    void setIsVIP(bool vip);

    Equip* getPiece() const;
    KvButton* getResetButton() const { return m_reset; }
    KvButton* getBatchButton() const { return m_batch; }
    eng::Node* getConfirmBox() const { return m_confirm; }
    KvButton* getAcceptButton() const { return m_accept; }
    KvButton* getCancelButton() const { return m_cancel; }
    eng::LabelTTF* getConfirmText() const { return m_confirmText; }
    eng::LabelTTF* getName() const { return m_name; }
    BaptizeAttributeListNode* getList() const { return m_list; }
    NeedListNode* getNeedList() const { return m_needList; }
    KvDialog* getDialog() const { return m_dialog; }
    BatchBaptizeNode* getBatchContent() const { return m_batchContent; }
    int getChosen() const { return m_chosen; }
    bool isVIP() const { return m_vip; }
    bool isInFlight() const { return m_inFlight; }

private:
    void initResetPos();
    void renderUnBaptize();
    void renderCanBaptize();
    void renderVgd();
    void renderNeedInfo();
    void checkIsInAttr(int position);
    void renderNotBaptize();
    void renderAlreadyBaptize();
    void openBatchDialog(Equip* piece);
    void closeBatchDialog();
    void send(int command, const std::string& query, const char* waitKey);

    int m_pieceId = 0;
    eng::Node* m_picture = nullptr;             // child, or null
    eng::LabelTTF* m_name = nullptr;            // child
    NeedListNode* m_needList = nullptr;         // child, or null
    KvButton* m_reset = nullptr;                // child
    KvButton* m_batch = nullptr;                // child
    eng::Node* m_confirm = nullptr;             // child
    KvButton* m_accept = nullptr;               // child of the confirm box
    KvButton* m_cancel = nullptr;               // child of the confirm box
    eng::LabelTTF* m_confirmText = nullptr;     // child of the confirm box
    BaptizeAttributeListNode* m_list = nullptr; // child, or null
    int m_chosen = -1;
    int m_rollPos = -1;
    int m_rollId = 0;
    int m_rollValue = 0;
    KvDialog* m_dialog = nullptr;               // in the running scene while open
    BatchBaptizeNode* m_batchContent = nullptr; // the dialog's content
    EquipFindTip* m_findTip = nullptr;          // retained while kept
    bool m_vip = false;
    // Set while a 19, 20 or 21 is out, so a redraw meanwhile never opens the batch dialog.
    bool m_inFlight = false;
};

} // namespace Korvane
