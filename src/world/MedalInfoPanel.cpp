// The medal panel.
#include "world/MedalInfoPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvStretchableImage.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"
#include "world/WorldScene.h"

#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <ctime>

namespace Korvane {

namespace {

// Builds a fixed column of twelve label rows with starting values, then fills them from the
// server. init lays out the rows and posts the first request; onHttpPostBack stores the decoded
// list in m_list and calls renderReward, which writes into the labels init kept, so init must have
// succeeded first. The claim button starts hidden, appears when an entry has is_use 0 and is
// hidden again after the claim's reply. City counts and the bonus come from the current
// WorldScene, not from the reply.
const eng::Color3B kSection(255, 255, 0);
const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kCaption(243, 234, 160);
// Slot i of m_cities shows the type at index i. The captions world_96, world_97 and world_98 in
// init are laid out in the same order, so change both together.
constexpr int kCityTypes[3] = {4, 3, 2};

// Lays labels out along one row from x 14, each 4 points right of the one before.
class Row {
public:
    Row(eng::Node* parent, float y) : m_parent(parent), m_y(y) {}
    eng::LabelTTF* add(const std::string& text, const eng::Color3B& color) {
        eng::LabelTTF* label = WorldArt::label(text, 10, color);
        label->setAnchorPoint(eng::Point(0, 0.5f));
        label->setPosition(m_x, m_y);
        m_parent->addChild(label, 1);
        // The next label starts 4 points past this one's right edge: a first label 30 wide at x 14
        // puts the next at 48. The width is read now, so a later setString moves nothing.
        m_x += label->getContentSize().width + 4;
        return label;
    }
    // A value label keeps room for a few more characters than its first text.
    eng::LabelTTF* value(const std::string& text, const eng::Color3B& color = kWhite) {
        eng::LabelTTF* label = add(text, color);
        // With the 4 points from add, a text set later can grow by 28 points before it touches the
        // next label.
        m_x += 24;
        return label;
    }

private:
    eng::Node* m_parent = nullptr;
    float m_y = 0;
    float m_x = 14;
};

} // namespace

MedalInfoPanel::~MedalInfoPanel() {
    KvHttpPost1::instance()->destroy(this);
}

bool MedalInfoPanel::init() {
    const eng::Size size(264, 253);
    if (!KvPanelV2::init(WorldArt::text("world_108"), size)) return false;
    eng::Node* content = getContent();
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(254, 190))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(132, 37);
        content->addChild(box);
    }
    m_claim = KvButton::buttonWithImages("officer_reward_up.png", "officer_reward_down.png",
                                         "officer_reward_invalid.png", "com_click.wav");
    if (!m_claim) return false;
    m_claim->setPosition(132, 18);
    m_claim->m_delegate = this;
    m_claim->setVisible(false);
    content->addChild(m_claim, 2);
    const char* num = commonText("Num");
    // Rows count from 1 downwards, 15 points apart: row 1 is at y 220 and row 12 at 220 - 165 =
    // 55, still above the claim button at 18.
    auto rowY = [](int row) { return 220 - 15.0f * static_cast<float>(row - 1); };
    Row date(content, rowY(1));
    date.add(WorldArt::text("world_109"), kGreen);
    m_date = date.value("");
    for (int i = 0; i < 2; ++i) {
        Row row(content, rowY(2 + i));
        const eng::Color3B caption = i == 0 ? kGreen : kCaption;
        row.add(WorldArt::text(i == 0 ? "world_110" : "world_111"), caption);
        m_medal[i] = row.value("0");
        row.add(WorldArt::text("world_103"), caption);
        m_rank[i] = row.value("0");
        row.add(WorldArt::text("world_118"), caption);
        m_reward[i] = row.value("0");
    }
    Row(content, rowY(4)).add(WorldArt::text("world_119"), kSection);
    {
        Row row(content, rowY(5));
        row.add(WorldArt::text("world_96"), kCaption);
        m_cities[0] = row.value("0");
        row.add(num, kCaption);
        row.add(WorldArt::text("world_97"), kCaption);
        m_cities[1] = row.value("0");
        row.add(num, kCaption);
    }
    {
        Row row(content, rowY(6));
        row.add(WorldArt::text("world_98"), kCaption);
        m_cities[2] = row.value("0");
        row.add(num, kCaption);
    }
    {
        Row row(content, rowY(7));
        row.add(WorldArt::text("world_117"), kGreen);
        m_bonus = row.value("0%", kGreen);
    }
    Row(content, rowY(8)).add(WorldArt::text("world_113"), kSection);
    {
        Row row(content, rowY(9));
        row.add(WorldArt::text("world_114"), kCaption);
        // A fixed number: no pointer to this label is kept, so only the finished text behind it
        // changes.
        row.value("2");
        row.add(num, kCaption);
        m_task = row.value(commonText("finished"), kGreen);
    }
    Row(content, rowY(10)).add(WorldArt::text("world_115"), kSection);
    for (int i = 0; i < 2; ++i) {
        Row row(content, rowY(11 + i));
        row.add(WorldArt::text(i == 0 ? "world_116" : "world_117"), kCaption);
        row.add(commonText("feats"), kGreen);
        m_content[i] = row.value("x 0");
    }
    // Sent once all labels exist, because renderReward writes to them without null checks.
    post(commandId(KvCommand::CountryGetMedalReward));
    return true;
}

void MedalInfoPanel::post(int cmdId) {
    KvHttpPost1::instance()->postToUrl(this, cmdId, "", nullptr, "");
}

// Reads the hour in the device's time zone. At 09:59 on the 5th the hour is 9, so 86400 seconds
// come off and the result falls on the 4th; at 10:00 the time comes back unchanged.
int MedalInfoPanel::medalDay(int serverTime) {
    std::time_t now = serverTime;
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour < 10 ? addClamped(serverTime, -86400) : serverTime;
}

void MedalInfoPanel::onButtonClick(KvButton* button) {
    // The return keeps the claim press from the base class, which gets all other buttons.
    if (button && button == m_claim) return post(commandId(KvCommand::CountryDoGetMedalReward));
    KvPanelV2::onButtonClick(button);
}

void MedalInfoPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (info->cmdId == commandId(KvCommand::CountryGetMedalReward)) {
        static constexpr const char* kMember = "country|getmedalreward";
        eng::Dictionary* member = replyObject(reply, kMember);
        // A reply without its member leaves the earlier list and labels as they were.
        if (!member) return WorldArt::badData("MedalInfoPanel", info->cmdId, kMember);
        RspGetMedalReward rsp;
        rsp.decode(member);
        m_list = rsp.list;
        renderReward();
    } else if (info->cmdId == commandId(KvCommand::CountryDoGetMedalReward)) {
        static constexpr const char* kMember = "country|dogetmedalreward";
        eng::Dictionary* member = replyObject(reply, kMember);
        if (!member) return WorldArt::badData("MedalInfoPanel", info->cmdId, kMember);
        WorldArt::claimFeats(member, this);
        m_claim->setVisible(false);
    }
}

void MedalInfoPanel::renderReward() {
    // Entries that map to the same row overwrite each other, so the last one stays. Both rows
    // share the task label, which ends up with the last entry's task, while a single entry with
    // is_use 0 is enough to show the claim button.
    for (const RewardRankInfo& entry : m_list) {
        const int row = entry.type == 1 ? 0 : 1;
        m_medal[row]->setString(std::to_string(entry.medal));
        m_rank[row]->setString(std::to_string(entry.rank));
        // A rank no band covers earns nothing: 0, never the first item of an empty list.
        const MedalsFromLocal band = WorldConfig::instance()->getMedalsInfoByRank(entry.rank);
        m_reward[row]->setString(std::to_string(MedalsFromLocal::firstCount(band.reward())));
        std::vector<std::string> fields;
        // The third field is the count shown: "a:b:50" gives "x 50". With fewer than three fields
        // the row shows "x 0" and a warning is logged.
        spliteStr(entry.content.c_str(), fields, ':');
        if (fields.size() < 3)
            eng::logWarning("MedalInfoPanel", "reward content \"%s\" has fewer than three fields",
                            entry.content.c_str());
        m_content[row]->setString("x " + (fields.size() >= 3 ? fields[2] : std::string("0")));
        m_task->setString(commonText(entry.task == 1 ? "finished" : "unfinished"));
        if (entry.is_use == 0) m_claim->setVisible(true);
    }
    WorldScene* world = WorldScene::current();
    const CountryInfo own = world ? world->selfCountryInfo() : CountryInfo();
    // Country 0 skips the block, so the counts and the bonus keep the text they had.
    if (own.country != 0) {
        long long total = 0;
        for (int i = 0; i < 3; ++i) {
            const int count = own.getOldCityNumByType(kCityTypes[i]);
            m_cities[i]->setString(std::to_string(count));
            // The three bonuses are added as whole hundredths and turned into text once, after the
            // loop.
            total += WorldArt::medalBonusHundredths(kCityTypes[i], count);
        }
        m_bonus->setString(WorldArt::percentText(total));
    }
    std::time_t day = medalDay(UserData::instance()->getServerTime());
    std::tm local{};
    localtime_r(&day, &local);
    // tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes 2024 and
    // 1.
    m_date->setString(
        kvFormatInts(WorldArt::text("world_time"), {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}));
}

} // namespace Korvane
