// The batch window: one request at a time, paced by engine actions on the panel, so that closing
// the panel stops a pending step and no reply reaches it after it is gone.
#include "home/KvBuildReport.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "home/KvBuild.h"
#include "model/KvBuildId.h"
#include "model/KvBuildRes.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTableView.h"

#include "engine/Array.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Korvane {

namespace {

// Works through a list of home city buildings with one server request after another and shows the
// outcomes as table rows. init retains the usable buildings in m_pending and sets off the loop:
// scheduleNext waits, sendNext posts for the front building, and onHttpPostBack takes that
// building off the list, records the outcome and schedules the next step. The front building stays
// on the list while its request is under way, which is how a reply is matched to it. The table
// reads m_lines through the tableView methods, so a line must be added before the refresh.
constexpr const char* kTag = "KvBuildReport";
// Compared as text with the raw reply of a failed request; a match ends the batch.
const char* const kSessionLost = "report_msg_4";
const eng::Color3B kNameColor(240, 167, 40);
const eng::Color3B kTextColor(243, 234, 160);
const eng::Color3B kAmountColor(255, 0, 0);

const char* homeText(const char* key) {
    return KvTextManage::instance()->getLinked("txt_home", key);
}

const char* kindName(const KvBuildId* building) {
    return building && building->res ? building->res->name.c_str() : "";
}

} // namespace

// ---- one row ----

KvBuildReport::ScrollItem* KvBuildReport::ScrollItem::create() {
    auto* item = new ScrollItem();
    return eng::finishCreate(item, item->init());
}

bool KvBuildReport::ScrollItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(380, 10));
    m_label = KvColorLabel::label();
    m_label->setAnchorPoint(eng::Point(0, 0.5f));
    m_label->setPosition(20, 10);
    addChild(m_label);
    return true;
}

// Rows are reused, so the old text is cleared first, and adjustPosition runs once all the pieces
// are in. Command 6 puts home_3 before the amount and any other command home_5; a failure shows
// home_4 and the message, with no amount.
void KvBuildReport::ScrollItem::loadData(const BuildReport& line) {
    m_label->clear();
    m_label->appendString(line.name.c_str(), kNameColor, 10);
    if (line.success) {
        m_label->appendString(homeText(line.cmd == 6 ? "home_3" : "home_5"), kTextColor, 10);
        m_label->appendString(std::to_string(line.amount).c_str(), kAmountColor, 10);
    } else {
        m_label->appendString(homeText("home_4"), kTextColor, 10);
        m_label->appendString(line.message.c_str(), kTextColor, 10);
    }
    m_label->adjustPosition();
}

// ---- the window ----

KvBuildReport* KvBuildReport::create(const std::vector<KvBuild*>& list, bool collect) {
    auto* panel = new KvBuildReport();
    return eng::finishCreate(panel, panel->init(list, collect));
}

// The table may be freed after this body has run, so its pointer back to the panel is cleared
// here. Buildings still waiting, as after a lost session, have their references given back.
KvBuildReport::~KvBuildReport() {
    KvHttpPost1::instance()->destroy(this);
    if (m_tableView) m_tableView->m_delegate = nullptr;
    for (KvBuild* node : m_pending)
        node->release();
}

bool KvBuildReport::init(const std::vector<KvBuild*>& list, bool collect) {
    if (!KvPanelV2::init(homeText(collect ? "home_2" : "home_1"), eng::Size(400, 230))) return false;
    m_collect = collect;
    for (KvBuild* node : list) {
        // Skipped entries do not count towards m_total: a list of five with one null gives a batch
        // of four.
        if (!node || !node->getBuildId()) continue;
        // This reference keeps the node alive while it waits, even if the map drops it; it is
        // given back after the reply or in the destructor.
        node->retain();
        m_pending.push_back(node);
    }
    m_frame9 = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(390, 190));
    m_frame9->setPosition(5, 10);
    m_content->addChild(m_frame9);
    m_tableView = KvTableView::create(eng::Size(380, 185));
    if (!m_tableView) return false;
    m_tableView->setPosition(10, 0);
    // Set before dataComplete, so that a table asking for its rows there gets an answer, which is
    // zero rows at this point.
    m_tableView->m_delegate = this;
    m_frame9->addChild(m_tableView);
    m_tableView->dataComplete();
    m_arrow = KvSprite::spriteWithFrameName("ui_arrow_one.png");
    if (m_arrow) {
        m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
        m_arrow->setPosition(m_content->getContentSize().width / 2, 10);
        m_content->addChild(m_arrow, 1);
    }
    m_sent = 0;
    m_total = static_cast<int>(m_pending.size());
    if (m_closeButton) m_closeButton->setIsEnable(false);
    eng::logInfo(kTag, "home city: batch of %d buildings (%s)", m_total, collect ? "collect" : "produce");
    // An empty batch takes this path too: the first step finds nothing pending and enables the
    // close button again.
    scheduleNext();
    return true;
}

// Called once from init and once after a handled reply, so at most one step is waiting at a time.
void KvBuildReport::scheduleNext() {
    runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(kStepDelay),
                                                  eng::CallFunc::create([this] { sendNext(); })));
}

void KvBuildReport::sendNext() {
    if (m_collect)
        sendGainFormList();
    else
        sendProductFormList();
}

void KvBuildReport::sendGainFormList() {
    if (m_pending.empty()) {
        if (m_closeButton) m_closeButton->setIsEnable(true);
        eng::logInfo(kTag, "home city: batch over, %zu lines", m_lines.size());
        return;
    }
    // The building is only looked at, not removed; getBuildByID takes it off when the reply comes.
    sendGain(m_pending.front()->getBuildId());
}

void KvBuildReport::sendProductFormList() {
    if (m_pending.empty()) {
        if (m_closeButton) m_closeButton->setIsEnable(true);
        eng::logInfo(kTag, "home city: batch over, %zu lines", m_lines.size());
        return;
    }
    sendProduct(m_pending.front()->getBuildId());
}

int KvBuildReport::productAmount(const KvBuildId* building) {
    if (!building) return 0;
    // Type 6 is settled before the level record is looked at, so it needs none.
    if (building->res && building->res->type == 6) return building->plannedAmount;
    if (!building->levelRecord) return 0;
    // Widened before multiplying, so the product cannot overflow an int: 100000 x 30000 gives
    // 3000000000, which is then cut to 2147483647. A negative product becomes 0.
    const long long amount =
        static_cast<long long>(building->levelRecord->out4) * UserData::instance()->getVIPInfo(-1).build_out;
    return static_cast<int>(std::min<long long>(std::max<long long>(amount, 0), INT32_MAX));
}

// Counts the request and keeps the name before posting, since the line is written later from
// m_sentName. The last argument is true just for the final request: in a batch of three, when
// m_sent reaches 3.
void KvBuildReport::sendGain(KvBuildId* building) {
    if (!building) return;
    ++m_sent;
    m_sentName = kindName(building);
    // Large enough: 4 characters of key, up to 10 digits and the closing zero make 15.
    char query[32];
    std::snprintf(query, sizeof query, "&id=%u", building->serverId);
    KvHttpPost1::instance()->postToUrl(this, static_cast<int>(KvCommand::ProcessGetBuildOut), query, building,
                                       "Post_getBuildOut", true, true, m_sent == m_total);
}

void KvBuildReport::sendProduct(KvBuildId* building) {
    if (!building) return;
    ++m_sent;
    m_sentName = kindName(building);
    // Kept so that the line reports the amount that was asked for, even if the VIP factor changes
    // before the reply.
    m_lastAmount = productAmount(building);
    // The longest text is 4 + 10 + 7 + 11 characters and the closing zero, 33 in all.
    char query[48];
    std::snprintf(query, sizeof query, "&id=%u&b_num=%d", building->serverId, m_lastAmount);
    KvHttpPost1::instance()->postToUrl(this, static_cast<int>(KvCommand::ProcessDoBuildOut), query, building,
                                       "Post_doBuildOut", true, true, m_sent == m_total);
}

KvBuild* KvBuildReport::getBuildByID(const KvBuildId* building) {
    // Compares pointers without reading through the argument, so a building that is already gone
    // does no harm here.
    if (!building || m_pending.empty() || m_pending.front()->getBuildId() != building) return nullptr;
    KvBuild* node = m_pending.front();
    m_pending.erase(m_pending.begin());
    return node;
}

void KvBuildReport::addLine(bool success, int amount, const std::string& message) {
    BuildReport line;
    line.cmd = m_collect ? 6 : 7;
    line.name = m_sentName;
    line.success = success;
    line.amount = amount;
    line.message = message;
    m_lines.push_back(line);
}

// Handles success and failure alike up to the end: the building leaves the list, so a failed one
// is not tried again, and the table is refreshed before the next step is scheduled.
void KvBuildReport::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    auto* building = static_cast<KvBuildId*>(info->userData);
    KvBuild* node = getBuildByID(building);
    if (!node) {
        eng::logWarning(kTag, "home city: reply to command %d for a building not first in the batch dropped",
                        info->cmdId);
        // Leaves without scheduling, as a stray reply would otherwise start a second chain of
        // requests beside the running one.
        return;
    }
    // A failed request shows its message, or the raw reply when the message is empty.
    if (info->status == PostInfo::Success) {
        onSuccess(node, info);
    } else {
        // Not read from the building: a lost session has emptied the home city model by now.
        addLine(false, 0, info->message.empty() ? info->reply : info->message);
    }
    // Gives back the reference that came with getBuildByID; node must not be used below this line.
    node->release();
    if (m_tableView) m_tableView->refresh(false);
    // Checked after the line is added, so the lost session still appears in the table. The
    // remaining buildings stay in m_pending until the panel is destroyed.
    if (info->status != PostInfo::Success && info->reply == kSessionLost) {
        eng::logWarning(kTag, "home city: session lost, batch stopped with %zu buildings left",
                        m_pending.size());
        return;
    }
    scheduleNext();
}

void KvBuildReport::onSuccess(KvBuild* node, PostInfo* info) {
    KvBuildId* building = node->getBuildId();
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, m_collect ? "process|getbuildout" : "process|dobuildout");
    // A reply without the expected member counts as a failure of this building alone; the caller
    // goes on with the next.
    if (!member) {
        eng::logWarning(kTag, "home city: reply to command %d without its member", info->cmdId);
        addLine(false, 0, commonText("CURLE_BADDATA"));
        return;
    }
    int isOk = 0;
    replyInt(member, "is_ok", isOk);
    if (isOk != 1) return;
    if (m_collect) {
        // The amount is copied into the line before gain runs, so whatever gain does to the
        // building cannot change what is reported.
        addLine(true, building->produced, std::string());
        node->gain();
        return;
    }
    addLine(true, m_lastAmount, std::string());
    int start = 0;
    int end = 0;
    std::string out;
    replyInt(member, "start_time", start);
    replyInt(member, "end_time", end);
    replyText(member, "out", out);
    // The times and output are stored before startProduct, so the node starts with the new run's
    // data in its model.
    building->setProductInfo(start, end, out.c_str());
    node->startProduct();
}

float KvBuildReport::tableViewRowHeight(KvTableView* view) {
    (void)view;
    return kRowHeight;
}

eng::Node* KvBuildReport::tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) {
    (void)view;
    if (row >= m_lines.size()) return nullptr;
    ScrollItem* item = nullptr;
    // The cast gives null for a node of another type, and a new row is then made. A reused row
    // needs no reset, since loadData clears it.
    if (reusable && reusable->count() > 0) item = dynamic_cast<ScrollItem*>(reusable->objectAtIndex(0));
    if (!item) item = ScrollItem::create();
    if (item) item->loadData(m_lines[row]);
    return item;
}

int KvBuildReport::tableViewRowCount(KvTableView* view) {
    (void)view;
    return static_cast<int>(m_lines.size());
}

} // namespace Korvane
