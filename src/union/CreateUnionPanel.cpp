// The founding window: layout, the two editors, the checks and the reply of addNewUnion.
#include "union/CreateUnionPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "model/UnionModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvUTF8Char.h"
#include "union/CreateSimpleNamePanel.h"
#include "union/CreateUnionNamePanel.h"
#include "union/UnionUi.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// Collects a name and a mark through two separate editors, checks them and posts the founding
// request. Each input button opens an editor whose OK button reports to this panel's
// onButtonClick, which copies the text, closes the editor and drops the reference. The panel's own
// OK runs check and posts only when that finds nothing wrong; the answer arrives in
// onHttpPostBack, which opens the union box and closes the window. m_name and m_mark are the data
// sent, while the labels merely show them.
KvButton* inputButton(eng::Node* parent, const eng::Point& at) {
    eng::Node* face = KvStretchableImage::boxOfFrame("com_input_BG.png", eng::Size(154, 24));
    KvButton* button = KvButton::buttonWithNode(face, nullptr);
    button->setAnchorPoint(eng::Point(0, 0.5f));
    button->setPosition(at);
    parent->addChild(button);
    return button;
}

} // namespace

// Editors live in the scene and can outlast this panel, so dropEditor has to clear their OK
// buttons' delegate, or a later press would call a destroyed object.
CreateUnionPanel::~CreateUnionPanel() {
    KvHttpPost1::instance()->destroy(this);
    dropEditor(m_nameEditor);
    dropEditor(m_markEditor);
}

bool CreateUnionPanel::init() {
    const float w = eng::Director::instance()->getWinSize().width;
    // On a screen 480 wide c is 468 and mid below is 234, the same as c / 2, so offsets from mid
    // are offsets from the content's centre.
    const float c = w - 12;
    if (!KvPanelV2::init(UnionUi::text("union_44"), eng::Size(c, 288))) return false;
    eng::Node* content = getContent();
    // The layout is measured on the screen; the content sits 6 units in.
    const float mid = w / 2 - 6;
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(c - 18, 250));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(c / 2, 10));
    content->addChild(box);
    eng::LabelTTF* nameCaption = UnionUi::label(content, UnionUi::text("union_81"), 12, UnionUi::kCaption,
                                                eng::Point(0, 0.5f), eng::Point(mid - 190, 226));
    UnionUi::label(content, UnionUi::text("union_27"), 12, eng::Color3B(0, 255, 0), eng::Point(0.5f, 0.5f),
                   eng::Point(mid - 190 + nameCaption->getContentSize().width / 2, 170));

    m_nameButton = inputButton(content, eng::Point(mid - 195, 198));
    // Child of the content, not of the button: the button's left edge is at mid - 195 and its face
    // is 154 wide, so adding 77 centres the text on it.
    m_nameLabel = UnionUi::label(content, UnionUi::text("union_2"), 12, UnionUi::kValue,
                                 eng::Point(0.5f, 0.5f), eng::Point(mid - 195 + 77, 198));
    UnionUi::label(content, UnionUi::text("union_82"), 12, UnionUi::kCaption, eng::Point(0, 0.5f),
                   eng::Point(mid - 190, 128));
    m_markButton = inputButton(content, eng::Point(mid - 195, 100));
    m_markLabel = UnionUi::label(content, UnionUi::text("union_3"), 12, UnionUi::kValue,
                                 eng::Point(0.5f, 0.5f), eng::Point(mid - 195 + 77, 100));

    eng::Node* signet = UnionUi::picture(this, UnionModel::instance()->getUnionVipInfo(1).pic);
    signet->setPosition(eng::Point(mid + 106, 200));
    content->addChild(signet);
    // Shares the signet's position but sits on layer 2 to be drawn over it; empty until the
    // preview button copies m_mark in.
    m_previewLabel = KvShadowLabel::create("", "Arial", 16);
    m_previewLabel->setPosition(eng::Point(mid + 106, 200));
    content->addChild(m_previewLabel, 2);
    m_previewButton = KvButton::getCommonButtonV2(UnionUi::text("union_83"), 65538, nullptr);
    m_previewButton->setPosition(eng::Point(mid + 106, 146));
    content->addChild(m_previewButton);

    eng::Node* line = UnionUi::sprite("common_un_line.png");
    line->setPosition(eng::Point(c / 2, 56));
    content->addChild(line);
    m_okButton = KvButton::getCommonButtonV2(commonText("Ok_2"), 65538, nullptr);
    m_okButton->setPosition(eng::Point(mid - 64, 30));
    content->addChild(m_okButton);
    m_cancelButton = KvButton::getCommonButtonV2(commonText("Cancel_2"), 2, nullptr);
    m_cancelButton->setPosition(eng::Point(mid + 64, 30));
    content->addChild(m_cancelButton);
    for (KvButton* button : {m_nameButton, m_markButton, m_previewButton, m_okButton, m_cancelButton})
        button->m_delegate = this;

    eng::LabelTTF* cost = UnionUi::label(content, UnionUi::text("union_28"), 12, eng::Color3B(255, 255, 0),
                                         eng::Point(0, 0.5f), eng::Point(mid + 48, 103));
    // Price and coin follow the measured width of the text before them. With mid at 234 and a
    // caption 60 wide, the price starts at 342, and the coin where the price ends.
    const float costX = mid + 48 + cost->getContentSize().width;
    eng::LabelTTF* price =
        UnionUi::label(content, "1000", 10, UnionUi::kValue, eng::Point(0, 0.5f), eng::Point(costX, 103));
    eng::Node* coin = UnionUi::sprite("common_silvercoin.png");
    coin->setAnchorPoint(eng::Point(0, 0.5f));
    coin->setPosition(eng::Point(costX + price->getContentSize().width, 103));
    content->addChild(coin);
    return true;
}

// Taking the slot by reference lets it be nulled here. The delegate is cleared before the release,
// which may be what frees the editor and its button.
void CreateUnionPanel::dropEditor(CreateUnionNamePanel*& editor) {
    if (!editor) return;
    if (editor->getOkButton()) editor->getOkButton()->m_delegate = nullptr;
    editor->release();
    editor = nullptr;
}

void CreateUnionPanel::openEditor(bool mark) {
    CreateUnionNamePanel*& slot = mark ? m_markEditor : m_nameEditor;
    // Cancel closes an editor without telling this panel, so the slot may still hold one that has
    // left the scene; only one with a parent needs closing.
    if (slot && slot->getParent()) slot->onClose();
    dropEditor(slot);
    CreateUnionNamePanel* editor = mark ? new CreateSimpleNamePanel() : new CreateUnionNamePanel();
    if (!eng::finishCreate(editor, editor->init())) return;
    editor->showInScene(true);
    editor->getOkButton()->m_delegate = this;
    // Keeps the pointer in the slot valid after the scene lets go of a closed editor; dropEditor
    // gives this reference back.
    editor->retain();
    slot = editor;
}

// Returns null when both texts pass, else the key of the message to show. Length is counted in
// characters, not bytes: a name of two Chinese characters takes six bytes in UTF-8 but counts as 2
// and passes. Two spaces also count as 2, which is why the trimmed name is tested too. An empty
// mark gets past the length test and is caught by the trim.
const char* CreateUnionPanel::check() const {
    const int count = KvUTF8Char::getUTF8CharCount(m_name.c_str());
    if (count < 2 || count > 8) return "union_81";
    if (UnionUi::trim(m_name).empty()) return "union_2";
    if (KvUTF8Char::getUTF8CharCount(m_mark.c_str()) > 1) return "union_3";
    if (UnionUi::trim(m_mark).empty()) return "union_3";
    return nullptr;
}

void CreateUnionPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (m_nameEditor && button == m_nameEditor->getOkButton()) {
        // The text has to be read before the editor is closed and dropped.
        m_name = m_nameEditor->getString();
        m_nameLabel->setString(m_name);
        m_nameEditor->onClose();
        dropEditor(m_nameEditor);
    } else if (m_markEditor && button == m_markEditor->getOkButton()) {
        m_mark = m_markEditor->getString();
        m_markLabel->setString(m_mark);
        m_markEditor->onClose();
        dropEditor(m_markEditor);
    } else if (button == m_nameButton) {
        openEditor(false);
    } else if (button == m_markButton) {
        openEditor(true);
    } else if (button == m_previewButton) {
        m_previewLabel->setString(m_mark.c_str());
    } else if (button == m_okButton) {
        if (const char* failure = check()) {
            KvMessageTip::showWithMessage(KvMessageTipFailure, nullptr, UnionUi::text(failure));
            return;
        }
        // Encoding keeps a typed & or = from being read as part of the query's own structure.
        const std::string query =
            "&name=" + KvUrlEncoder::encode(m_name) + "&s_name=" + KvUrlEncoder::encode(m_mark);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionAddNewUnion, query.c_str(), nullptr,
                                           UnionUi::text("union_84"));
    } else if (button == m_cancelButton) {
        if (UserData::instance()->getUnionId() == 0) UnionModel::instance()->openUnionBox();
        onClose();
    } else {
        KvPanelV2::onButtonClick(button);
    }
}

void CreateUnionPanel::onTouchUp(eng::Node* node, KvTouchEvent* event) {
    (void)event;
    if (!node) return;
    if (node->getTag() == 1) openEditor(false);
    if (node->getTag() == 2) openEditor(true);
}

// Failed posts and replies to other commands are ignored. A reply without its member shows an
// error and leaves the window open with the typed texts kept.
void CreateUnionPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != commandId(KvCommand::UnionAddNewUnion)) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (!replyMember(reply, "union|addnewunion")) {
        eng::logWarning("CreateUnionPanel", "addNewUnion reply without its member");
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), "创建失败", nullptr);
        return;
    }
    UnionModel::instance()->openUnionBox();
    onClose();
}

} // namespace Korvane
