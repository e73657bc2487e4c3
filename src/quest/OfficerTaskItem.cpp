// An officer quest link and its three states.
#include "quest/OfficerTaskItem.h"

#include "frame/KvTextManage.h"
#include "model/OfficerTaskListModel.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"

#include "engine/FinishCreate.h"
#include "engine/TextAlignment.h"

namespace Korvane {

namespace {

// Shows one officer quest as a link whose wording, colour and enabled state follow the player's
// quest list. create and init make a link with placeholder text; setRes then looks the quest up by
// its e_id and sets the state, which the rank window reads through isDone when the link is tapped.
const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kGrey(166, 166, 166);

const char* guideText(const char* key) {
    return KvTextManage::instance()->get("guide_CN.json", key);
}

} // namespace

OfficerTaskItem* OfficerTaskItem::create() {
    auto* item = new OfficerTaskItem();
    return eng::finishCreate(item, item->init());
}

bool OfficerTaskItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(120, 20));
    m_link = KvButton::buttonWithURL(RewardParts::common("None"), RewardParts::kPale, 10,
                                     eng::TextHAlignment::Left, "com_click.wav");
    if (!m_link) return false;
    m_link->setAnchorPoint(eng::Point(0, 0));
    m_link->setPosition(eng::Point(0, 0));
    addChild(m_link);
    return true;
}

// Needs a successful init, as m_link is used unchecked. Both branches set the flag, text, colour
// and enabled state, so an item can be given another row.
void OfficerTaskItem::setRes(const MainErrandInfo& row) {
    m_row = row;
    const OfficerTaskModel* task =
        OfficerTaskListModel::instance()->getOfficerTaskModelByEid(static_cast<unsigned>(row.e_id));
    if (!task) {
        // Claimed earlier, or never handed out.
        m_done = false;
        m_text = RewardParts::withText(guideText("guide_232"), row.name);
        m_link->setURLText(m_text.c_str());
        m_link->setURLTextColor(kGrey);
        m_link->setIsEnable(false);
        return;
    }
    const std::size_t targets = row.target().size();
    // Done means that each target has a completion entry marked done. With three targets and two
    // entries, the third makes it false; with no targets it stays true.
    bool done = true;
    for (std::size_t i = 0; i < targets; ++i) {
        if (i >= task->completion.size() || !task->completion[i].done) done = false;
    }
    m_done = done;
    m_text = RewardParts::withText(guideText(done ? "guide_230" : "guide_231"), row.name);
    m_link->setURLText(m_text.c_str());
    m_link->setURLTextColor(done ? kGreen : RewardParts::kPale);
    m_link->setIsEnable(true);
}

} // namespace Korvane
