/*
 * Fills a panel with two halves: a general's figures and talents on the left, the figures of the
 * troop's soldiers on the right. Captions and empty value labels are built once by init, which
 * stores the values in vectors by position; setRes later writes into them by the same positions,
 * so the two methods must keep the same order. The right half is also collected in m_rightHalf,
 * which lets init hide it as a whole when there is no troop. Choosing a talent icon comes back
 * through onIconListSel, which shows its name and text.
 */
#include "general/KvTroopsDetail.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/IconItem.h"
#include "general/IconListNode.h"
#include "model/Errand.h"
#include "model/GeneralAllData.h"
#include "model/GeneralDataModel.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/KvFigureRes.h"
#include "model/SoldierModel.h"
#include "model/TroopsAllData.h"
#include "model/TroopsDataModel.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

constexpr float kRow = 15;
constexpr float kFont = 11;

// Unpacks a colour stored as 0xRRGGBB: 0xFF8000 becomes (255, 128, 0).
eng::Color3B rgb(int color) {
    return eng::Color3B(static_cast<unsigned char>((color >> 16) & 0xFF),
                        static_cast<unsigned char>((color >> 8) & 0xFF),
                        static_cast<unsigned char>(color & 0xFF));
}

// Builds a text key from a prefix and a number, so "soldier_type_" with 2 looks up
// "soldier_type_2".
std::string numberedText(const char* prefix, int n) {
    return commonText((prefix + std::to_string(n)).c_str());
}

// Reads a name table with a bounds check. The fallback is static because the function returns a
// reference, which must stay valid after the call.
template <std::size_t N> const std::string& entry(const std::string (&names)[N], int i) {
    static const std::string kNone;
    return i >= 0 && i < static_cast<int>(N) ? names[i] : kNone;
}

// Limits a grade to 0 to 6 and turns anything else into 0, since setRes uses the result as an
// index into both the name and colour tables.
int grade(int g) {
    return g >= 0 && g < 7 ? g : 0;
}

} // namespace

KvTroopsDetail::~KvTroopsDetail() {
    KvRCManager::releaseResources(this, false);
}

// Adds a caption with an empty value label behind it and returns the value. The value starts 2
// past the caption's measured width: a caption 40 wide at x 20 puts it at 62. With right set, both
// labels join m_rightHalf so they can be hidden together.
eng::LabelTTF* KvTroopsDetail::pair(const char* key, float x, float y, bool right) {
    eng::Node* content = getContent();
    eng::LabelTTF* name = GeneralUi::label(content, commonText(key), kFont, GeneralUi::kCaption,
                                           eng::Point(0, 0), eng::Point(x, y), 2);
    const float width = name ? name->getContentSize().width : 0;
    eng::LabelTTF* value = GeneralUi::label(content, "", kFont, eng::Color3B::WHITE, eng::Point(0, 0),
                                            eng::Point(x + width + 2, y), 2);
    if (right) {
        if (name) m_rightHalf.push_back(name);
        if (value) m_rightHalf.push_back(value);
    }
    return value;
}

bool KvTroopsDetail::init(bool hasTroop) {
    const eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init(commonText("troops"), eng::Size(win.width - 10, win.height - 10))) return false;
    m_hasTroop = hasTroop;
    KvRCManager::cacheResource(this, "LoginGift.png", "LoginGift.plist", nullptr);
    eng::Node* content = getContent();
    const float W = content->getContentSize().width, H = content->getContentSize().height;
    GeneralUi::box(content, "com_box.png", eng::Size(W - 12, H - 32), eng::Point(0.5f, 0),
                   eng::Point(W / 2, 7));
    // The line is turned a quarter so that it stands upright between the halves.
    if (eng::Node* divider = GeneralUi::sprite(content, "common_un_line.png", eng::Point(0.5f, 0.5f),
                                               eng::Point(W / 2, H / 2), 1))
        divider->setRotation(90);

    const eng::Point middle(0.5f, 0.5f);
    GeneralUi::sprite(content, "legion_title_reproduction.png", middle, eng::Point(W / 4, H - 38), 1);
    eng::Node* rightTitle =
        GeneralUi::sprite(content, "legion_title_reproduction.png", middle, eng::Point(3 * W / 4, H - 38), 1);
    m_generalName =
        GeneralUi::label(content, "", 12, GeneralUi::kCaption, middle, eng::Point(W / 4, H - 38), 2);
    m_soldierName =
        GeneralUi::label(content, "", 12, GeneralUi::kCaption, middle, eng::Point(3 * W / 4, H - 38), 2);
    GeneralUi::sprite(content, "legion_title_basis.png", middle, eng::Point(W / 4, H - 57), 1);
    eng::Node* rightBasis =
        GeneralUi::sprite(content, "legion_title_basis.png", middle, eng::Point(3 * W / 4, H - 59), 1);
    GeneralUi::sprite(content, "legion_title_fighting.png", middle, eng::Point(W / 4, H / 2 + 15), 1);
    eng::Node* rightFighting =
        GeneralUi::sprite(content, "legion_title_fighting.png", middle, eng::Point(3 * W / 4, H / 2 + 40), 1);
    eng::Node* soldiersTitle =
        GeneralUi::sprite(content, "legion_title_soldiers.png", middle, eng::Point(3 * W / 4, 80), 1);
    // The cast gives the braced list a single element type, which the loop needs to deduce it.
    // Nulls are dropped here, so the hiding loop at the end needs no test.
    for (eng::Node* n :
         {rightTitle, rightBasis, rightFighting, soldiersTitle, static_cast<eng::Node*>(m_soldierName)})
        if (n) m_rightHalf.push_back(n);

    // Left half: the general.
    const float l1 = 20, l2 = W / 4 + 5;
    float y = H - 80;
    // Two columns, filled row by row: index 3 goes to the right column of the second row. A null
    // label is pushed as well, so later positions do not shift.
    for (int i = 0; i < 6; ++i) {
        const std::string key = "general_basis_" + std::to_string(i + 1);
        m_basic.push_back(pair(key.c_str(), i % 2 ? l2 : l1, y - kRow * static_cast<float>(i / 2), false));
    }
    y -= kRow * 3;
    // Three growth figures share one row and take positions 6 to 8 of m_basic. Each has a grade
    // label 22 to the right of its value's start, or at a fixed offset if the value label is
    // missing.
    for (int i = 0; i < 3; ++i) {
        const std::string key = "general_basis_" + std::to_string(i + 7);
        eng::LabelTTF* value = pair(key.c_str(), l1 + 75 * static_cast<float>(i), y, false);
        m_basic.push_back(value);
        const float x = value ? value->getPosition().x + 22 : l1 + 75 * static_cast<float>(i) + 40;
        m_grades.push_back(
            GeneralUi::label(content, "", kFont, eng::Color3B::WHITE, eng::Point(0, 0), eng::Point(x, y), 2));
    }
    // Starts 20 below the fighting heading at H / 2 + 15; moving that heading means changing this
    // too.
    y = H / 2 + 15 - 20;
    for (int i = 0; i < 10; ++i) {
        const std::string key = "general_fighting_" + std::to_string(i + 1);
        m_fighting.push_back(pair(key.c_str(), i % 2 ? l2 : l1, y - kRow * static_cast<float>(i / 2), false));
    }
    // The eleventh figure stands alone in the sixth row, below the five rows of pairs.
    m_fighting.push_back(pair("general_fighting_11", l1, y - kRow * 5, false));

    // Right half: the soldiers.
    const float r1 = W / 2 + 20, r2 = 3 * W / 4 + 5;
    y = H - 59 - 20;
    for (int i = 0; i < 4; ++i) {
        const std::string key = "troops_basis_" + std::to_string(i + 1);
        m_troopBasic.push_back(
            pair(key.c_str(), i % 2 ? r2 : r1, y - kRow * static_cast<float>(i / 2), true));
    }
    y = H / 2 + 40 - 20;
    // Text 0 stands alone in the first row, so the pairs begin one row lower.
    m_troopFighting.push_back(pair("general_fighting_0", r1, y, true));
    for (int i = 0; i < 8; ++i) {
        const std::string key = "general_fighting_" + std::to_string(i + 1);
        m_troopFighting.push_back(
            pair(key.c_str(), i % 2 ? r2 : r1, y - kRow * static_cast<float>(1 + i / 2), true));
    }
    // Texts 9 and 10 are left out: on the general's side they are skill_atk and skill_dfd, which
    // the troop's values in setRes do not include. This label therefore has position 9.
    m_troopFighting.push_back(pair("general_fighting_11", r1, y - kRow * 5, true));
    m_counters.push_back(pair("soldier_suppress", r1, 80 - 20, true));
    m_counters.push_back(pair("soldier_unsuppress", r1, 80 - 20 - kRow, true));

    // Talents.
    m_talents = IconListNode::create();
    if (!m_talents) return false;
    m_talents->m_listener = this;
    m_talents->setAnchorPoint(eng::Point(0, 1));
    m_talents->setPosition(eng::Point(l1, 65));
    content->addChild(m_talents, 2);
    m_talentName =
        GeneralUi::label(content, "", kFont, GeneralUi::kCaption, eng::Point(0, 1), eng::Point(l1, 35), 2);
    m_talentIntro =
        GeneralUi::label(content, "", kFont, GeneralUi::kValue, eng::Point(0, 1), eng::Point(l1 + 73, 35), 2);
    if (m_talentIntro) m_talentIntro->setDimensions(eng::Size(W - 120, 0));

    // The labels are hidden, not removed, so setRes can still write to them. The notice is created
    // afterwards and is not in m_rightHalf, so it stays visible.
    if (!hasTroop) {
        for (eng::Node* n : m_rightHalf)
            n->setVisible(false);
        m_noneLabel = GeneralUi::label(content, commonText("troops_none"), 15, GeneralUi::kCaption, middle,
                                       eng::Point(3 * W / 4, H / 2), 2);
    }
    return true;
}

void KvTroopsDetail::setRes(GeneralModel* general, GeneralInfo info, SoldierModel* soldier) {
    // The general's own talents win; the info's list is used when there is no general or its list
    // is empty.
    std::vector<int> talents = general && !general->talents.empty() ? general->talents : info.talent();
    m_talents->setRes(talents);
    m_talents->show();
    // Blanked before a talent is chosen, so nothing remains from an earlier general if the new
    // list is empty.
    m_talentName->setString("");
    m_talentIntro->setString("");
    m_generalName->setString(info.name);

    // Skips labels that could not be created, so one missing label does not stop the rest from
    // being filled.
    auto set = [](eng::LabelTTF* label, const std::string& text) {
        if (label) label->setString(text);
    };
    const TroopsAllData* troop = TroopsDataModel::instance()->getData();
    // Without a soldier or its figure data, the right half keeps its present texts.
    if (soldier && soldier->res) {
        const KvFigureRes& res = *soldier->res;
        set(m_soldierName, res.name);
        set(getTroopBasic(0), numberedText("soldier_type_", res.type));
        set(getTroopBasic(1), numberedText("soldier_quality_", res.quality));
        set(getTroopBasic(2), numberedText("soldier_subtype_", res.sub_type));
        set(getTroopBasic(3), numberedText("soldier_attType_", res.attack_type));
        set(getCounter(0), numberedText("soldier_subtype_", res.suppress));
        set(getCounter(1), numberedText("soldier_subtype_", res.unsuppress));
        if (troop) {
            const TroopsAllData::SecondSet& t = troop->second;
            // Same order as m_troopFighting: life under text 0, then texts 1 to 8, and crit_hurt
            // under text 11.
            const int values[10] = {t.life,      t.attack,   t.crit,      t.defense_1, t.block,
                                    t.defense_2, t.tenacity, t.defense_3, t.wreck,     t.crit_hurt};
            for (int i = 0; i < 10; ++i)
                set(getTroopFighting(i), std::to_string(values[i]));
        }
    }

    const GeneralAllData* data = GeneralDataModel::instance()->getData();
    // Without general data, the figures come from this default-built set and the three grades stay
    // 0.
    GeneralAllData::SecondSet g;
    int grades[3] = {0, 0, 0};
    if (data) {
        g = data->second;
        grades[0] = grade(data->c_u_q);
        grades[1] = grade(data->t_u_q);
        grades[2] = grade(data->s_u_q);
    }
    // With no general at hand, the soldier count is looked up for level 1.
    const int level = general ? general->lv : 1;
    set(getBasic(0), entry(GeneralInfo::QUALITY_NAME, info.quality));
    if (m_basic[0]) m_basic[0]->setColor(rgb(GeneralInfo::qualityColor(info.quality)));
    set(getBasic(1),
        std::to_string(GeneralListModel::instance()->getGeneralLevelInfoByLV(level).soldier_num));
    set(getBasic(2), entry(GeneralInfo::PROFESSION_NAME, info.profession));
    set(getBasic(3), entry(GeneralInfo::ATTACK_TYPE_NAME, info.attack_type));
    set(getBasic(4), std::to_string(g.life));
    set(getBasic(5), std::to_string(info.skill_point));
    // Ordered like grades above, so each growth value and its grade end up side by side.
    const int growth[3] = {g.command, g.takeo, g.strategy};
    for (int i = 0; i < 3; ++i) {
        set(getBasic(6 + i), std::to_string(growth[i]));
        set(getGrade(i), GeneralAllData::LEAVE_NAME[grades[i]]);
        if (eng::LabelTTF* label = getGrade(i)) label->setColor(rgb(GeneralAllData::LEAVE_COLOR[grades[i]]));
    }
    // Follows texts 1 to 11 of the general's fighting block. A new figure needs its place both
    // here and in init.
    const int fighting[11] = {g.attack,    g.crit,  g.defense_1, g.block,     g.defense_2, g.tenacity,
                              g.defense_3, g.wreck, g.skill_atk, g.skill_dfd, g.crit_hurt};
    for (int i = 0; i < 11; ++i)
        set(getFighting(i), std::to_string(fighting[i]));
    // Comes last, once the talent list has been filled and its texts blanked.
    m_talents->setChoose(0);
}

void KvTroopsDetail::onIconListSel(IconItem* item) {
    if (!item) return;
    m_talentName->setString(item->getTalent().name);
    m_talentIntro->setString(item->getTalent().intro);
}

void KvTroopsDetail::onButtonClick(KvButton* button) {
    KvPanelV2::onButtonClick(button);
}

void KvTroopsDetail::onClose() {
    // Done before the base class closes the panel, so the pointer passed still refers to a live
    // object.
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

} // namespace Korvane
