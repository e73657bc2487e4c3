// The own union's results window.
#include "union/SelfMatchPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/UnionModel.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvUILayer.h"
#include "ui/KvXScrollLayer.h"
#include "union/ContestReply.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <cmath>

namespace Korvane {

SelfMatchPanel::SelfMatchPanel(const ContestKind& kind) : m_kind(kind) {}

// The post and the model both hold a plain pointer to this panel, so both must let go before it is
// freed. The listener is cleared only while it is still this panel, because another window may
// have taken the place since.
SelfMatchPanel::~SelfMatchPanel() {
    KvHttpPost1::instance()->destroy(this);
    UnionModel* model = UnionModel::instance();
    if (model->listener == this) model->listener = nullptr;
}

// Builds the window and then asks for the results. m_title and m_unionHeader are read here, so a
// derived window must set them beforehand.
bool SelfMatchPanel::init() {
    const eng::Size size(198, 276);
    if (!KvPanelV2::init(m_title.c_str(), size)) return false;
    if (m_closeButton) m_closeButton->setVisible(false);
    touchLayer = KvUILayer::create();
    touchLayer->setContentSize(getContentSize());
    touchLayer->setTouchDelegate(this);
    addChild(touchLayer, -1);
    const float h = size.height;
    eng::Node* divider = UnionUi::sprite("common_un_line.png");
    divider->setScaleX(2.6f);
    divider->setPosition(size.width / 2, h - 30);
    m_content->addChild(divider);
    // Without the header unionLabel stays null, and getSelfResultFinish then stops after removing
    // the old lines.
    if (m_unionHeader) {
        eng::LabelTTF* caption =
            UnionUi::label(m_content, m_kind.text("bestUnion_59"), 11, eng::Color3B(240, 167, 40),
                           eng::Point(0, 0.5f), eng::Point(10, h - 14));
        // The name starts 4 points after the caption, whatever the language's width: a caption 60
        // wide puts it at x = 10 + 60 + 4 = 74.
        unionLabel =
            UnionUi::label(m_content, m_kind.text("bestUnion_60"), 11, eng::Color3B(243, 234, 160),
                           eng::Point(0, 0.5f), eng::Point(10 + caption->getContentSize().width + 4, h - 14));
    }
    contentNode = eng::Node::create();
    contentNode->setContentSize(eng::Size(188, 236));
    contentNode->setPosition(0, 6);
    m_content->addChild(contentNode, 1);
    clipLayer = KvClipLayer::create();
    clipLayer->setAnchorPoint(eng::Point(0, 0));
    clipLayer->setPosition(0, 0);
    clipLayer->setContentSize(contentNode->getContentSize());
    contentNode->addChild(clipLayer);
    // Posted last, since handling the reply needs the label, contentNode and clipLayer made above.
    KvHttpPost1::instance()->postToUrl(this, m_kind.getSelfResult.command, "", nullptr, nullptr);
    return true;
}

void SelfMatchPanel::onTouchDown(eng::Node*, KvTouchEvent*) {
    onClose();
}

eng::Dictionary* SelfMatchPanel::resultMember(PostInfo* info) const {
    // Failed posts and replies to other commands are passed over quietly; only a matching reply
    // that lacks its member brings up the message box.
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(m_kind.getSelfResult.command))
        return nullptr;
    eng::Dictionary* member = ContestReply::member(KvJsonParser::readJsonObject(info->reply.c_str()),
                                                   m_kind.member(m_kind.getSelfResult));
    if (!member) {
        eng::logWarning("SelfMatchPanel", "results reply without \"%s\"",
                        m_kind.member(m_kind.getSelfResult).c_str());
        ContestReply::badData();
    }
    return member;
}

// The labels are children of the scroll layer and go with it, so lines must be emptied in the same
// step or it would keep dangling pointers.
void SelfMatchPanel::removeLines() {
    if (scrollLayer) scrollLayer->removeFromParentAndCleanup(true);
    scrollLayer = nullptr;
    lines.clear();
}

void SelfMatchPanel::onHttpPostBack(PostInfo* info) {
    eng::Dictionary* member = resultMember(info);
    if (!member) return;
    RspGetSelfUnionMatchResult rsp;
    rsp.decode(member);
    getSelfResultFinish(rsp);
}

// Listening ends with the first report, whatever its command; a later results reply with status 1
// starts it again. The name is written only for command 88.
void SelfMatchPanel::onUnionSel(unsigned char command) {
    UnionModel* model = UnionModel::instance();
    if (model->listener == this) model->listener = nullptr;
    if (command == 88 && unionLabel) unionLabel->setString(model->name);
}

void SelfMatchPanel::getSelfResultFinish(RspGetSelfUnionMatchResult rsp) {
    removeLines();
    if (!unionLabel) return;
    if (rsp.status == 1) {
        unionLabel->setColor(eng::Color3B(243, 234, 160));
        UnionModel* model = UnionModel::instance();
        // Registered before the request, so that even an answer given during the call finds its
        // listener.
        model->listener = this;
        model->getSelfUnionInfo(false);
        renderData(rsp.info);
        return;
    }
    unionLabel->setColor(eng::Color3B(255, 0, 0));
    // Status 0 takes the first text; any value other than 0 and 1 takes the second.
    unionLabel->setString(m_kind.text(rsp.status == 0 ? "bestUnion_26" : "bestUnion_27"));
}

// Works in two passes: the first makes the labels and adds up their heights, the second places
// them once the content's height is known. Expects lines to be empty, as removeLines leaves it,
// because lines and tops are matched by index.
void SelfMatchPanel::renderData(std::vector<SelfMatchInfo> list) {
    auto* scroll = new KvScrollLayer();
    scrollLayer = eng::finishCreate(scroll, scroll->initWithFrameSize(contentNode->getContentSize()));
    if (!scrollLayer) return;
    if (KvXScrollLayer* inner = scrollLayer->getInnerLayer()) inner->m_paging = false;
    clipLayer->addChild(scrollLayer);
    std::vector<float> tops;
    float y = 0;
    for (const SelfMatchInfo& entry : list) {
        KvColorLabel* label = renderDataInfo(entry);
        label->appendStringAutoWrap("", 17, 2, eng::Color3B(243, 234, 160), 10);
        label->setAnchorPoint(eng::Point(0, 0));
        tops.push_back(y);
        lines.push_back(label);
        // Rounding down keeps each top on a whole number: heights 40.5 and 30 give tops 0 and 40
        // and a content height of 70.
        y = std::floor(y + label->getContentSize().height);
    }
    scrollLayer->setContentSize(eng::Size(contentNode->getContentSize().width, y));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->setPosition(8, tops[i]);
        scrollLayer->addChild(lines[i]);
    }
    scrollLayer->scrollToTop();
}

// Joins a stage part and an outcome part, either of which may be empty. A win over a named
// opponent at rank 8 gives bestUnion_18 and then bestUnion_22 with the opponent and "8"; a loss at
// rank 8 gives bestUnion_19 and then bestUnion_23.
std::string SelfMatchPanel::sentence(const SelfMatchInfo& entry) const {
    const bool won = entry.result != 0;
    const char* stageKey = nullptr;
    // A loss at one rank shares its stage text with a win at half that rank: lost at 16 and won at
    // 8 both take bestUnion_18. Keep the two columns in step when changing a key.
    switch (entry.rank) {
    case 64:
        stageKey = "bestUnion_16";
        break;
    case 32:
        stageKey = won ? "bestUnion_16" : "bestUnion_17";
        break;
    case 16:
        stageKey = won ? "bestUnion_17" : "bestUnion_18";
        break;
    case 8:
        stageKey = won ? "bestUnion_18" : "bestUnion_19";
        break;
    case 4:
        stageKey = won ? "bestUnion_19" : "bestUnion_20";
        break;
    case 2:
        stageKey = won ? "bestUnion_20" : "bestUnion_21";
        break;
    case 1:
        stageKey = "bestUnion_21";
        break;
    default:
        break;
    }
    std::string text;
    // Rank 65 has its own text naming both sides. A win there adds no outcome part, since 65 is
    // above the limit of 32 below; a loss to an opponent still does.
    if (entry.rank == 65)
        text = ContestReply::fill(m_kind.text("bestUnion_57"), {entry.name, entry.a_name});
    else if (stageKey)
        text = ContestReply::fill(m_kind.text(stageKey), {entry.name});
    const std::string rank = std::to_string(entry.rank);
    // A loss without an opponent adds nothing; a loss at rank 2 has its own wording.
    if (!won) {
        if (entry.a_id != 0)
            text += ContestReply::fill(m_kind.text(entry.rank == 2 ? "bestUnion_48" : "bestUnion_23"),
                                       {entry.a_name});
    } else if (entry.a_id == 0) {
        // Ranks below 2 take the text without a number; wins at 64 and 65 get no outcome part.
        if (entry.rank < 2)
            text += ContestReply::fill(m_kind.text("bestUnion_54"), {entry.a_name});
        else if (entry.rank <= 32)
            text += ContestReply::fill(m_kind.text("bestUnion_53"), {rank});
    } else {
        if (entry.rank < 2)
            text += ContestReply::fill(m_kind.text("bestUnion_24"), {entry.a_name});
        else if (entry.rank <= 32)
            text += ContestReply::fill(m_kind.text("bestUnion_22"), {entry.a_name, rank});
    }
    return text;
}

KvColorLabel* SelfMatchPanel::renderDataInfo(SelfMatchInfo entry) {
    KvColorLabel* label = KvColorLabel::label();
    label->appendStringAutoWrap(sentence(entry).c_str(), 16, 2, eng::Color3B(243, 234, 160), 10);
    return label;
}

} // namespace Korvane
