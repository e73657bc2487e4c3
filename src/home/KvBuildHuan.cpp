// The building action ring.
#include "home/KvBuildHuan.h"

#include "frame/KvTextManage.h"
#include "model/KvBuildId.h"
#include "model/KvBuildRes.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <cstdio>

namespace Korvane {

namespace {

const char* const kUp = "mycity_list_build_up.png";
const char* const kUpInvalid = "mycity_list_build_up-invalid.png";
const char* const kComplete = "mycity_list_build_complete.png";

} // namespace

KvBuildHuan* KvBuildHuan::create() {
    auto* ring = new KvBuildHuan();
    return eng::finishCreate(ring, ring->init());
}

bool KvBuildHuan::init() {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    if (KvSprite* ground = KvSprite::spriteWithFrameName("mycity_list_build_gd1.png")) {
        setContentSize(ground->getContentSize());
        ground->setPosition(eng::Point(getContentSize().width / 2, getContentSize().height / 2));
        addChild(ground);
    } else {
        setContentSize(eng::Size(110, 110));
    }
    eng::Node* nameStrip = KvSprite::spriteWithFrameName("mycity_list_build_gd2.png");
    if (!nameStrip) nameStrip = eng::Node::create();
    nameStrip->setPosition(eng::Point(55, 60));
    addChild(nameStrip, 1);
    m_name = eng::LabelTTF::create("", "Arial", 11);
    m_name->setPosition(
        eng::Point(nameStrip->getContentSize().width / 2, nameStrip->getContentSize().height / 2));
    nameStrip->addChild(m_name);
    m_outputStrip = KvSprite::spriteWithFrameName("mycity_list_build_gd3.png");
    if (!m_outputStrip) m_outputStrip = eng::Node::create();
    m_outputStrip->setPosition(eng::Point(55, 45));
    addChild(m_outputStrip, 1);
    m_output = eng::LabelTTF::create("", "Arial", 9);
    m_output->setColor(eng::Color3B(0, 255, 0));
    m_output->setPosition(
        eng::Point(m_outputStrip->getContentSize().width / 2, m_outputStrip->getContentSize().height / 2));
    m_outputStrip->addChild(m_output);
    auto make = [this](const char* up, const char* disabled, const eng::Point& at) {
        KvButton* b = KvButton::buttonWithImages(up, up, disabled, "com_click.wav");
        if (!b) return b;
        b->setPosition(at);
        addChild(b, 2);
        return b;
    };
    m_move = make("mycity_list_build_mobile.png", "mycity_list_build_mobile_invalid.png", eng::Point(55, 10));
    m_produce =
        make("mycity_list_build_produce.png", "mycity_list_build_produce-invalid.png", eng::Point(10, 55));
    m_info = make("mycity_list_build_msg.png", "mycity_list_build_msg.png", eng::Point(55, 100));
    m_upgrade = make(kUp, kUpInvalid, eng::Point(100, 55));
    return m_move && m_produce && m_info && m_upgrade;
}

void KvBuildHuan::show(KvBuildId* building) {
    if (!building || !building->res) return;
    const KvBuildRes* res = building->res;
    m_name->setString(res->name);
    const int state = building->state;
    const bool busy = state == KvBuildId::Building || state == KvBuildId::Upgrading;
    auto upgradeImages = [this](bool finishNow) {
        m_finishNow = finishNow;
        if (finishNow)
            m_upgrade->changImages(kComplete, kComplete, kComplete, false);
        else
            m_upgrade->changImages(kUp, kUp, kUpInvalid, false);
    };
    if (res->isProductAndProcess()) {
        m_outputStrip->setVisible(true);
        if (busy) {
            char text[96];
            const int out3 = building->levelRecord ? building->levelRecord->out3 : 0;
            const char* pattern = KvTextManage::instance()->getLinked("txt_home", "home_13");
            // The table's text is a pattern with one number; anything else is shown as it stands.
            std::snprintf(text, sizeof text, "%s", pattern ? pattern : "");
            std::string shown = text;
            const std::size_t at = shown.find("%d");
            if (at != std::string::npos) shown.replace(at, 2, std::to_string(out3));
            m_output->setString(shown);
            m_move->setIsEnable(false);
            m_produce->setIsEnable(false);
            m_upgrade->setIsEnable(true);
            upgradeImages(true);
        } else if (state == KvBuildId::Producing) {
            m_produce->setIsEnable(false);
            m_upgrade->setIsEnable(false);
            upgradeImages(false);
        } else {
            m_move->setIsEnable(true);
            m_produce->setIsEnable(true);
            m_upgrade->setIsEnable(true);
            upgradeImages(false);
        }
        return;
    }
    m_outputStrip->setVisible(false);
    if (res->isRoadAndBeautify()) {
        m_move->setIsEnable(true);
        m_produce->setIsEnable(false);
        m_upgrade->setIsEnable(false);
        upgradeImages(false);
    } else if (busy) {
        m_move->setIsEnable(false);
        m_produce->setIsEnable(false);
        m_upgrade->setIsEnable(true);
        upgradeImages(true);
    } else {
        m_move->setIsEnable(true);
        m_produce->setIsEnable(false);
        m_upgrade->setIsEnable(true);
        upgradeImages(false);
    }
}

} // namespace Korvane
