#include "general/GeneralSelNode.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/GeneralModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

GeneralSelNode* GeneralSelNode::create() {
    auto* node = new GeneralSelNode();
    return eng::finishCreate(node, node->init());
}

GeneralSelNode::~GeneralSelNode() {
    KvRCManager::releaseResources(this, false);
}

bool GeneralSelNode::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("op_box3.png", "op_box3.png", "op_box3.png", "com_click.wav");
    if (!m_button) return false;
    const eng::Size size = m_button->getContentSize();
    setContentSize(size);
    m_button->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_button);
    m_portrait = GeneralUi::sprite(this, "barrack_empty_bg.png", eng::Point(0.5f, 0.5f),
                                   eng::Point(size.width / 2, size.height / 2), 1);
    m_profession =
        GeneralUi::sprite(this, "profession_1.png", eng::Point(0, 1), eng::Point(2, size.height - 2), 2);
    if (m_profession) m_profession->setVisible(false);
    m_level = GeneralUi::label(this, "", 10, eng::Color3B::WHITE, eng::Point(0, 1),
                               eng::Point(20, size.height - 4), 3);
    return m_level != nullptr;
}

void GeneralSelNode::setRes(GeneralModel* general) {
    m_general = general;
    const eng::Size size = getContentSize();
    if (m_portrait) m_portrait->removeFromParentAndCleanup(true);
    if (m_profession) m_profession->removeFromParentAndCleanup(true);
    m_portrait = nullptr;
    m_profession = nullptr;
    if (!general) {
        m_portrait = GeneralUi::sprite(this, "barrack_empty_bg.png", eng::Point(0.5f, 0.5f),
                                       eng::Point(size.width / 2, size.height / 2), 1);
        m_profession =
            GeneralUi::sprite(this, "profession_1.png", eng::Point(0, 1), eng::Point(2, size.height - 2), 2);
        if (m_profession) m_profession->setVisible(false);
        m_level->setString("");
        return;
    }
    const GeneralInfo info = general->info();
    KvRCManager::cacheResource(this, info.pic_1().c_str(), nullptr, nullptr);
    m_portrait = GeneralUi::sprite(this, info.pic_1().c_str(), eng::Point(0.5f, 0.5f),
                                   eng::Point(size.width / 2, size.height / 2), 1);
    const std::string icon = "profession_" + std::to_string(info.profession) + ".png";
    m_profession = GeneralUi::sprite(this, icon.c_str(), eng::Point(0, 1), eng::Point(2, size.height - 2), 2);
    m_level->setString(GeneralUi::format(commonText("num_level"), {general->lv}));
}

void GeneralSelNode::setSel(eng::Node* frame) {
    if (!frame) return;
    frame->setAnchorPoint(eng::Point(0.5f, 0.5f));
    frame->setPosition(eng::Point(getContentSize().width / 2, getContentSize().height / 2));
    KvNodeHelper::nodeChangeParent(frame, this, 10000);
    frame->setVisible(true);
}

} // namespace Korvane
