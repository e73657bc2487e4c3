// The ranking reward panel. Bracket rows are read with the wave and VIP level bound to the query.
#include "battle/KvInvadeAward.h"

#include "battle/KvInvadeAwardItem.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvColors.h"
#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/ClampedInt.h"
#include "model/InvadeModel.h"
#include "model/KvInvadeRes.h"
#include "model/KvStageTip.h"
#include "model/ReplyValue.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <string>

namespace Korvane {

namespace {

// Distance in wave ids from the current bracket to the next: with a current wave id of 23, row 0
// is looked up with 23 and row 1 with 33.
constexpr int kBracket = 10;
constexpr eng::Color3B kStateColor(166, 166, 166);

// Three whole numbers, nothing else.
bool threeNumbers(const std::string& part, int out[3]) {
    std::vector<std::string> fields;
    spliteStr(part.c_str(), fields, ':');
    if (fields.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        const std::string& f = fields[i];
        if (f.empty()) return false;
        for (std::size_t c = 0; c < f.size(); ++c)
            if (!(std::isdigit(static_cast<unsigned char>(f[c])) || (c == 0 && f[c] == '-'))) return false;
        out[i] = replyToInt(f.c_str());
    }
    return true;
}

// The wave id used for the bracket lookup: the wave still to be fought, or the highest one reached
// once no wave follows. It is a raw id as stored in the table, not the number shown to the player.
int currentWave() {
    const InvadeModel& record = StageModelList::instance()->invadeModel();
    return record.next ? record.next->id : record.top_num;
}

} // namespace

KvInvadeAward* KvInvadeAward::create() {
    auto* panel = new KvInvadeAward();
    return eng::finishCreate(panel, panel->init());
}

// Appends without clearing, so a caller that reads the same list again must empty it first, as
// refillVip does. A row outside 0 and 1 or a database that does not open leaves the lists and
// ranges untouched.
void KvInvadeAward::getBaseData(int waveId, int row, int vipLevel) {
    if (row < 0 || row > 1) return;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    // Level 0 selects the base list and 1 or more the VIP list; the level is also bound to the
    // query, so the two kinds never mix in one list.
    std::vector<StageAward>& list = vipLevel < 1 ? m_base[row] : m_vipLists[row];
    if (KvDBReader* r = db->executeReader(
            "select start,end,info from invade_reward where start<=? and end>=? and vip_lv=?",
            {KvDatabase::Value(waveId), KvDatabase::Value(waveId), KvDatabase::Value(vipLevel)})) {
        while (r->next()) {
            // The table holds wave ids while the row labels show wave numbers, hence the
            // conversion before storing.
            m_start[row] = static_cast<std::uint16_t>(InvadeModel::waveNumber(r->getInt("start")));
            m_end[row] = static_cast<std::uint16_t>(InvadeModel::waveNumber(r->getInt("end")));
            std::vector<std::string> parts;
            spliteStr(r->getString("info").c_str(), parts, '|');
            // The info column holds parts such as "1:205:3|1:206:1". A malformed part is logged
            // and skipped without losing its neighbours, and an entry that getAward refuses is
            // left out.
            for (const std::string& part : parts) {
                int v[3] = {0, 0, 0};
                if (!threeNumbers(part, v)) {
                    eng::logWarning("KvInvadeAward", "reward part '%s' is not type:id:count; skipped",
                                    part.c_str());
                    continue;
                }
                StageAward entry;
                entry.type = v[0];
                entry.id = v[1];
                entry.num = v[2];
                if (KvStageTip::getAward(entry)) list.push_back(entry);
            }
        }
    }
    db->close();
}

void KvInvadeAward::getdata() {
    const int w = currentWave();
    getBaseData(w, 0, 0);
    getBaseData(w + kBracket, 1, 0);
    const int vip = UserData::instance()->getVipLv();
    // VIP rewards are browsed from level 1, so a player at level 0 starts on the rewards of level
    // 1.
    m_vip = vip > 0 ? vip : 1;
    getBaseData(w, 0, m_vip);
    getBaseData(w + kBracket, 1, m_vip);
}

bool KvInvadeAward::addAward(const StageAward& entry, int row) {
    if (row < 0 || row > 1) return false;
    for (StageAward& a : m_base[row]) {
        if (a.id != entry.id) continue;
        // The sum is taken in 64 bits because two large counts could overflow an int before
        // clampToInt narrows the result. The entry is changed in place, and the row on screen is
        // not refilled here.
        a.num = clampToInt(static_cast<long long>(a.num) + entry.num);
        return true;
    }
    return false;
}

bool KvInvadeAward::init() {
    if (!KvPanelV2::init(commonText("invade_award_1"), eng::Size(270, 260))) return false;
    eng::Node* content = m_content;
    const eng::Size boxSize(258, 195);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", boxSize);
    if (box) {
        box->ignoreAnchorPointForPosition(false);
        box->setAnchorPoint(eng::Point(0, 1));
        box->setPosition(eng::Point(5, 232));
        content->addChild(box);
    }
    // Must run before the rows are created below, since they take their wave ranges and entries
    // from the members it fills.
    getdata();
    eng::LabelTTF* caption = eng::LabelTTF::create(commonText("invade_award_2"), "Arial", 10);
    caption->setColor(kColorPale);
    caption->setPosition(eng::Point(5 + boxSize.width / 2, 232 - 10));
    content->addChild(caption, 1);
    const float ys[4] = {190, 155, 70, 35};
    for (int i = 0; i < 4; ++i) {
        // Rows 0 and 1 are the base rewards, 2 and 3 the VIP ones; within each pair the even row
        // is the current bracket and the odd one the next. Row 3 therefore shows m_vipLists[1].
        const int bracket = i % 2;
        m_rows[i] = KvInvadeAwardItem::create(bracket, m_start[bracket], m_end[bracket]);
        if (!m_rows[i]) return false;
        m_rows[i]->setPosition(eng::Point(20, ys[i]));
        // The base rows show their rewards at full colour whatever the player's level.
        m_rows[i]->setList(i < 2 ? m_base[bracket] : m_vipLists[bracket],
                           i < 2 ? UserData::instance()->getVipLv() : m_vip);
        content->addChild(m_rows[i], 1);
    }
    m_vipCaption =
        eng::LabelTTF::create(KvString::format(commonText("invade_award_3"), m_vip)->m_text, "Arial", 10);
    m_vipCaption->setColor(kColorPale);
    m_vipCaption->setPosition(eng::Point(5 + boxSize.width / 2, 80 + 35));
    content->addChild(m_vipCaption, 1);
    m_vipDown = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    m_vipDown->setPosition(eng::Point(10, 37 + 78));
    m_vipDown->m_delegate = this;
    content->addChild(m_vipDown, 1);
    m_vipUp = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    if (m_vipUp->getFace()) m_vipUp->getFace()->setFlipX(true);
    m_vipUp->setPosition(eng::Point(boxSize.width - 10, 37 + 78));
    m_vipUp->m_delegate = this;
    content->addChild(m_vipUp, 1);
    // No delegate is set on this button here; the panel that opens this one sets itself, so the
    // press does not arrive in onButtonClick below.
    m_claim = KvButton::getCommonButtonV2(commonText("invade_award_4"), 65541, "com_click.wav");
    if (!m_claim) return false;
    m_claim->setPosition(eng::Point(135, 15));
    content->addChild(m_claim, 1);
    const InvadeModel& record = StageModelList::instance()->invadeModel();
    m_state = eng::LabelTTF::create(commonText(record.top_time != 0 ? "todayhaveget" : "invade_no_war"),
                                    "Arial", 10);
    m_state->setColor(kStateColor);
    m_state->setPosition(eng::Point(135, 15));
    content->addChild(m_state, 1);
    // The label and the claim button share one position, so exactly one may be visible. A nonzero
    // is_get means a reward is waiting and shows the button; otherwise the text chosen by top_time
    // is shown.
    m_state->setVisible(!record.is_get);
    m_claim->setVisible(record.is_get != 0);
    return true;
}

// Reloads the two VIP lists for m_vip and hands them to rows 2 and 3; the base lists and rows stay
// as they are. The lists are emptied first because getBaseData appends.
void KvInvadeAward::refillVip() {
    m_vipLists[0].clear();
    m_vipLists[1].clear();
    const int w = currentWave();
    getBaseData(w, 0, m_vip);
    getBaseData(w + kBracket, 1, m_vip);
    m_rows[2]->setList(m_vipLists[0], m_vip);
    m_rows[3]->setList(m_vipLists[1], m_vip);
    m_vipCaption->setString(KvString::format(commonText("invade_award_3"), m_vip)->m_text);
}

void KvInvadeAward::onButtonClick(KvButton* button) {
    if (button && (button == m_vipDown || button == m_vipUp)) {
        // The level stays within 1 and kMaxVip: a press at either end leaves it unchanged and
        // merely reloads the same rewards.
        if (button == m_vipDown && m_vip > 1) --m_vip;
        if (button == m_vipUp && m_vip < kMaxVip) ++m_vip;
        refillVip();
    }
    KvPanelV2::onButtonClick(button);
}

} // namespace Korvane
