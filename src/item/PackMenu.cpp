// The bag row's menu and its dialogs.
#include "item/PackMenu.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "home/KvHubSeams.h"
#include "item/PackDescNode.h"
#include "item/PackItem.h"
#include "item/PackListNode.h"
#include "item/PackSellNode.h"
#include "item/PackUseNode.h"
#include "item/RspGetShiftInfo.h"
#include "model/Formula.h"
#include "model/GlobalConfig.h"
#include "model/IPackItem.h"
#include "model/PackGrid.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <string>

namespace Korvane {

namespace {

const char* packText(const char* key) {
    return KvTextManage::instance()->get("pack_CN.json", key);
}

// Places a button by its top edge, centred across the menu. It returns null without adding
// anything if the button cannot be made.
KvButton* menuButton(const char* title, float y, KvButtonDelegate* delegate, eng::Node* parent) {
    KvButton* button = KvButton::getCommonButtonV2(title, 2, "com_click.wav");
    if (!button) return nullptr;
    button->m_delegate = delegate;
    button->setAnchorPoint(eng::Point(0.5f, 1));
    button->setPosition(PackMenu::kWidth / 2, y);
    parent->addChild(button, 1);
    return button;
}

} // namespace

PackMenu* PackMenu::create(PackListNode* list) {
    auto* menu = new PackMenu();
    return eng::finishCreate(menu, menu->init(list));
}

// Cuts every way back to this menu: the pending request, the listeners held by the open dialogs'
// contents, and the dialogs' own delegates. The dialogs are not closed, only let go.
PackMenu::~PackMenu() {
    KvHttpPost1::instance()->destroy(this);
    // Dialogs still open outlive the menu: their nodes must not report to it.
    if (m_descNode) {
        // The description reports through its buttons' delegates, so both are cleared; the other
        // two contents hold a single listener.
        m_descNode->getUseButton()->m_delegate = nullptr;
        m_descNode->getSellButton()->m_delegate = nullptr;
    }
    if (m_useNode) m_useNode->m_listener = nullptr;
    if (m_sellNode) m_sellNode->m_listener = nullptr;
    forget(m_descDialog);
    forget(m_useDialog);
    forget(m_sellDialog);
    forget(m_shiftDialog);
}

// The list is kept as a plain pointer and is only told to drop its selection.
bool PackMenu::init(PackListNode* list) {
    if (!eng::Node::init()) return false;
    m_list = list;
    setContentSize(eng::Size(kWidth, kHeight));
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_descButton = menuButton(packText("pack_78"), kHeight, this, this);
    if (!m_descButton) return false;
    // The first button's height sets the spacing, so it must exist by now. With a height of 30 the
    // tops lie at kHeight, kHeight - 31 and kHeight - 62, leaving a gap of 1.
    const float step = m_descButton->getContentSize().height + 1;
    m_useButton = menuButton(commonText("Use"), kHeight - step, this, this);
    m_sellButton = menuButton(commonText("Sell"), kHeight - 2 * step, this, this);
    return m_useButton && m_sellButton;
}

// Finds the slot by position at each use, so a slot emptied or refilled since the press is seen as
// it is now.
const PackGrid* PackMenu::slot() const {
    return PackList::instance()->getGridByPos(m_pos);
}

// Remembers only the position. A null grid or an empty slot disables all three buttons.
void PackMenu::setRes(const PackGrid* grid) {
    m_pos = grid ? grid->position : 0;
    const IPackItem* item = grid ? grid->item : nullptr;
    m_useButton->setIsEnable(PackItem::canUse(item));
    m_sellButton->setIsEnable(PackItem::canSell(item));
    m_descButton->setIsEnable(item != nullptr);
}

void PackMenu::leaveList() {
    setVisible(false);
    if (m_list) m_list->clearSelection();
}

// Shows the node in a modal dialog that reports to this menu. The extra retain keeps the pointer
// valid while a member holds it, and forget gives it back; the caller must therefore store the
// result.
KvDialog* PackMenu::wrap(eng::Node* node, const char* title) {
    KvDialog* dialog = KvDialog::dialogWithContent(node, nullptr);
    if (!dialog) return nullptr;
    dialog->showCloseButton();
    dialog->addTitle(title);
    dialog->setDelegate(this);
    dialog->setModal(true);
    dialog->show(KvDialog::kMessageBoxZOrder);
    dialog->retain();
    return dialog;
}

// Ends the hold taken by retain. The member is cleared first, so code reached from the calls below
// finds no dialog there, and calling it again with an empty member does nothing.
void PackMenu::forget(KvDialog*& dialog) {
    if (!dialog) return;
    KvDialog* gone = dialog;
    dialog = nullptr;
    gone->setDelegate(nullptr);
    gone->release();
}

// Opens the description of the item now in the slot, and does nothing while one is already open.
// The node is remembered only if its dialog was made, so m_descNode goes with a live m_descDialog.
void PackMenu::showDesc() {
    const PackGrid* grid = slot();
    if (!grid || !grid->item || m_descDialog) return;
    PackDescNode* node = PackDescNode::create(grid, this);
    if (!node) return;
    if ((m_descDialog = wrap(node, grid->item->name().c_str()))) m_descNode = node;
    leaveList();
}

// Checks canUse again instead of relying on the button, because the slot may have changed and the
// description's Use button leads here as well.
void PackMenu::showUse() {
    const PackGrid* grid = slot();
    if (!grid || !PackItem::canUse(grid->item) || m_useDialog) return;
    PackUseNode* node = PackUseNode::create();
    if (!node) return;
    node->setRes(grid);
    node->m_listener = this;
    if ((m_useDialog = wrap(node, commonText("Use")))) m_useNode = node;
    leaveList();
}

// Works like showUse with the selling rule. The amount is read from the node when OK is pressed,
// not here.
void PackMenu::showSell() {
    const PackGrid* grid = slot();
    if (!grid || !PackItem::canSell(grid->item) || m_sellDialog) return;
    PackSellNode* node = PackSellNode::create();
    if (!node) return;
    node->setRes(grid);
    node->m_listener = this;
    if ((m_sellDialog = wrap(node, commonText("Sell")))) m_sellNode = node;
    leaveList();
}

// Receives the presses of the menu's own buttons and of the contents of its dialogs. A content's
// buttons are compared only while that content is remembered.
void PackMenu::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_descButton) return showDesc();
    if (button == m_useButton) return showUse();
    if (button == m_sellButton) return showSell();
    if (m_descNode && (button == m_descNode->getUseButton() || button == m_descNode->getSellButton())) {
        // Read before the close, since onDialogClose clears m_descNode. The next dialog opens for
        // the same slot because m_pos is kept.
        const bool use = button == m_descNode->getUseButton();
        if (KvDialog* open = m_descDialog) open->close();
        return use ? showUse() : showSell();
    }
    if (m_sellNode && m_sellDialog) {
        if (button == m_sellNode->getOkButton()) {
            // Sold before closing, while the node still holds the position and the count.
            PackList::instance()->doSellItem(m_sellNode->getPos(), m_sellNode->getShownCount());
            m_sellDialog->close();
            return;
        }
        if (button == m_sellNode->getCancelButton()) return m_sellDialog->close();
    }
    if (m_useNode && m_useDialog) {
        if (button == m_useNode->getOkButton()) {
            // Kept in a member because the reply to the shift request arrives after the use dialog
            // is gone, and its text needs the prop's name.
            m_usedItemId = m_useNode->getItemId();
            const int pos = m_useNode->getPos();
            const int count = m_useNode->getShownCount();
            // Position and count were copied above, so the dialog can go before doUse shows a
            // message or starts a request.
            m_useDialog->close();
            doUse(pos, count);
            return;
        }
        if (button == m_useNode->getCancelButton()) return m_useDialog->close();
    }
}

// The content pointer is cleared together with its dialog, so later presses are not compared with
// buttons of a closed one. A dialog this menu does not hold is ignored.
void PackMenu::onDialogClose(KvDialog* dialog) {
    if (!dialog) return;
    if (dialog == m_descDialog) {
        m_descNode = nullptr;
        forget(m_descDialog);
    } else if (dialog == m_useDialog) {
        m_useNode = nullptr;
        forget(m_useDialog);
    } else if (dialog == m_sellDialog) {
        m_sellNode = nullptr;
        forget(m_sellDialog);
    } else if (dialog == m_shiftDialog) {
        forget(m_shiftDialog);
    }
}

// The prop named by country_shift_props is not used up here: it starts a query whose reply leads
// to a confirmation. Anything else goes straight to the bag's doUseItem.
void PackMenu::doUse(int pos, int count) {
    const PackGrid* grid = PackList::instance()->getGridByPos(pos);
    const IPackItem* item = grid ? grid->item : nullptr;
    const int shiftProp = replyToInt(GlobalConfig::getValueByName("country_shift_props").c_str());
    // A configured id of 0 means no such prop, so no item is treated as one.
    if (item && shiftProp != 0 && item->itemID() == shiftProp) {
        // A player whose country is 0 gets a message, and no request is sent.
        if (UserData::instance()->getCountry() == 0) {
            KvMessageTip::showWithMessage(KvMessageTipFailure, "", packText("pack_75"));
            return;
        }
        initGetShiftInfo();
        return;
    }
    PackList::instance()->doUseItem(pos, count);
}

void PackMenu::initGetShiftInfo() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetShiftInfo, "", nullptr, "");
}

// Handles the reply to initGetShiftInfo; other commands and failed requests are passed over
// silently. It ends in a message when the data is incomplete or the waiting time still runs, and
// otherwise in a dialog that states the cost.
void PackMenu::onHttpPostBack(PostInfo* info) {
    if (!info || info->cmdId != commandId(KvCommand::CountryGetShiftInfo) ||
        info->status != PostInfo::Success)
        return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* block = replyObject(reply, "country|getshiftinfo");
    // The block is accepted under either spelling of its key.
    if (!block) block = replyObject(reply, "Country|getShiftInfo");
    // Without its numbers the state would read as free and offer a change the server may refuse.
    if (block && (!replyMember(block, "shift_num") || !replyMember(block, "shift_time"))) {
        eng::logWarning("PackMenu", "[Pack] reply of 72 lacks shift_num or shift_time");
        block = nullptr;
    }
    if (!block) {
        eng::logWarning("PackMenu", "[Pack] reply of 72 lacks country|getshiftinfo");
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        return;
    }
    const RspGetShiftInfo shift = RspGetShiftInfo::decode(block);
    // An end time equal to the server time still counts as waiting.
    if (static_cast<long long>(shift.shift_time) >= UserData::instance()->getServerTime()) {
        KvMessageTip::showWithMessage(KvMessageTipFailure, "", packText("pack_74"));
        return;
    }
    const std::string medal = GlobalConfig::getValueByName("medal_retain");
    const std::string prop = PackList::instance()->getPropInfo(m_usedItemId).name;
    // A negative count is passed as 0, since the cast alone would turn -1 into 4294967295.
    const int cost =
        Formula::country_shift_cost(shift.shift_num < 0 ? 0u : static_cast<unsigned>(shift.shift_num));
    const std::string line =
        kvFormatText(packText("pack_73_1"), {std::to_string(static_cast<long long>(shift.shift_num) + 1),
                                             prop, std::to_string(cost), medal});
    eng::Node* box = eng::Node::create();
    box->setContentSize(eng::Size(254, 80));
    KvColorLabel* label = KvColorLabel::label();
    // Without the label the dialog still opens with the note below.
    if (label) {
        label->setRealStr(line);
        label->appendStringAutoWrap(line.c_str(), 16, 3, eng::Color3B::WHITE, 12);
        label->setPosition(0, 80);
        box->addChild(label);
    }
    eng::LabelTTF* note = eng::LabelTTF::create(kvFormatText(packText("pack_73_2"), {medal}), "Arial", 12);
    note->setColor(eng::Color3B(0, 255, 128));
    note->setPosition(127, 8);
    box->addChild(note);
    // An earlier confirmation is let go before its pointer is overwritten; otherwise its retain
    // would have no matching release and its buttons would still report here.
    forget(m_shiftDialog);
    KvDialog* dialog = KvDialog::dialogWithContent(box, commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->addTitle(commonText("tip"));
    // The tag is how onDialogButtonClick recognises this dialog among those that report to the
    // menu.
    dialog->setTag(kShiftTag);
    dialog->setDelegate(this);
    dialog->setModal(true);
    dialog->show(KvDialog::kMessageBoxZOrder);
    dialog->retain();
    m_shiftDialog = dialog;
}

// Only index 0 of the shift dialog goes on; any other button has no effect here.
void PackMenu::onDialogButtonClick(KvDialog* dialog, int index) {
    if (dialog && dialog->getTag() == kShiftTag && index == 0) shiftAlertHandler();
}

// Sends no request of its own: the change continues in the window reached through the hub's seam.
void PackMenu::shiftAlertHandler() {
    KvHubSeams::sceneWindows().call(KvHubSeams::kChangeCountry);
}

} // namespace Korvane
