/*
 * Lays out the captions, buttons and talent box once in init, then refills them for the general
 * given to setRes. Clicks work on the general stored there: dismissing posts a request whose reply
 * reaches onHttpPostBack and goes on to the generals model, while the detail button makes this
 * node the delegate of the detail model and opens the panel once PostGeneralData reports success.
 * Choosing a talent writes its name and text into the two labels below the list. Init must succeed
 * before setRes, which uses labels, buttons and list without checking them.
 */
#include "general/GeneralInfoNode.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/GeneralDetail.h"
#include "general/GeneralHeritagePanel.h"
#include "general/GeneralNodelItem.h"
#include "general/GeneralUi.h"
#include "general/TalentItem.h"
#include "general/TalentListNode.h"
#include "model/ClampedInt.h"
#include "model/GeneralDataModel.h"
#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"

#include <string>

namespace Korvane {

namespace {

constexpr int kFireCmd = commandId(KvCommand::GeneralDoFire);

// Returns null when the button cannot be made; init tests its three buttons together after the
// last call.
KvButton* redButton(eng::Node* parent, const char* title, float x, float y) {
    KvButton* button = KvButton::getCommonButtonV2(title, 65538, "com_click.wav");
    if (!button) return nullptr;
    button->setPosition(eng::Point(x, y));
    parent->addChild(button);
    return button;
}

} // namespace

GeneralInfoNode::~GeneralInfoNode() {
    KvHttpPost1::instance()->destroy(this);
    GeneralDataModel* details = GeneralDataModel::instance();
    // The detail model has a single delegate slot. It is emptied only while it still points here,
    // so a later holder is not cut off.
    if (details->delegate == this) details->delegate = nullptr;
}

bool GeneralInfoNode::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width;
    const char* captions[ValueCount] = {GeneralUi::text("general_83"), GeneralUi::text("general_84"),
                                        commonText("Property"), GeneralUi::text("general_85"),
                                        GeneralUi::text("general_89")};
    for (int i = 0; i < ValueCount; ++i) {
        // Rows go down in steps of 17: 226, 209, 192, 175 and 158.
        const float y = 226 - 17.0f * i;
        eng::LabelTTF* caption = GeneralUi::label(this, captions[i], 11, GeneralUi::kCaption,
                                                  eng::Point(0, 0.5f), eng::Point(204, y));
        // The value starts 6 units after its caption, whatever the length of the text: a caption
        // 40 wide puts it at 250.
        const float x = 204 + (caption ? caption->getContentSize().width : 0) + 6;
        m_values[i] =
            GeneralUi::label(this, "", 11, eng::Color3B::WHITE, eng::Point(0, 0.5f), eng::Point(x, y));
    }
    m_fire = redButton(this, GeneralUi::text("general_100"), 134, 138);
    m_heritage = redButton(this, GeneralUi::text("general_101"), width - 80, 138);
    // Halfway between the other two: at a window width of 480 they stand at 134 and 400, and this
    // one at 267.
    m_detail = redButton(this, GeneralUi::text("general_121"), (134 + width - 80) / 2, 138);
    if (!m_fire || !m_heritage || !m_detail) return false;
    for (KvButton* button : {m_fire, m_heritage, m_detail})
        button->m_delegate = this;
    // Dismissing and details need a general, so both stay hidden until setRes has one. Heritage
    // stays visible because its panel can open without a giver.
    m_fire->setVisible(false);
    m_detail->setVisible(false);

    const eng::Size boxSize(width - 105, 91);
    GeneralUi::box(this, "com_desc_box.png", boxSize, eng::Point(0, 1), eng::Point(75, 110));
    m_talents = TalentListNode::create();
    if (!m_talents) return false;
    m_talents->m_delegate = this;
    m_talents->setAnchorPoint(eng::Point(0, 1));
    m_talents->setPosition(eng::Point(82, 102));
    addChild(m_talents, 1);
    m_talentName = GeneralUi::label(this, "", 12, GeneralUi::kCaption, eng::Point(0, 1), eng::Point(82, 65));
    m_talentIntro = GeneralUi::label(this, "", 12, GeneralUi::kValue, eng::Point(0, 1), eng::Point(82, 49));
    if (!m_talentName || !m_talentIntro) return false;
    m_talentIntro->setDimensions(eng::Size(boxSize.width - 14, 60));
    m_talentIntro->setHorizontalAlignment(eng::TextHAlignment::Left);
    return true;
}

// Stores the general for the click handlers and makes a new card for it. Null drops the card and
// the stored pointer and leaves the other contents as they were; the pointer is not owned, so the
// general must outlive its use here.
void GeneralInfoNode::setRes(GeneralModel* general) {
    m_general = general;
    if (m_card) m_card->removeFromParentAndCleanup(true);
    m_card = nullptr;
    if (!general) return;
    m_card = GeneralNodelItem::create();
    if (m_card) {
        m_card->setAnchorPoint(eng::Point(0, 1));
        m_card->setPosition(eng::Point(92, 230));
        m_card->setRes(general);
        addChild(m_card);
    }
    GeneralListModel* model = GeneralListModel::instance();
    const GeneralInfo info = general->info();
    const int profession = info.profession;
    // A profession outside the name table shows as empty text, which keeps the index within the
    // array.
    m_values[Profession]->setString(profession >= 0 && profession < GeneralInfo::PROFESSION_COUNT
                                        ? GeneralInfo::PROFESSION_NAME[profession]
                                        : std::string());
    m_values[Soldiers]->setString(std::to_string(model->getGeneralLevelInfoByLV(general->lv).soldier_num));
    // Each attribute is its base plus the bought part, so 80 and 5 show as 85. The sum is made in
    // long long and then clamped, so two large ints cannot overflow.
    m_values[Property]->setString(
        GeneralUi::format(GeneralUi::text("general_102"),
                          {clampToInt(static_cast<long long>(general->command) + general->buy_c),
                           clampToInt(static_cast<long long>(general->takeo) + general->buy_t),
                           clampToInt(static_cast<long long>(general->strategy) + general->buy_s)}));
    m_values[SkillPoint]->setString(std::to_string(info.skill_point));
    // At the top level there is no next row: the bar is full rather than measured against nothing.
    const GeneralLevelInfo next = model->getGeneralLevelInfoByLV(clampToInt(general->lv + 1LL));
    // A returned level of 0 means there is no such row. With 1200 experience and a next row asking
    // 1500 the text is 1200/1500; without a next row it is 1200/1200.
    const int needed = next.lv != 0 ? next.exp : general->exp;
    m_values[Experience]->setString(std::to_string(general->exp) + "/" + std::to_string(needed));

    m_talents->setRes(general->talents);
    m_talents->show();
    // Emptied before the first talent is chosen, so that text arriving through onTalentListSel is
    // not wiped and nothing of the previous general remains.
    m_talentName->setString("");
    m_talentIntro->setString("");
    m_talents->setChoose(0);

    m_fire->setVisible(true);
    m_detail->setVisible(true);
    // The button can be pressed only while the general's heritage value is 0.
    m_heritage->setIsEnable(general->heritage == 0);
}

void GeneralInfoNode::onButtonClick(KvButton* button) {
    if (button == m_heritage) {
        auto* panel = new GeneralHeritagePanel();
        // An id of 0 opens the panel without a giver. A null result means the panel could not be
        // set up, and it must not be touched after that.
        if (!eng::finishCreate(panel, panel->init(m_general ? m_general->g_id : 0))) return;
        panel->showInScene(true);
    } else if (button == m_fire && m_general) {
        KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralDoFire,
                                           ("&g_id=" + std::to_string(m_general->g_id)).c_str(), nullptr, "");
    } else if (button == m_detail && m_general) {
        GeneralDataModel* details = GeneralDataModel::instance();
        // Set before the request, so the answer finds this node. It replaces whichever delegate
        // was there.
        details->delegate = this;
        details->onPostGeneralModel(m_general->g_id);
    }
}

// Lets through only a successful reply to the dismiss command; a failed request leaves the page
// unchanged. A reply without its "general|dofire" part is reported as bad data and never reaches
// the model.
void GeneralInfoNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != kFireCmd) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (!replyMember(reply, "general|dofire")) {
        GeneralUi::showBadData("GeneralInfoNode", "general|dofire");
        return;
    }
    GeneralListModel::instance()->updateGenerals(reply);
}

void GeneralInfoNode::onTalentListSel(TalentItem* item) {
    if (!item) return;
    m_talentName->setString(item->m_talent.name);
    m_talentIntro->setString(item->m_talent.intro);
}

// The panel is built after the data has arrived, because its init takes no general and this node
// passes it none. A failed load opens nothing.
void GeneralInfoNode::PostGeneralData(bool loaded) {
    if (!loaded) return;
    auto* detail = new GeneralDetail();
    if (!eng::finishCreate(detail, detail->init())) return;
    detail->showInScene(true);
}

} // namespace Korvane
