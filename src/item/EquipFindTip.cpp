/*
 * Builds the panel for one material and decides where its go button leads. init copies the prop
 * row and resolves its first source id into an era and a difficulty; era 0 marks the chapter as
 * unknown. goSource later branches on that mark, then on the player's progress, and uses the
 * stored difficulty for the jump. A tab holds its tip through reopen and forget, which pair the
 * retain with a release.
 */
#include "item/EquipFindTip.h"

#include "item/EquipForgeText.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvTextManage.h"
#include "home/KvFirstScene.h"
#include "model/PackList.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <string>

namespace Korvane {

using namespace EquipForgeText;

EquipFindTip* EquipFindTip::open(int materialId, KvButtonDelegate* delegate, eng::Node* parent) {
    auto* tip = new EquipFindTip();
    // A failed init leaves only the reference from new, so release frees the tip at once. After
    // success autorelease gives that reference up and the tip lives by whoever shows it; a caller
    // that keeps the pointer must retain it, as reopen does.
    if (!tip->init(PackList::instance()->getPropInfo(materialId))) {
        tip->release();
        return nullptr;
    }
    tip->autorelease();
    tip->m_go->m_delegate = delegate;
    if (parent)
        tip->showInParent(parent, true);
    else
        tip->showInScene(true);
    return tip;
}

void EquipFindTip::reopen(EquipFindTip*& kept, int materialId, KvButtonDelegate* delegate,
                          eng::Node* parent) {
    // The old tip is let go before the new one is opened, so when open fails the tab's pointer is
    // null and not stale.
    forget(kept);
    kept = open(materialId, delegate, parent);
    if (kept) kept->retain();
}

void EquipFindTip::forget(EquipFindTip*& kept) {
    if (!kept) return;
    // The panel may still be on screen after this release, because its parent holds it too.
    // Clearing the delegate keeps a later click from reaching a tab that may be gone.
    if (kept->m_go) kept->m_go->m_delegate = nullptr;
    kept->release();
    kept = nullptr;
}

bool EquipFindTip::init(const PropInfo& prop) {
    m_prop = prop;
    if (!KvPanelV2::init(prop.name.c_str(), eng::Size(190, 170))) return false;
    eng::Node* content = getContent();
    const eng::Size boxSize(181.4f, 134);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", boxSize);
    if (!box) box = eng::Node::create();
    box->setContentSize(boxSize);
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(95, 6));
    content->addChild(box);
    if (KvSprite* cell = KvSprite::spriteWithFrameName("com_op_talent.png")) {
        cell->setPosition(eng::Point(28, 116));
        content->addChild(cell, 1);
    }
    if (KvSprite* picture = KvSprite::spriteWithFrameName(prop.pic.c_str())) {
        picture->setScale(1.54f);
        picture->setPosition(eng::Point(28, 116));
        content->addChild(picture, 2);
    }
    eng::LabelTTF* kind =
        label(content, text("pack_130"), 10, kCaption, eng::Point(52, 126.5f), eng::Point(0, 0.5f));
    // The value starts where the caption ends: a caption 30 wide puts it at 52 + 30 + 2 = 84. The
    // price row below is placed the same way.
    label(content, text("pack_81"), 10, kValue,
          eng::Point(52 + (kind ? kind->getContentSize().width : 0) + 2, 126.5f), eng::Point(0, 0.5f));
    label(content, prop.desc, 10, kValue, eng::Point(52, 115.5f), eng::Point(0, 1));
    eng::LabelTTF* price =
        label(content, text("pack_131"), 10, kCaption, eng::Point(7, 79.5f), eng::Point(0, 0.5f));
    label(content, "  " + std::to_string(prop.price), 10, kValue,
          eng::Point(7 + (price ? price->getContentSize().width : 0) + 4, 79.5f), eng::Point(0, 0.5f));
    m_go = KvButton::getCommonButtonV2(text("pack_132"), 65538, "com_click.wav");
    if (!m_go) return false;
    m_go->setPosition(eng::Point(95, 19));
    content->addChild(m_go, 3);

    m_source = KvColorLabel::label();
    m_source->setAnchorPoint(eng::Point(0, 1));
    m_source->setPosition(eng::Point(7, 67.5f));
    content->addChild(m_source, 2);
    m_source->appendString(commonText("soldier_soul_stage"), kValue, 10);
    int era = 0;
    int difficulty = 0;
    StageModelList* stages = StageModelList::instance();
    stages->getEraAndDiff(prop.get_s_id1, era, difficulty);
    m_difficulty = static_cast<unsigned char>(difficulty);
    // An era still 0 after the lookup means no chapter was found, so a fixed text stands in for
    // the year and stage name.
    if (era == 0) {
        m_noChapter = true;
        m_source->appendString(text("pack_133"), kValue, 10);
    } else {
        const std::string year = " " + std::to_string(era) + commonText("Year") + "  ";
        m_source->appendString(year.c_str(), kValue, 10);
        m_source->appendString(stages->getStageName(prop.get_s_id2).c_str(), kValue, 10);
    }
    // Colour is set run by run, so this has to come after the last appendString.
    if (!isReached())
        for (unsigned i = 0; i < m_source->runCount(); ++i)
            m_source->setColor(static_cast<int>(i), kRed);
    return true;
}

bool EquipFindTip::isReached() const {
    const UserData* user = UserData::instance();
    // Chapter and stage are compared separately, so the test relies on stage ids that keep growing
    // from chapter to chapter. With the player at chapter 3, stage 305, a source at 2 and 208 is
    // reached and one at 3 and 306 is not.
    return m_prop.get_s_id1 <= user->getCurChapterId() && m_prop.get_s_id2 <= user->getCurStageId();
}

void EquipFindTip::goSource() {
    // The unknown chapter is handled first, since its ids name no campaign stage to test or open.
    if (m_noChapter) {
        KvFirstScene::Goto(3);
        return;
    }
    if (!isReached()) {
        if (KvDialog* dialog = KvDialog::dialogWithText(commonText("tip_2"), commonText("Ok_3"), nullptr)) {
            dialog->setModal(true);
            dialog->show(KvDialog::kMessageBoxZOrder);
        }
        return;
    }
    KvFirstScene::GotoWarStage(static_cast<std::uint16_t>(m_prop.get_s_id1),
                               static_cast<std::uint32_t>(m_prop.get_s_id2), m_difficulty, 1);
}

} // namespace Korvane
