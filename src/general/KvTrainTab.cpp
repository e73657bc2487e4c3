/*
 * Runs the science page: a column of type buttons picks what is shown, and the train button asks
 * the soldier list to raise that type's level. Both paths end in show, which reads the level from
 * SoldierModelList and passes the current and next levels to the attribute and cost panels.
 * Training is answered later through upLvScienceBack, so the type that was sent is kept in
 * m_pendingType until then. If the soldier data is not loaded when the page opens, it is drawn at
 * once and again when the data arrives.
 */
#include "general/KvTrainTab.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvTrainAttr.h"
#include "general/KvTrainGoods.h"
#include "model/Errand.h"
#include "model/SoldierModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvMessageTip.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

constexpr int kGuideDialog = 27;

} // namespace

KvTrainTab* KvTrainTab::create() {
    auto* node = new KvTrainTab();
    return eng::finishCreate(node, node->init());
}

KvTrainTab::~KvTrainTab() {
    // The page gave itself to the list through listenForData and upLvScience, so the list is told
    // before the page goes away.
    SoldierModelList::instance()->destroy(this);
    m_currentLevel.init();
    m_nextLevel.init();
}

bool KvTrainTab::init() {
    if (!eng::Node::init()) return false;
    const float winWidth = eng::Director::instance()->getWinSize().width;
    const float w = winWidth - 12;
    // A third of the width beyond 480, used as the gap before each panel. A window 540 wide gives
    // 20, which puts the effects panel at x 115 and the costs panel at 316.
    const float o = (winWidth - 480) / 3;
    setContentSize(eng::Size(w, 245));
    eng::Node* box =
        GeneralUi::box(this, "com_box.png", eng::Size(80, 220), eng::Point(0, 0.5f), eng::Point(5, 122.5f));
    const float ys[3] = {182.5f, 107.5f, 32.5f};
    if (!m_types.build(box, "legion", "legion_select.png", ys, this)) return false;
    m_attr = KvTrainAttr::create();
    m_goods = KvTrainGoods::create();
    m_train = KvButton::getCommonButtonV2(commonText("Train"), 65538, "com_click.wav");
    if (!m_attr || !m_goods || !m_train) return false;
    m_attr->setPosition(eng::Point(o + 95, 80));
    addChild(m_attr, 1);
    m_goods->setPosition(eng::Point(o + 95 + m_attr->getContentSize().width + 25 + o, 80));
    addChild(m_goods, 1);
    const eng::Point trainAt((w - 80) / 2 + 80, 40);
    m_train->setPosition(trainAt);
    m_train->m_delegate = this;
    addChild(m_train, 2);
    // Placed on the same point as the train button; show makes exactly one of the two visible.
    m_topTip = GeneralUi::label(this, "", 14, GeneralUi::kGreen, eng::Point(0.5f, 0.5f), trainAt, 2);
    if (!m_topTip) return false;
    // Needs both panels, the button and the tip label, so it comes after they are all created.
    show(1);

    Errand* errand = Errand::instance();
    errand->checkGuideButton(112011, m_types.button(1));
    errand->checkGuideButton(112012, m_types.button(2));
    if (errand->isLegionGuide()) {
        errand->registerGuideData(205059, kGuideDialog, m_types.button(0));
        errand->registerGuideData(205061, kGuideDialog, m_types.button(1));
        errand->registerGuideData(205060, kGuideDialog, m_types.button(2));
        errand->registerGuideData(205063, kGuideDialog, m_train);
    }
    SoldierModelList* soldiers = SoldierModelList::instance();
    if (!soldiers->isLoaded()) soldiers->listenForData(this);
    return true;
}

void KvTrainTab::show(int type) {
    m_type = type;
    const int level = SoldierModelList::instance()->getScienceLv(type);
    // Level 3 makes level 4 the next one. Both numbers pass through unsigned char, so level + 1
    // must not exceed 255.
    m_nextLevel.setData(static_cast<unsigned char>(type), static_cast<unsigned char>(level + 1));
    // Clears what the previously shown type left; at level 0 nothing is loaded after it.
    m_currentLevel.init();
    if (level > 0)
        m_currentLevel.setData(static_cast<unsigned char>(type), static_cast<unsigned char>(level));
    m_attr->setRes(m_currentLevel, m_nextLevel);
    m_goods->setRes(m_nextLevel);
    const bool more = m_nextLevel.hasRow();
    m_train->setVisible(more);
    m_topTip->setVisible(!more);
    if (!more)
        m_topTip->setString(GeneralUi::formatText(
            commonText("soldier_train_tip"), {commonText(("soldier_type_" + std::to_string(type)).c_str())}));
}

bool KvTrainTab::checkSoldierUpOfficeNeed(int type, int level) {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return true;
    bool allowed = true;
    if (KvDBReader* r =
            db->executeReader("select need_officer from soldier_science_attri where s_id=? and lv=?",
                              {KvDatabase::Value(type), KvDatabase::Value(level + 1)}))
        if (r->next()) allowed = r->getInt("need_officer") <= UserData::instance()->getOffer();
    db->close();
    return allowed;
}

void KvTrainTab::onButtonClick(KvButton* button) {
    Errand* errand = Errand::instance();
    if (button == m_train) {
        const int level = SoldierModelList::instance()->getScienceLv(m_type);
        if (checkSoldierUpOfficeNeed(m_type, level)) {
            // Stored before the request goes out, because the player can choose another type
            // before the answer comes.
            m_pendingType = m_type;
            SoldierModelList::instance()->upLvScience(this, m_type);
        } else {
            KvMessageTip::showWithMessage(KvMessageTipFailure, "", commonText("soldier_upNeed"));
        }
        return;
    }
    // Zero means the button was not one of the type buttons.
    if (const int type = m_types.press(button)) {
        show(type);
        if (errand->isLegionGuide()) errand->guideStepFinish();
        return;
    }
}

void KvTrainTab::upLvScienceBack() {
    // If type 1 was sent and type 2 is on view by now, type 1 is raised and type 2 is redrawn.
    // Without a pending type, the shown one is raised.
    const int type = m_pendingType ? m_pendingType : m_type;
    m_pendingType = 0;
    // Must come before show, which reads the level back from the list.
    SoldierModelList::instance()->raiseScienceLv(type);
    show(m_type);
    KvFloatMessage::showFloatMessage(KvFloatMessagePicture, "ui_success_caozuo_katong.png", m_train);
}

void KvTrainTab::onSoldierpGetDataBack() {
    show(m_type);
}

} // namespace Korvane
