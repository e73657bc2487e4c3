// The corps row's labels and skills; a skill the skill model does not know hides its slot.
#include "model/KvStageCorpItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvColors.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModelList.h"
#include "model/StageCorp.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

// Falls back to a plain initialised sprite when the frame name yields none, which lets init go on
// to use the result for the profession and skill pictures.
KvSprite* pictureOr(const char* frame) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(frame);
    return sprite ? sprite : KvSprite::createSpriteInit();
}

// Makes an empty label and hands it to the parent at once; the pointer returned is for later text
// changes and is valid as long as the parent keeps the child. The anchor decides which point of
// the text sits at x, y: (0, 0) its lower left corner, (0, 0.5) the middle of its left edge.
eng::LabelTTF* label(eng::Node* parent, float x, float y, const eng::Point& anchor) {
    eng::LabelTTF* l = eng::LabelTTF::create("", "Arial", 9);
    l->setColor(kColorPale);
    l->setAnchorPoint(anchor);
    l->setPosition(eng::Point(x, y));
    parent->addChild(l);
    return l;
}

} // namespace

KvStageCorpItem* KvStageCorpItem::create(int slot) {
    auto* item = new KvStageCorpItem();
    return eng::finishCreate(item, item->init(slot));
}

// The key is this item's address, the same one setCorp caches skill pictures under.
KvStageCorpItem::~KvStageCorpItem() {
    KvRCManager::releaseResources(this, false);
}

bool KvStageCorpItem::init(int slot) {
    if (!eng::Node::init()) return false;
    KvSprite* background = pictureOr("chapter_battle_form.png");
    if (!background) return false;
    background->setAnchorPoint(eng::Point(0, 0));
    setContentSize(background->getContentSize());
    addChild(background);
    static const char* const kCaptions[] = {"crop_name_1", "crop_name_2", "crop_name_3"};
    eng::LabelTTF* caption =
        eng::LabelTTF::create(commonText(kCaptions[slot >= 0 && slot < 3 ? slot : 0]), "Arial", 10);
    caption->setAnchorPoint(eng::Point(0, 0));
    caption->setPosition(eng::Point(5, 43));
    addChild(caption);
    m_profession = pictureOr("re_cloud.png");
    m_profession->setPosition(eng::Point(238.5f, 28.5f));
    addChild(m_profession, 1);
    m_general = label(this, 5, 25, eng::Point(0, 0));
    m_soldier = label(this, 5, 8, eng::Point(0, 0));
    m_level = label(this, 78, 25, eng::Point(0, 0));
    m_number = label(this, 78, 8, eng::Point(0, 0));
    for (int k = 0; k < kSkillSlots; ++k) {
        // Skill rows go down in steps of 16: y is 45, 29 and 13 for k 0, 1 and 2.
        float y = 45 - 16.0f * k;
        m_skillFrames[k] = pictureOr("op_talent.png");
        m_skillIcons[k] = pictureOr("op_talent.png");
        // Frame and icon share one position and scale; the frame is added first, and the icon
        // follows as the later sibling.
        for (KvSprite* s : {m_skillFrames[k], m_skillIcons[k]}) {
            s->setScale(0.45f);
            s->setPosition(eng::Point(133, y));
            addChild(s);
        }
        m_skillNames[k] = label(this, 150, y, eng::Point(0, 0.5f));
    }
    return true;
}

// Both branches set the visibility of the parts they deal with, so one item can switch between an
// empty and a filled slot in any order. Nothing of the corps is kept after the call: texts and
// picture names are handed on, and the pointer may go stale afterwards.
void KvStageCorpItem::setCorp(const StageCorp* corp) {
    if (!corp) {
        m_general->setString(commonText("None"));
        m_general->setVisible(true);
        // The casts give the list one element type, which a braced list in a range-for needs;
        // labels and sprites differ. The hidden labels keep their old text until the next corps
        // overwrites it.
        for (eng::Node* n : {static_cast<eng::Node*>(m_soldier), static_cast<eng::Node*>(m_level),
                             static_cast<eng::Node*>(m_number), static_cast<eng::Node*>(m_profession)})
            n->setVisible(false);
        for (int k = 0; k < kSkillSlots; ++k) {
            m_skillFrames[k]->setVisible(false);
            m_skillIcons[k]->setVisible(false);
            m_skillNames[k]->setVisible(false);
        }
        return;
    }
    m_general->setString(corp->g_name);
    m_soldier->setString(corp->s_name);
    m_level->setString(KvString::format("LV.%d", corp->lv)->m_text);
    m_number->setString(KvString::format("%d%s", corp->s_num, commonText("Num"))->m_text);
    // The number picks the picture: profession 2 shows "chapter_profession_2.png".
    m_profession->changImages(KvString::format("chapter_profession_%d.png", corp->profession)->getCString());
    for (eng::Node* n : {static_cast<eng::Node*>(m_general), static_cast<eng::Node*>(m_soldier),
                         static_cast<eng::Node*>(m_level), static_cast<eng::Node*>(m_number),
                         static_cast<eng::Node*>(m_profession)})
        n->setVisible(true);
    const int skills[kSkillSlots] = {corp->skill_1, corp->skill_2, corp->skill_3};
    for (int k = 0; k < kSkillSlots; ++k) {
        // The model's own record: only read here, never kept.
        KvSkillInfo* info = skills[k] ? SkillModelList::instance()->getSkillInfo(skills[k], false) : nullptr;
        // Skill id 0 skips the lookup altogether, and an unknown id comes back null; in both cases
        // the frame, icon and name of this row are hidden together below.
        bool shown = info != nullptr;
        if (shown) {
            if (!info->picture.empty())
                KvRCManager::cacheResource(this, info->picture.c_str(), nullptr, nullptr);
            m_skillIcons[k]->changImages(info->picture.c_str());
            m_skillNames[k]->setString(info->name);
        }
        m_skillFrames[k]->setVisible(shown);
        m_skillIcons[k]->setVisible(shown);
        m_skillNames[k]->setVisible(shown);
    }
}

} // namespace Korvane
