// The union list: its layout, the search, the applications and the replies of getUserApply,
// findUnion, getUnionList, applyAddUnion and cancelApply.
#include "union/ApplayUnionPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "model/UnionModel.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "union/ApplyUnionItem.h"
#include "union/ApplyUnionListNode.h"
#include "union/CreateUnionPanel.h"
#include "union/UnionUi.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

constexpr const char* kTag = "ApplayUnionPanel";

// A missing key gives an empty string, so callers need no check of their own.
std::string readable(const eng::Dictionary* dict, const char* key) {
    std::string text;
    return replyText(dict, key, text) ? KvRCHelper::serverText(text) : std::string();
}

} // namespace

ApplayUnionPanel::ApplayUnionPanel() {
    KvRCManager::cacheResource(this, "union.png", "union.plist", nullptr);
}

// Posts are made in this panel's name, so the poster is told that it is going away. The release
// pairs with the caching in the constructor.
ApplayUnionPanel::~ApplayUnionPanel() {
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

// Copies the unions by value and skips null entries; the objects passed in are freed when the call
// ends. On false the panel may be half built, so members such as m_field and m_list can still be
// null.
bool ApplayUnionPanel::init(std::vector<std::unique_ptr<Union>> unions) {
    m_unions.clear();
    for (const auto& one : unions)
        if (one) m_unions.push_back(*one);
    const eng::Size win = eng::Director::instance()->getWinSize();
    // The layout hangs on this panel width. A window 480 wide gives 468, which puts the input
    // box's left edge at 224 and the list's at 17.
    const float c = win.width - 12;
    if (!KvPanelV2::init(commonText("union"), eng::Size(c, 288))) return false;
    eng::Node* content = getContent();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(c - 18, 252));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(c / 2, 8));
    content->addChild(box);
    eng::Node* inner = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(c - 30, 187));
    inner->setAnchorPoint(eng::Point(0.5f, 0));
    inner->setPosition(eng::Point(c / 2, 40));
    content->addChild(inner);

    eng::Node* input = KvStretchableImage::boxOfFrame("com_input_BG.png", eng::Size(152, 24));
    input->setAnchorPoint(eng::Point(0, 1));
    input->setPosition(eng::Point(c - 244, 254));
    content->addChild(input);
    m_field = KvTextField::create(14);
    if (!m_field) return false;
    m_field->setContentSize(eng::Size(130, 20));
    m_field->setAnchorPoint(eng::Point(0, 0.5f));
    m_field->setPosition(eng::Point(2, 12));
    m_field->setColor(eng::Color3B::WHITE);
    if (KvTextInput* text = m_field->getInput()) {
        text->m_maxChars = 8;
        text->m_returnKeyType = 4;
    }
    m_field->m_delegate = this;
    input->addChild(m_field);

    eng::Node* header = UnionUi::sprite("union_un_title.png");
    header->setPosition(eng::Point(c / 2, 212));
    content->addChild(header);
    eng::Node* line = UnionUi::sprite("common_un_line.png");
    line->setScaleX(8);
    line->setPosition(eng::Point(c / 2, 200));
    content->addChild(line);

    m_list = ApplyUnionListNode::create(eng::Size(441, 160));
    if (!m_list) return false;
    m_list->setAnchorPoint(eng::Point(0, 1));
    m_list->setPosition(eng::Point((c - 434) / 2, 198));
    m_list->m_delegate = this;
    content->addChild(m_list);

    m_createButton = KvButton::getCommonButtonV2(UnionUi::text("union_44"), 2, nullptr);
    m_createButton->setPosition(eng::Point(c / 2, 23));
    m_findButton = KvButton::getCommonButtonV2(UnionUi::text("union_45"), 65538, nullptr);
    m_findButton->setPosition(eng::Point(c - 55.8f, 242));
    m_clearButton = KvButton::buttonWithImages("close_back.png", "close_back.png", "close_back.png", nullptr);
    // The input box starts at c - 244 and is 152 wide, so this is 12 points inside its right edge:
    // with c = 468 the box spans 224 to 376 and the button sits at 364.
    m_clearButton->setPosition(eng::Point(c - 244 + 152 - 12, 242));
    // Stays hidden until a search has been answered, as before that there is no result to clear.
    m_clearButton->setVisible(false);
    // All three report to onButtonClick, which tells them apart by pointer. They are added at
    // order 1 so that the clear button lies above the input box.
    for (KvButton* button : {m_createButton, m_findButton, m_clearButton}) {
        button->m_delegate = this;
        content->addChild(button, 1);
    }
    // The list is still empty here. Its rows need the player's applications as well as the unions,
    // so they are first built when this request is answered.
    getUserApply();
    return true;
}

void ApplayUnionPanel::getUserApply() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionGetUserApply, "", nullptr,
                                       UnionUi::text("union_47"));
}

// The keyboard is detached before the base class takes the panel off the stage. The field is
// checked because init can fail before making it.
void ApplayUnionPanel::onExit() {
    if (m_field) m_field->detachIme();
    KvPanelV2::onExit();
}

void ApplayUnionPanel::onBlur(KvTextField* field) {
    if (field) field->detachIme();
}

// The return key only ends the entry; a search starts from the find button alone.
void ApplayUnionPanel::onKeyReturn(KvTextField* field) {
    if (field) field->setFocus(false);
}

void ApplayUnionPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_findButton) {
        onFindClick();
    } else if (button == m_createButton) {
        onCreateClick();
    } else if (button == m_clearButton) {
        // Leaves the search: the field is emptied and the full list requested again. The found
        // unions stay on show until that reply brings a list that is not empty. The applications
        // in m_applies are kept, so the new rows are marked correctly.
        m_clearButton->setVisible(false);
        if (KvTextInput* text = m_field->getInput()) text->setText("");
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionGetUnionList, "", nullptr, nullptr);
    } else {
        // Buttons that are not this panel's own belong to the base panel.
        KvPanelV2::onButtonClick(button);
    }
}

void ApplayUnionPanel::onFindClick() {
    KvTextInput* text = m_field ? m_field->getInput() : nullptr;
    // A missing input or null text counts as empty, and a name of blanks alone is trimmed to
    // nothing, so no request goes out for either.
    const std::string name = UnionUi::trim(text && text->getText() ? text->getText() : "");
    if (name.empty()) return;
    // The name is typed by the player and may hold characters with a meaning in a query, such as
    // &, so it must be encoded.
    const std::string query = "&union_name=" + KvUrlEncoder::encode(name);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionFindUnion, query.c_str(), nullptr,
                                       UnionUi::text("union_46"));
}

void ApplayUnionPanel::onCreateClick() {
    auto* panel = new CreateUnionPanel();
    // This panel closes only after the new one is showing, so a failed init leaves the union list
    // open.
    if (!eng::finishCreate(panel, panel->init())) return;
    panel->showInScene(true);
    onClose();
}

// Applying names the union, but cancelling names the application, whose id resetApplyList stored
// in the row. The row is not changed here; its mark changes only when the server's answer leads to
// a new list.
void ApplayUnionPanel::onApplyUnionSel(ApplyUnionItem* item, bool apply) {
    if (!item) return;
    const WaitUnion& row = item->getRes();
    if (apply) {
        const std::string query = "&union_id=" + std::to_string(row.unionInfo.id);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionApplyAddUnion, query.c_str(), nullptr,
                                           nullptr);
    } else {
        const std::string query = "&id=" + std::to_string(row.applyId);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionCancelApply, query.c_str(), nullptr,
                                           nullptr);
    }
}

// Rebuilds all rows by joining m_unions with m_applies on the union id. With unions 7 and 9 and an
// application with id 31 for union 9, row 9 is marked applied with applyId 31 and row 7 stays
// unmarked. Call it after either list has changed.
void ApplayUnionPanel::resetApplyList() {
    std::vector<WaitUnion> rows;
    rows.reserve(m_unions.size());
    for (const Union& one : m_unions) {
        WaitUnion row;
        row.unionInfo = one;
        for (const UserApply& apply : m_applies) {
            if (apply.union_id != one.id) continue;
            // The search goes on after a match, so with several applications to one union the last
            // one's id is used.
            row.applied = true;
            row.applyId = apply.id;
        }
        rows.push_back(std::move(row));
    }
    m_list->setRes(std::move(rows));
    m_list->show();
}

// A reply without unions returns false and leaves the present list alone, so the caller knows that
// no rebuild is needed.
bool ApplayUnionPanel::takeUnionList(const eng::Dictionary* reply) {
    std::vector<std::unique_ptr<Union>> unions = UnionModel::parserUnionList(reply);
    if (unions.empty()) return false;
    m_unions.clear();
    for (const auto& one : unions)
        m_unions.push_back(*one);
    return true;
}

void ApplayUnionPanel::onHttpPostBack(PostInfo* info) {
    // A failed request changes nothing: the rows on show stay as they are.
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    const int cmd = info->cmdId;
    if (cmd == commandId(KvCommand::UnionGetUserApply)) {
        eng::Dictionary* member = UnionUi::member(reply, "union|getuserapply");
        if (!member) {
            eng::logWarning(kTag, "getUserApply reply without its member");
            UnionUi::badData();
            return;
        }
        // Cleared only once the reply has proved usable, so a bad reply keeps the former
        // applications. A reply without an "info" array skips the loop and leaves no applications.
        m_applies.clear();
        eng::Array* list = replyArray(member, "info");
        for (std::size_t i = 0; list && i < list->count(); ++i) {
            // Elements that are not objects are passed over, and the rest of the list is still
            // read.
            if (!replyIsObjectText(list->objectAtIndex(i))) continue;
            eng::Dictionary* entry = replyElementObject(list->objectAtIndex(i));
            UserApply apply;
            replyInt(entry, "id", apply.id);
            replyInt(entry, "union_id", apply.union_id);
            m_applies.push_back(apply);
        }
        resetApplyList();
    } else if (cmd == commandId(KvCommand::UnionFindUnion)) {
        eng::Dictionary* member = UnionUi::member(reply, "union|findunion");
        if (!member) {
            eng::logWarning(kTag, "findUnion reply without its member");
            UnionUi::badData();
            return;
        }
        // The matches replace the whole list, so a search that finds nothing shows an empty one.
        m_unions.clear();
        eng::Array* list = replyArray(member, "info");
        for (std::size_t i = 0; list && i < list->count(); ++i) {
            if (!replyIsObjectText(list->objectAtIndex(i))) continue;
            eng::Dictionary* entry = replyElementObject(list->objectAtIndex(i));
            Union one;
            replyInt(entry, "id", one.id);
            one.name = readable(entry, "name");
            one.simple_name = readable(entry, "simple_name");
            replyInt(entry, "lv", one.lv);
            replyInt(entry, "vip_lv", one.vip_lv);
            replyInt(entry, "member_num", one.member_num);
            replyInt(entry, "member_max", one.member_max);
            replyInt(entry, "owner_uid", one.owner_uid);
            one.owner_name = readable(entry, "owner_name");
            replyInt(entry, "country", one.country);
            m_unions.push_back(std::move(one));
        }
        // Shown even when nothing was found, since it is the way back to the full list.
        m_clearButton->setVisible(true);
        resetApplyList();
    } else if (cmd == commandId(KvCommand::UnionApplyAddUnion) ||
               cmd == commandId(KvCommand::UnionCancelApply)) {
        const bool applying = cmd == commandId(KvCommand::UnionApplyAddUnion);
        eng::Dictionary* member =
            UnionUi::member(reply, applying ? "union|applyaddunion" : "union|cancelapply");
        if (!member) {
            eng::logWarning(kTag, "%s reply without its member", applying ? "applyAddUnion" : "cancelApply");
            UnionUi::badData();
            return;
        }
        int ok = 0;
        replyInt(member, "is_ok", ok);
        // After a success the applications are fetched again rather than patched here, because
        // cancelling needs the application id that the server gave. That reply then rebuilds the
        // rows.
        if (ok != 0) getUserApply();
    } else if (cmd != commandId(KvCommand::UnionGetUnionList)) {
        // Replies to commands not handled here must not reach the list parsing below.
        return;
    }
    // For getUnionList this is the whole handling. The other replies may carry a union list too,
    // and if they do it replaces m_unions and the rows are built again.
    if (takeUnionList(reply)) resetApplyList();
}

} // namespace Korvane
