/*
 * Shows one general's three attributes as a table of nine cells and, for the receiver, how a
 * heritage would change them. A new general, giver or payment type arrives through the setters.
 * The giver is drawn at once from the roster by renderHeritage, whereas the receiver sends a
 * request and is drawn by renderInherit when the reply comes. Both ways share cellsOf and
 * showTable, so the cell order set in init must match theirs. A general picked in the selection
 * panel comes back through onGeneralSelect, which updates this side before telling the delegate.
 */
#include "general/GeneralHeritageInfoNode.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/GeneralHeritageInfoDelegate.h"
#include "general/GeneralSelectHeritagePanel.h"
#include "general/GeneralUi.h"
#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"

#include <vector>

namespace Korvane {

namespace {

constexpr int kPreviewCmd = commandId(KvCommand::GeneralGetHeritageInfo);
const eng::Color3B kUp(30, 198, 3);
const eng::Color3B kDown(251, 0, 0);

// Each row is the base value, the bought part and their sum, taken in 64 bits so that two values near
// the int limits cannot overflow.
void cellsOf(long long c, long long t, long long s, long long bc, long long bt, long long bs,
             long long (&out)[GeneralHeritageInfoNode::kCells]) {
    // Command fills cells 0 to 2, takeo 3 to 5 and strategy 6 to 8. A command of 80 with 5 bought
    // becomes 80, 5, 85.
    const long long rows[3][3] = {{c, bc, c + bc}, {t, bt, t + bt}, {s, bs, s + bs}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            out[r * 3 + k] = rows[r][k];
}

} // namespace

GeneralHeritageInfoNode::~GeneralHeritageInfoNode() {
    // Requests name this node as their receiver, so it has to leave the channel before its memory
    // goes.
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

// Builds the frame, the change button, the level label and the whole table once; later calls just
// change texts, colours and visibility. The table stays hidden until a general is set.
bool GeneralHeritageInfoNode::init(int side) {
    if (!eng::Node::init()) return false;
    m_model = GeneralListModel::instance();
    m_side = side;
    m_type = 1;
    m_sourceId = 0;
    m_frame = GeneralUi::box(this, "com_box.png", eng::Size(174, 165), eng::Point(0, 1), eng::Point(0, 0));
    m_change = KvButton::getCommonButtonV2("换将", 65540, "com_click.wav");
    if (!m_change) return false;
    m_change->setPosition(eng::Point(148, -16));
    m_change->m_delegate = this;
    addChild(m_change, 10);
    m_level = KvColorLabel::label();
    m_level->setPosition(eng::Point(21, -13));
    addChild(m_level, 10);

    m_table = eng::Node::create();
    // The frame hangs 165 below the node's origin, so the table starts 70 above its lower edge.
    // The lowest row, at -58 in the table, ends up at -153 and still inside.
    m_table->setPosition(eng::Point(0, -165 + 70));
    addChild(m_table, 5);
    const char* rows[3] = {"general_73", "general_74", "general_75"};
    const char* columns[3] = {"general_76", "general_77", "general_78"};
    for (int k = 0; k < 3; ++k)
        GeneralUi::label(m_table, GeneralUi::text(columns[k]), 8, GeneralUi::kCaption, eng::Point(0, 0.5f),
                         eng::Point(30 + 52.0f * k, -11));
    for (int r = 0; r < 3; ++r) {
        const float y = -26 - 16.0f * r;
        GeneralUi::label(m_table, GeneralUi::text(rows[r]), 8, GeneralUi::kCaption, eng::Point(0, 0.5f),
                         eng::Point(11, y));
        for (int k = 0; k < 3; ++k) {
            // Same numbering as in cellsOf: row 2, column 1 is cell 7. A different order here
            // would put values under the wrong heading.
            const int cell = r * 3 + k;
            const float x = 30 + 52.0f * k;
            m_values[cell] =
                GeneralUi::label(m_table, "", 8, eng::Color3B::WHITE, eng::Point(0, 0.5f), eng::Point(x, y));
            // Value, difference and arrow share a column 52 wide, at offsets 0, 20 and 36.
            m_differences[cell] =
                GeneralUi::label(m_table, "", 8, kUp, eng::Point(0, 0.5f), eng::Point(x + 20, y));
            m_arrows[cell] = GeneralUi::sprite(m_table, "general_develop_up.png", eng::Point(0, 0.5f),
                                               eng::Point(x + 36, y));
            if (m_arrows[cell]) m_arrows[cell]->setScale(0.5f);
        }
    }
    m_table->setVisible(false);
    return true;
}

GeneralModel* GeneralHeritageInfoNode::getGeneral() const {
    return m_generalId != 0 ? m_model->getGeneralModel(m_generalId) : nullptr;
}

// An id that the roster doesn't hold is stored as 0, the same as no general, which empties the
// level and hides the table. The old portrait goes in either case, before a new one is made.
void GeneralHeritageInfoNode::setCurrentID(int generalId) {
    GeneralModel* general = generalId != 0 ? m_model->getGeneralModel(generalId) : nullptr;
    m_generalId = general ? generalId : 0;
    if (m_portrait) m_portrait->removeFromParentAndCleanup(true);
    m_portrait = nullptr;
    if (!general) {
        m_table->setVisible(false);
        setLevelText("");
        return;
    }
    m_table->setVisible(true);
    const std::string figure = general->info().pic_2();
    // The picture is cached under this node as owner, which is what the destructor releases.
    KvRCManager::cacheResource(this, figure.c_str(), nullptr, nullptr);
    m_portrait = GeneralUi::sprite(this, figure.c_str(), eng::Point(0.5f, 0.5f), eng::Point(87, -82.5f), 0);
    // The giver needs no server answer, as its table shows present values. The receiver waits for
    // a giver, because a preview needs both generals.
    if (m_side == Giver)
        renderHeritage();
    else if (m_sourceId != 0)
        getHeritage();
}

// On the receiver this is the giver's id, and a change asks for a new preview. On the giver it is
// the receiver's id and just serves to exclude that general in the picker. An unchanged id returns
// early, so repeated calls send no further request.
void GeneralHeritageInfoNode::setSourceID(int generalId) {
    if (generalId == m_sourceId) return;
    m_sourceId = generalId;
    m_table->setVisible(getGeneral() != nullptr);
    if (m_side == Receiver && getGeneral()) getHeritage();
}

// Unlike setSourceID this doesn't compare with the old value, so a call with the same type asks
// again.
void GeneralHeritageInfoNode::setConsumpType(int type) {
    m_type = type;
    if (m_side == Receiver && getGeneral() && m_sourceId != 0) getHeritage();
}

void GeneralHeritageInfoNode::getHeritage() {
    // h_id is the giver and i_id this side's own general. The answer is handled in onHttpPostBack.
    const std::string query = "&h_id=" + std::to_string(m_sourceId) + "&i_id=" + std::to_string(m_generalId) +
                              "&type=" + std::to_string(m_type);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralGetHeritageInfo, query.c_str(), nullptr,
                                       GeneralUi::text("general_118"));
}

void GeneralHeritageInfoNode::setLevelText(const std::string& text) {
    // The label appends, so the old level must be cleared first.
    m_level->clear();
    if (!text.empty()) m_level->appendStringAutoWrap(text.c_str(), 40, 0, eng::Color3B::WHITE, 10);
}

void GeneralHeritageInfoNode::showTable(const long long (&values)[kCells]) {
    for (int i = 0; i < kCells; ++i)
        m_values[i]->setString(std::to_string(values[i]));
}

void GeneralHeritageInfoNode::renderHeritage() {
    GeneralModel* g = getGeneral();
    if (!g) return;
    setLevelText("LV." + std::to_string(g->lv));
    long long cells[kCells];
    cellsOf(g->command, g->takeo, g->strategy, g->buy_c, g->buy_t, g->buy_s, cells);
    showTable(cells);
    // The giver has nothing to compare with, so differences and arrows are hidden.
    for (int i = 0; i < kCells; ++i) {
        m_differences[i]->setVisible(false);
        if (m_arrows[i]) m_arrows[i]->setVisible(false);
    }
}

void GeneralHeritageInfoNode::renderInherit() {
    GeneralModel* g = getGeneral();
    if (!g) return;
    // The colour in the markup equals kUp. A general at level 20 who would reach 35 reads
    // LV.20(35), with the 35 in green.
    setLevelText("LV." + std::to_string(g->lv) + "(<c=030,198,003>" + std::to_string(m_preview.lv) + "</c>)");
    long long now[kCells];
    long long after[kCells];
    cellsOf(g->command, g->takeo, g->strategy, g->buy_c, g->buy_t, g->buy_s, now);
    const HeritageInfo& p = m_preview;
    cellsOf(p.command, p.takeo, p.strategy, p.buy_c, p.buy_t, p.buy_s, after);
    // The large figures remain the present ones; the preview shows up just as the difference
    // beside them.
    showTable(now);
    for (int i = 0; i < kCells; ++i) {
        // If a cell goes from 85 to 92 it shows +7 in green with the up arrow, and if it goes to
        // 80 it shows -5 in red with the down arrow. No change shows a green 0 and no arrow.
        const long long d = after[i] - now[i];
        eng::LabelTTF* label = m_differences[i];
        label->setVisible(true);
        label->setString(d > 0 ? "+" + std::to_string(d) : std::to_string(d));
        label->setColor(d < 0 ? kDown : kUp);
        if (KvSprite* arrow = m_arrows[i]) {
            arrow->setVisible(d != 0);
            arrow->changImages(d < 0 ? "general_develop_down.png" : "general_develop_up.png");
        }
    }
}

void GeneralHeritageInfoNode::onButtonClick(KvButton* button) {
    if (button != m_change) return;
    std::vector<int> excluded;
    // Both sides' generals go on the list, so that one general isn't offered as giver and receiver
    // at once. An id of 0 means none and is left out.
    if (m_sourceId != 0) excluded.push_back(m_sourceId);
    if (m_generalId != 0) excluded.push_back(m_generalId);
    auto* picker = new GeneralSelectHeritagePanel();
    picker->m_caller = this;
    if (!eng::finishCreate(picker, picker->init(m_side, m_sourceId, excluded))) return;
    picker->showInScene(true);
}

void GeneralHeritageInfoNode::onGeneralSelect(GeneralModel* general) {
    // The id is stored first because the delegate reads it back during the call. A null general
    // clears the side.
    setCurrentID(general ? general->g_id : 0);
    if (m_delegate) m_delegate->onGeneralHeritageInfoSel();
}

void GeneralHeritageInfoNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != kPreviewCmd) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, "general|getheritageinfo");
    eng::Dictionary* preview = replyObject(member, "heritage_info");
    if (!preview) {
        GeneralUi::showBadData("GeneralHeritageInfoNode", "general|getheritageinfo");
        return;
    }
    // The roster may have changed while the request was under way, and renderInherit needs the
    // present values to compare with.
    if (!getGeneral() || !m_model->getGeneralModel(m_sourceId)) {
        eng::logWarning("GeneralHeritageInfoNode", "preview for a general no longer owned, dropped");
        return;
    }
    // Starting from an empty record keeps values of an earlier preview out of this one.
    m_preview = HeritageInfo();
    m_preview.decode(preview);
    renderInherit();
}

} // namespace Korvane
