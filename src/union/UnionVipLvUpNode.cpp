// The signet block and the reply of upUnionSimpleName.
#include "union/UnionVipLvUpNode.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "model/UnionModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvStretchableImage.h"
#include "union/ContributeGoldPanel.h"
#include "union/CreateSimpleNamePanel.h"
#include "union/UnionPanel.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

// Lays the block out once from the union model and the player's data; after that only the mark
// label changes. A press on the rename button opens an editor in the scene and makes this node the
// delegate of its OK button, so that press comes back to onButtonClick as well. OK copies the text
// to m_sending, closes the editor and posts the text. A good reply then writes m_sending to the
// model and the label, because the reply is checked only for its member and the editor has been
// let go by then.
UnionVipLvUpNode* UnionVipLvUpNode::create(const eng::Size& size) {
    auto* node = new UnionVipLvUpNode();
    return eng::finishCreate(node, node->init(size));
}

// The editor is shown in the scene, not under this node, so its OK button could still point here
// after the node is gone; dropEditor cuts that link. Leaving the post channel does the same for a
// reply still on its way.
UnionVipLvUpNode::~UnionVipLvUpNode() {
    KvHttpPost1::instance()->destroy(this);
    dropEditor();
    KvRCManager::releaseResources(this, false);
}

bool UnionVipLvUpNode::init(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    const UnionModel* model = UnionModel::instance();
    const float mid = size.width / 2;
    UnionUi::blockTitle(this, "union_baseinfo_title2.png");

    // An offer equal to the officer threshold already qualifies.
    const bool contributes = UserData::instance()->getOffer() >= UnionPanel::signetOfficer();
    const bool owner = UserData::instance()->getUid() == model->owner_uid;
    m_contribute = KvButton::getCommonButtonV2(UnionUi::text("union_55"), 65538, nullptr);
    m_contribute->setPosition(eng::Point(mid, 100));
    m_contribute->setVisible(contributes);
    m_rename = KvButton::getCommonButtonV2(UnionUi::text("union_56"), 2, nullptr);
    // The rename button moves up to 100 when no contribute button is shown, so an owner below the
    // officer rank sees no gap above it.
    m_rename->setPosition(eng::Point(mid, contributes ? 70 : 100));
    m_rename->setVisible(owner);
    for (KvButton* button : {m_contribute, m_rename}) {
        button->m_delegate = this;
        addChild(button, 1);
    }

    eng::Node* frame = UnionUi::sprite("ui_baseinfo_signetexp1.png");
    frame->setPosition(eng::Point(mid, 168));
    addChild(frame);
    const eng::Size frameSize = frame->getContentSize();
    // The fill is 4 smaller than the frame, a margin of 2 on each side. The height is held at 0 or
    // more, so a frame lower than 4 never gives a negative size.
    const float inner = frameSize.width - 4;
    m_fill = KvStretchableImage::boxOfFrame("ui_baseinfo_signetexp2.png",
                                            eng::Size(inner, std::max(0.0f, frameSize.height - 4)));
    // Anchored at its left edge, the fill keeps that edge in place at any width. With a block 400
    // wide and a frame 204 wide, inner is 200 and the edge stands at 200 - 102 + 2 = 100.
    m_fill->setAnchorPoint(eng::Point(0, 0.5f));
    m_fill->setPosition(eng::Point(mid - frameSize.width / 2 + 2, 168));
    addChild(m_fill);
    // The bar measures progress to the level above. A row with lv 0 is taken as no such level: its
    // need_exp is not used, and the bar is drawn full as 1 of 1 under a fixed text.
    const UnionVipInfo next = model->getUnionVipInfo(model->vip_lv + 1);
    std::string barText;
    if (next.lv != 0) {
        barText = std::to_string(model->vip_exp) + "/" + std::to_string(next.need_exp);
        UnionUi::bar(m_fill, inner, model->vip_exp, next.need_exp);
    } else {
        barText = UnionUi::text("union_1");
        UnionUi::bar(m_fill, inner, 1, 1);
    }
    m_barLabel =
        UnionUi::label(this, barText, 11, UnionUi::kValue, eng::Point(0.5f, 0.5f), eng::Point(mid, 168));

    eng::Node* talent = UnionUi::sprite("com_op_talent.png");
    talent->setPosition(eng::Point(mid, 210));
    addChild(talent);
    const UnionVipInfo current = model->getUnionVipInfo(model->vip_lv);
    eng::Node* signet = UnionUi::picture(this, current.pic);
    signet->setPosition(eng::Point(mid, 210));
    signet->setScale(1.6f);
    addChild(signet);
    // The mark shares the signet's centre and scale, and its z-order of 2 keeps it above the
    // picture.
    m_mark = KvShadowLabel::create(model->simple_name.c_str(), "Arial", 16);
    m_mark->setPosition(eng::Point(mid, 210));
    m_mark->setScale(1.6f);
    addChild(m_mark, 2);

    eng::LabelTTF* grants = UnionUi::label(this, UnionUi::text("union_57"), 11, UnionUi::kCaption,
                                           eng::Point(0, 1), eng::Point(32, 150));
    eng::LabelTTF* level = UnionUi::label(this, UnionUi::text("union_71"), 11, UnionUi::kCaption,
                                          eng::Point(0, 1), eng::Point(32, 130));
    // The number starts where the measured caption ends, so the two stay joined whatever the
    // length of the translated text.
    UnionUi::label(this, UnionUi::withNumber("union_70", model->vip_lv), 11, UnionUi::kValue,
                   eng::Point(0, 1), eng::Point(32 + level->getContentSize().width, 130));
    if (UnionUi::hasVipRow(model->vip_lv, current)) {
        const float x = 32 + grants->getContentSize().width;
        UnionUi::label(this, UnionUi::withNumber("union_58", current.add_mem), 11, UnionUi::kValue,
                       eng::Point(0, 1), eng::Point(x, 150));
        float y = 125;
        // Only grants of item 5002 with a count other than 0 get a line, and skipped entries do
        // not move y. Two matches at places 0 and 3 of the list therefore stand at 125 and 100.
        for (const ItemInfo& item : current.get_info) {
            if (item.id != 5002 || item.num == 0) continue;
            UnionUi::label(this, UnionUi::withNumber("union_59", item.num), 11, UnionUi::kValue,
                           eng::Point(0, 1), eng::Point(x, y));
            y -= 25;
        }
    }
    return true;
}

// Lets go of the editor without closing it; callers that want it off the screen call onClose
// first. The delegate is cleared before release, since release may free the editor, and the null
// pointer turns a second call into a no-op.
void UnionVipLvUpNode::dropEditor() {
    if (!m_editor) return;
    if (m_editor->getOkButton()) m_editor->getOkButton()->m_delegate = nullptr;
    m_editor->release();
    m_editor = nullptr;
}

void UnionVipLvUpNode::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_contribute) {
        auto* panel = new ContributeGoldPanel();
        if (!eng::finishCreate(panel, panel->init())) return;
        panel->showInScene(true);
    } else if (button == m_rename) {
        // An editor the player has closed is still held here but no longer has a parent, so only
        // one still on screen is closed before it is replaced.
        if (m_editor && m_editor->getParent()) m_editor->onClose();
        dropEditor();
        auto* editor = new CreateSimpleNamePanel();
        if (!eng::finishCreate(editor, editor->init())) return;
        editor->showInScene(true);
        editor->getOkButton()->m_delegate = this;
        // This reference keeps m_editor valid after the scene drops the panel; dropEditor gives it
        // back.
        editor->retain();
        m_editor = editor;
    } else if (m_editor && button == m_editor->getOkButton()) {
        // The text must be read first, because dropEditor sets m_editor to null.
        m_sending = m_editor->getString();
        m_editor->onClose();
        dropEditor();
        // The name is encoded because a raw "&" in it would begin another parameter of the query.
        const std::string query = "&s_name=" + KvUrlEncoder::encode(m_sending);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionUpUnionSimpleName, query.c_str(), nullptr,
                                           nullptr);
    }
}

void UnionVipLvUpNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != commandId(KvCommand::UnionUpUnionSimpleName)) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // Without the member the rename counts as not done: the model and the label keep the old mark.
    if (!replyMember(reply, "union|upunionsimplename")) {
        eng::logWarning("UnionVipLvUpNode", "upUnionSimpleName reply without its member");
        UnionUi::badData();
        return;
    }
    UnionModel::instance()->simple_name = m_sending;
    m_mark->setString(m_sending);
}

} // namespace Korvane
