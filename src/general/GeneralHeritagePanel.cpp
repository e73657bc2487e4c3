/*
 * Runs the window in which one general hands his heritage to another, paid in coins or gold. It
 * holds two info nodes and carries each one's id over to the other whenever a side changes, then
 * works out the price and whether the heritage button may be pressed. Ticking the gold box
 * switches the payment type, which the receiver's preview and the final request both carry. The
 * button sends the request at once for coins, or after a confirmation for gold. A valid reply
 * updates the roster and closes the window.
 */
#include "general/GeneralHeritagePanel.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/BatchCheckItem.h"
#include "general/GeneralHeritageInfoNode.h"
#include "general/GeneralUi.h"
#include "model/Formula.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvDialog.h"

#include <algorithm>

namespace Korvane {

namespace {

constexpr int kDoCmd = commandId(KvCommand::GeneralDoHeritage);

unsigned level(const GeneralModel* g) {
    // No general or a negative level counts as 0. Without the clamp a level of -1 would turn into
    // a huge unsigned number and a huge price.
    return static_cast<unsigned>(std::max(g ? g->lv : 0, 0));
}

} // namespace

GeneralHeritagePanel::~GeneralHeritagePanel() {
    // A reply that arrives after the window is gone must not be delivered to it.
    KvHttpPost1::instance()->destroy(this);
}

// Opens with the given general as giver and no receiver. An id of 0 leaves both sides empty until
// the player picks.
bool GeneralHeritagePanel::init(int generalId) {
    m_user = UserData::instance();
    m_generalId = generalId;
    const float w = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(GeneralUi::text("general_101"), eng::Size(w, 288))) return false;
    eng::Node* content = getContent();
    GeneralUi::box(content, "com_box.png", eng::Size(w - 18, 232), eng::Point(0.5f, 0),
                   eng::Point(w / 2, 26));
    m_back = KvButton::buttonWithImages("com_back.png", "com_back.png", "com_back.png", "com_click.wav");
    if (!m_back) return false;
    m_back->m_delegate = this;
    // The back button takes the place and the parent of the panel's own close button, which is
    // hidden. If the panel has none, it goes into the content instead.
    if (m_closeButton) {
        m_closeButton->setVisible(false);
        m_back->setAnchorPoint(eng::Point(0, 0));
        m_back->setPosition(m_closeButton->getPosition());
        if (eng::Node* parent = m_closeButton->getParent()) parent->addChild(m_back, kPanelZOrder);
    } else {
        content->addChild(m_back, kPanelZOrder);
    }
    GeneralUi::sprite(content, "general_op_arrow.png", eng::Point(0.5f, 0.5f), eng::Point(w / 2, 204));

    m_goldRow = eng::Node::create();
    content->addChild(m_goldRow, 2);
    m_goldCheck = BatchCheckItem::create();
    if (!m_goldCheck) return false;
    m_goldCheck->setRes(GeneralUi::text("general_119"), GeneralUi::kGreen);
    m_goldCheck->setPosition(eng::Point(200, 124));
    if (KvCheckBox* box = m_goldCheck->getCheckBox()) box->m_delegate = this;
    m_goldRow->addChild(m_goldCheck);
    // The text is a filler that renderGold replaces.
    m_priceLabel = GeneralUi::label(m_goldRow, "9999", 10, eng::Color3B::WHITE, eng::Point(0.5f, 0.5f),
                                    eng::Point(234, 96));
    GeneralUi::label(m_goldRow, GeneralUi::text("general_72"), 10, eng::Color3B::WHITE, eng::Point(0, 0.5f),
                     eng::Point(16, 9));
    m_goldRow->setVisible(goldAllowed());

    m_giver = new GeneralHeritageInfoNode();
    m_receiver = new GeneralHeritageInfoNode();
    const bool built =
        m_giver->init(GeneralHeritageInfoNode::Giver) && m_receiver->init(GeneralHeritageInfoNode::Receiver);
    // Both nodes are handed to the autorelease pool before the result is tested, so neither leaks
    // when one of them fails to build.
    m_giver->autorelease();
    m_receiver->autorelease();
    if (!built) return false;
    m_giver->m_delegate = this;
    m_receiver->m_delegate = this;
    m_giver->setPosition(eng::Point(11, 255));
    // The sides are 174 wide, so starting 185 from the right leaves a margin of 11, the same as
    // the giver has on the left.
    m_receiver->setPosition(eng::Point(w - 185, 255));
    content->addChild(m_giver, 3);
    content->addChild(m_receiver, 3);

    m_heritage = KvButton::buttonWithImages("gereral_inherit_up.png", "gereral_inherit_down.png",
                                            "gereral_inherit_disable.png", "com_click.wav");
    if (!m_heritage) return false;
    m_heritage->setPosition(eng::Point(w / 2, 142));
    m_heritage->m_delegate = this;
    content->addChild(m_heritage, 3);

    m_type = 1;
    // Opened without a general there is no giver to read.
    if (generalId != 0) {
        m_giver->setCurrentID(generalId);
        // The id is read back from the giver rather than taken from the argument, because it is 0
        // there if the roster doesn't hold that general. No preview is requested yet, as the
        // receiver has no general.
        m_receiver->setSourceID(m_giver->getGeneralId());
        renderGold();
    }
    resetHeritage();
    return true;
}

bool GeneralHeritagePanel::goldAllowed() const {
    // The configured level itself is enough: with a setting of 5, a player at VIP level 5 may pay
    // in gold.
    return m_user->getVipLv() >= replyToInt(GlobalConfig::getValueByName("gold_heritage_vip_lv").c_str());
}

bool GeneralHeritagePanel::isGoldTicked() const {
    return m_goldCheck && m_goldCheck->isChecked();
}

// Works out the price and its label together, so that m_price is the number the confirmation later
// asks about. If neither case applies, the price is 0 and the label empty.
void GeneralHeritagePanel::renderGold() {
    GeneralModel* giver = m_giver->getGeneral();
    GeneralModel* receiver = m_receiver->getGeneral();
    m_price = 0;
    std::string text;
    // The gold price depends on the giver's level alone, so it appears before a receiver is
    // chosen. The coin price needs the levels of both.
    if (goldAllowed() && isGoldTicked() && giver) {
        m_price = Formula::gold_heritage_need_gold(level(giver));
        text = std::to_string(m_price) + GeneralUi::text("general_65");
    } else if (giver && receiver) {
        m_price = Formula::coin_heritage_need_coin(level(giver), level(receiver));
        text = std::to_string(m_price) + GeneralUi::text("general_66");
    }
    m_priceLabel->setString(text);
}

void GeneralHeritagePanel::resetHeritage() {
    // doHeritage sends both ids without checking them, so the button stays disabled until both
    // sides have a general.
    m_heritage->setIsEnable(m_giver->getGeneral() && m_receiver->getGeneral());
}

void GeneralHeritagePanel::heritageHandler() {
    // Coins are spent without a question; a ticked gold box asks first.
    if (!isGoldTicked()) {
        doHeritage();
        return;
    }
    // The price asked is the one computed for the label, never a number read back from its text.
    const std::string question = GeneralUi::format(GeneralUi::text("general_52"), {m_price});
    KvDialog* dialog =
        KvDialog::dialogWithText(question.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->addTitle(commonText("tip"));
    // onDialogButtonClick recognises the confirmation by this tag.
    dialog->setTag(kGoldConfirmTag);
    dialog->setDelegate(this);
    dialog->setModal(true);
    dialog->show(KvDialog::kMessageBoxZOrder);
}

void GeneralHeritagePanel::doHeritage() {
    // The price isn't sent, just the two ids and the payment type.
    const std::string query = "&h_id=" + std::to_string(m_giver->getGeneralId()) +
                              "&i_id=" + std::to_string(m_receiver->getGeneralId()) +
                              "&type=" + std::to_string(m_type);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralDoHeritage, query.c_str(), nullptr,
                                       GeneralUi::text("general_120"));
}

void GeneralHeritagePanel::onButtonClick(KvButton* button) {
    if (button == m_back) {
        onClose();
        return;
    }
    if (button == m_heritage) {
        heritageHandler();
        return;
    }
    // Other buttons belong to the base panel.
    KvPanelV2::onButtonClick(button);
}

void GeneralHeritagePanel::onCheckChange(KvCheckBox* checkBox) {
    (void)checkBox;
    // Type 2 is gold and 1 is coins. It is set before the receiver is told, whose preview request
    // carries it; with both sides filled, each change of the tick fetches a new preview.
    m_type = isGoldTicked() ? 2 : 1;
    m_receiver->setConsumpType(m_type);
    renderGold();
}

void GeneralHeritagePanel::onGeneralHeritageInfoSel() {
    // When the giver changed, this makes the receiver ask for a new preview. When the receiver
    // changed, it has already asked, and the unchanged giver id returns early, so there is one
    // request in both cases.
    m_receiver->setSourceID(m_giver->getGeneralId());
    // For the giver the other id is just kept for its picker.
    if (m_receiver->getGeneral()) m_giver->setSourceID(m_receiver->getGeneralId());
    renderGold();
    resetHeritage();
}

void GeneralHeritagePanel::onDialogButtonClick(KvDialog* dialog, int index) {
    // Index 0 is taken as the Ok button; any other answer sends nothing.
    if (dialog && dialog->getTag() == kGoldConfirmTag && index == 0) doHeritage();
}

void GeneralHeritagePanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != kDoCmd) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (!replyMember(reply, "general|doheritage")) {
        GeneralUi::showBadData("GeneralHeritagePanel", "general|doheritage");
        return;
    }
    // The model gets the whole reply, not just the member tested above. Closing comes last, after
    // which the panel isn't touched.
    GeneralListModel::instance()->updateGenerals(reply);
    onClose();
}

} // namespace Korvane
