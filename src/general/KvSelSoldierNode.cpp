/*
 * Builds one cell of the soldier picker from a soldier type. Text, colour and whether the button
 * reacts are settled once in init, so a later change of the model does not show in an existing
 * cell. The selection mark is not part of the cell: setSel takes it over from wherever it hangs.
 */
#include "general/KvSelSoldierNode.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/KvFigureRes.h"
#include "model/SoldierModel.h"
#include "model/SoldierModelList.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

KvSelSoldierNode* KvSelSoldierNode::create(SoldierModel* soldier) {
    auto* node = new KvSelSoldierNode();
    return eng::finishCreate(node, node->init(soldier));
}

bool KvSelSoldierNode::init(SoldierModel* soldier) {
    if (!eng::Node::init()) return false;
    m_soldier = soldier;
    m_button = KvButton::buttonWithImages("barrack_soldier_name.png", "barrack_soldier_name.png",
                                          "barrack_soldier_name.png", "com_click.wav");
    if (!m_button) return false;
    const eng::Size size = m_button->getContentSize();
    setContentSize(size);
    m_button->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_button);
    m_checkBox = GeneralUi::sprite(this, "barrack_soldier_checkbox.png", eng::Point(0.5f, 0.5f),
                                   eng::Point(15, size.height / 2), 1);
    // This text stays for a null soldier or one without res; such a cell keeps its button enabled.
    std::string text = commonText("soldier_noneone");
    eng::Color3B color = GeneralUi::kValue;
    if (soldier && soldier->res) {
        SoldierModelList* soldiers = SoldierModelList::instance();
        if (soldier->owned) {
            // The level is the science level of the soldier's type, put into the linked text by
            // format.
            text = soldier->res->name +
                   GeneralUi::format(KvTextManage::instance()->getLinked("txt_war", "legion_9"),
                                     {soldiers->getScienceLv(soldier->res->type)});
        } else {
            text = soldier->res->name + KvTextManage::instance()->getLinked("txt_war", "legion_8");
            color = GeneralUi::kCaption;
            // A type not owned stays visible in the list but cannot be chosen.
            m_button->setIsEnable(false);
        }
    }
    m_label =
        GeneralUi::label(this, text, 12, color, eng::Point(0, 0.5f), eng::Point(25, size.height / 2), 2);
    return m_label != nullptr;
}

// The mark lands on the point where init put the check box. It has to be shown here because the
// panel creates it hidden.
void KvSelSoldierNode::setSel(eng::Node* mark) {
    if (!mark) return;
    mark->setPosition(eng::Point(15, getContentSize().height / 2));
    KvNodeHelper::nodeChangeParent(mark, this, 10000);
    mark->setVisible(true);
}

} // namespace Korvane
