#include "battle/KvYangSanDisplay.h"

#include "frame/KvTextManage.h"
#include "model/CropModel.h"
#include "model/KvStageTip.h"
#include "model/UserData.h"
#include "model/YangSanModel.h"
#include "model/YangSanModelList.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvSprite.h"

#include "engine/LabelTTF.h"

namespace Korvane {

namespace {

constexpr float kWidth = 278;
constexpr float kHeight = 234;

} // namespace

KvYangSanDisplay* KvYangSanDisplay::create(KvButtonDelegate* buttons) {
    auto* view = new KvYangSanDisplay();
    if (!view->init(buttons)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool KvYangSanDisplay::init(KvButtonDelegate* buttons) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    KvSprite* ground = KvSprite::spriteWithFrameName("barrack_ground.jpg");
    if (!ground) ground = KvSprite::createSpriteInit();
    ground->setAnchorPoint(eng::Point(0, 1));
    ground->setPosition(eng::Point(0, kHeight));
    addChild(ground);
    eng::LabelTTF* award = eng::LabelTTF::create(std::string(commonText("award")) + ":", "Arial", 10);
    award->setColor(eng::Color3B(243, 234, 160));
    award->setPosition(eng::Point(25, 41));
    addChild(award);
    m_autoFight = KvCheckBox::CheckBoxWithImages("develop_box.png", "develop_right.png");
    m_invite = KvButton::getCommonButtonV2(commonText("yangsan_1"), 5, "com_click.wav");
    m_leave = KvButton::getCommonButtonV2(commonText("yangsan_2"), 5, "com_click.wav");
    m_fight = KvButton::getCommonButtonV2(commonText("yangsan_3"), 65541, "com_click.wav");
    if (!m_autoFight || !m_invite || !m_leave || !m_fight) return false;
    m_autoFight->setPosition(eng::Point(kWidth / 2 - 25, 27));
    m_autoFight->setString(commonText("yangsan_autofight"), eng::Color3B(243, 234, 160), 10);
    addChild(m_autoFight);
    m_invite->setPosition(eng::Point(kWidth / 2 - 94, 0));
    m_leave->setPosition(eng::Point(kWidth / 2, 0));
    m_fight->setPosition(eng::Point(kWidth / 2 + 94, 0));
    for (KvButton* b : {m_invite, m_leave, m_fight}) {
        b->m_delegate = buttons;
        addChild(b, 1);
    }
    return true;
}

void KvYangSanDisplay::setRes(const CropModel* slot) {
    m_res = slot;
}

void KvYangSanDisplay::setDatas(YangSanModel* stage) {
    m_rewards.clear();
    if (stage) {
        for (int id : stage->res.reward)
            KvStageTip::pushAward(m_rewards, id);
        StageAward exp;
        exp.type = 13;
        exp.id = 2;
        exp.num = stage->res.exp;
        exp.pic = "ui_exp.png";
        exp.name = commonText("experience");
        m_rewards.push_back(exp);
        StageAward points;
        points.type = 13;
        points.id = 3;
        points.num = stage->res.skill_point;
        points.pic = "ui_skill.png";
        points.name = commonText("SkillDot");
        m_rewards.push_back(points);
    }
    const bool leads = YangSanModelList::instance()->team().leader == UserData::instance()->getUid();
    m_leave->setTitle(commonText(leads ? "yangsan_2" : "yangsan_4"));
    m_leave->setPositionX(leads ? kWidth / 2 : kWidth / 2 + 94);
    m_invite->setVisible(leads);
    m_fight->setVisible(leads);
    m_autoFight->setVisible(leads);
}

void KvYangSanDisplay::copyRewardList(std::vector<reward>& list) const {
    for (const StageAward& award : m_rewards) {
        reward line;
        line.type = award.type;
        line.id = award.id;
        line.num = award.num;
        list.push_back(line);
    }
}

} // namespace Korvane
