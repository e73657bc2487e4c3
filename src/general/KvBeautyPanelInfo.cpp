// The consorts window's boxes: the unlock conditions of a locked consort, the favour and effects box
// of an unlocked one, the speech bubble, the effects and hints of an action, and the flirt news.
#include "general/KvBeautyPanel.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/RemoveSelf.h"
#include "engine/Scene.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/TintTo.h"
#include "frame/KvDataHelper.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvTacticalText.h"
#include "model/BeautyModelList.h"
#include "model/PackList.h"
#include "model/UserData.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvStretchableImage.h"

#include <algorithm>
#include <cstdlib>

namespace Korvane {

// The unlock button and the condition lines are children of the box and go with it, so their
// pointers are dropped too. The name hangs on the background and needs its own removal. Calling
// this with nothing shown is harmless.
void KvBeautyPanel::removeUnlockInfo() {
    if (m_unlockBox) m_unlockBox->removeFromParentAndCleanup(true);
    m_unlockBox = nullptr;
    m_unlock = nullptr;
    m_conditions.clear();
    if (m_name) m_name->removeFromParentAndCleanup(true);
    m_name = nullptr;
}

// Chooses the box by whether the model has an info record for the consort: with one it is unlocked
// and gets its speech and the favour box, without one it gets the unlock box. The name is added in
// both cases. The button's tag gives the row, so it has to be one of the carousel's buttons.
void KvBeautyPanel::loadUnlockInfo(eng::Node* button) {
    if (!button) return;
    removeUnlockInfo();
    BeautyModelList* model = BeautyModelList::instance();
    const KvBeautyRes* res = model->getBeautyRes(button->getTag() - kConsortTag);
    if (!res) return;
    const eng::Size w = win();
    if (model->getKvBeautyInfoByBId(res->id)) {
        loadDialogTwo("beauty_select_");
        // Forgets the level of the consort shown before. Otherwise turning from one at level 2 to
        // one at level 5 would look like a rise and play the level effect.
        m_lastLevel = -1;
        loadDownFrameInfo(false);
    } else {
        const bool own = m_otherUid == 0;
        // For another player's consort the box is just a picture, without conditions or an unlock
        // button.
        m_unlockBox = GeneralUi::spriteOrNode(
            m_background, own ? "beauty_unlock_box.png" : "beauty_undeveloped.png", eng::Size(200, 90),
            eng::Point(0.5f, 0.5f), eng::Point(w.width / 2, w.height / 2), 20);
        m_unlockBox->setTag(kUnlockBoxTag);
        if (own) {
            const float top = m_unlockBox->getContentSize().height - 3;
            GeneralUi::label(m_unlockBox, "解锁条件：", 10, GeneralUi::kValue, eng::Point(0, 1),
                             eng::Point(10, top), 1);
            // One failed condition turns this false for good, and the unlock button is enabled by
            // it at the end.
            bool met = true;
            auto condition = [&](const std::string& text, bool ok) {
                // The number of lines already made sets the height: the first is level with the
                // heading, the second 12 lower, the third 24 lower.
                const float y = top - 12.0f * static_cast<float>(m_conditions.size());
                eng::LabelTTF* l =
                    GeneralUi::label(m_unlockBox, text, 10, ok ? GeneralUi::kGreen : GeneralUi::kValue,
                                     eng::Point(0, 1), eng::Point(70, y), 1);
                if (l) m_conditions.push_back(l);
                met = met && ok;
            };
            condition(GeneralUi::format("VIP到达%d级\n", {res->vip_lv}),
                      UserData::instance()->getVipLv() >= res->vip_lv);
            // pre_beauty holds the id of another consort and the favour level she must have
            // reached; an id of 0 means there is no such condition.
            if (res->pre_beauty[0] != 0) {
                const KvBeautyRes* before = model->getBeautyResById(res->pre_beauty[0]);
                const KvBeautyInfo* state = model->getKvBeautyInfoByBId(res->pre_beauty[0]);
                // If that consort is still locked she has no state, and the condition counts as
                // unmet.
                condition(GeneralUi::formatText("%s好感度达到%d级\n", {before ? before->name : std::string(),
                                                                       std::to_string(res->pre_beauty[1])}),
                          state && state->imp_lv >= res->pre_beauty[1]);
            }
            // An item_id of 0 asks for no item, so the line is left out.
            if (res->item_id != 0) {
                PackList* bag = PackList::instance();
                condition(GeneralUi::formatText("拥有解锁道具：%s", {bag->getPropInfo(res->item_id).name}),
                          bag->getItemNum(3, res->item_id) >= 1);
            }
            m_unlock = KvButton::getCommonButtonV2("解锁", 65538, "com_click.wav");
            if (m_unlock) {
                m_unlock->setAnchorPoint(eng::Point(0.5f, 0));
                m_unlock->setPosition(eng::Point(m_unlockBox->getContentSize().width / 2, 5));
                m_unlock->m_delegate = this;
                m_unlock->setIsEnable(met);
                m_unlockBox->addChild(m_unlock, 2);
            }
        }
    }
    // Without this picture faceButton gives a plain face of 40 by 100, so the name button keeps
    // its place.
    const std::string nameFrame = "beauty_name_" + std::to_string(res->id) + ".png";
    m_name = faceButton(nameFrame, eng::Size(40, 100));
    if (m_name) {
        m_name->setAnchorPoint(eng::Point(0, 1));
        m_name->setPosition(eng::Point(180, 320));
        // This tag is the consort's id, not kConsortTag plus the row as on the carousel's buttons.
        m_name->setTag(res->id);
        m_background->addChild(m_name, 20);
    }
}

// The pointers cleared here belong to children of the box and would dangle once it is gone.
// m_currentBuffs and m_lastLevel stay as they are, so a rebuild can keep the chosen view and
// notice a higher level.
void KvBeautyPanel::removeDownFrame() {
    if (m_infoBox) m_infoBox->removeFromParentAndCleanup(true);
    m_infoBox = nullptr;
    m_chat = m_flower = m_outing = m_visit = m_flirt = nullptr;
    m_favourIcon = m_bar = m_fill = nullptr;
    m_favourText = m_levelText = nullptr;
    m_buffTexts.clear();
    m_buffHeading.clear();
}

// Rebuilds the whole box from the model instead of updating it in place. With keep the choice
// between current and next effects survives; without it the box goes back to the current ones. For
// a consort without an info record the old box is removed and nothing takes its place.
void KvBeautyPanel::loadDownFrameInfo(bool keep) {
    if (!keep) m_currentBuffs = true;
    removeDownFrame();
    const KvBeautyRes* res = currentRes();
    KvBeautyInfo* info = currentInfo();
    if (!res || !info) return;
    BeautyModelList* model = BeautyModelList::instance();
    const eng::Size w = win();
    const bool own = m_otherUid == 0;
    m_infoBox = faceButton("beauty_Information_box.png", eng::Size(300, 70));
    if (!m_infoBox) return;
    m_infoBox->setAnchorPoint(eng::Point(0.5f, 0));
    m_infoBox->setPosition(eng::Point(w.width / 2, 0));
    // The box itself answers touches for the player's own consorts alone.
    m_infoBox->setIsTouchEnable(own);
    m_background->addChild(m_infoBox, 20);
    const eng::Size b = m_infoBox->getContentSize();
    auto topButton = [&](const char* frame, float dx) {
        KvButton* button = faceButton(frame, eng::Size(30, 30));
        if (!button) return button;
        button->setPosition(eng::Point(b.width / 2 + dx, b.height));
        m_infoBox->addChild(button, 16);
        return button;
    };
    if (own) {
        eng::Node* glow =
            KvStretchableImage::boxOfFrame("com_grid_sel_lit.png", eng::Size(b.width - 12, b.height - 25));
        if (glow) {
            glow->setAnchorPoint(eng::Point(0.5f, 0));
            glow->setPosition(eng::Point(b.width / 2, 15));
            m_infoBox->addChild(glow, 15);
            // One round of the glow, to blue and back to white with two short rests, takes 2.1
            // seconds and repeats for as long as the box exists.
            glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::TintTo::create(1, 0, 0, 255), eng::DelayTime::create(0.2f),
                 eng::TintTo::create(0.8f, 255, 255, 255), eng::DelayTime::create(0.1f)})));
        }
        m_flower = topButton("beauty_flowers_button.png", 0);
        m_chat = topButton("beauty_chat_button.png", -35);
        m_outing = topButton("beauty_outing_button.png", 35);
    } else {
        m_visit = topButton("beauty_chat_visit.png", -35);
        m_flirt = topButton("beauty_chat_flirt.png", 35);
    }
    m_favourIcon = GeneralUi::spriteOrNode(m_infoBox, "beauty_liking.png", eng::Size(14, 14),
                                           eng::Point(0, 0.5f), eng::Point(10, 7), 2);
    GeneralUi::label(m_infoBox, "好感度", 10, GeneralUi::kValue, eng::Point(0, 0.5f), eng::Point(26, 7), 2);
    m_bar = GeneralUi::spriteOrNode(m_infoBox, "beauty_liking_background.png", eng::Size(120, 10),
                                    eng::Point(0.5f, 0.5f), eng::Point(b.width / 2 + 5, 7), 2);
    // The bar is placed by its centre, so half its width leads back to its left edge. With the
    // fallback sizes the centre is at 155, the edge at 95, and the fill runs from 100 to 210,
    // leaving 5 free on both sides.
    const float barLeft = m_bar->getPositionX() - m_bar->getContentSize().width / 2;
    m_fill = GeneralUi::spriteOrNode(m_infoBox, "beauty_liking_article.png", eng::Size(110, 6),
                                     eng::Point(0, 0.5f), eng::Point(barLeft + 5, 7), 3);
    // A missing row for the next level means the consort is at the top, which shows a full bar and
    // MAX.
    const KvBeautyImp* next = model->getBeautyImpById(res->id, info->imp_lv + 1);
    const bool top = next == nullptr;
    const KvBeautyImp* row = top ? model->getBeautyImpById(res->id, info->imp_lv) : next;
    // A need of 0 becomes 1, so the ratio below does not divide by zero.
    const int need = row && row->need_imp != 0 ? row->need_imp : 1;
    // With 30 favour of a needed 120 the ratio is 0.25 and the label reads 30/120. Favour above
    // the need is capped, or the fill would run past the bar. The fill is anchored on its left, so
    // scaling it moves just its right end.
    const float ratio = top ? 1.0f : std::min(1.0f, static_cast<float>(info->imp) / static_cast<float>(need));
    m_fill->setScaleX(ratio);
    const std::string favour = top ? "MAX" : std::to_string(info->imp) + "/" + std::to_string(need);
    m_favourText = GeneralUi::label(m_infoBox, favour, 10, GeneralUi::kValue, eng::Point(0.5f, 0.5f),
                                    m_bar->getPosition(), 4);

    // The next level's effects are looked up with the level plus one; at the top there may be
    // none, and the heading then says so.
    const int lv = m_currentBuffs ? info->imp_lv : info->imp_lv + 1;
    const int count = model->getBeautyBuffCount(res->id, lv);
    // The effects fill two columns row by row: left and right at height 43, then left and right at
    // 31.
    const eng::Point places[4] = {{10, 43}, {b.width / 2, 43}, {10, 31}, {b.width / 2, 31}};
    for (int i = 0; i < count; ++i) {
        const std::pair<int32_t, int32_t>* buff = model->getBeautyBuff(res->id, lv, i);
        if (!buff) continue;
        const std::string name = KvTacticalText::geteffect(static_cast<unsigned short>(buff->first));
        const std::string value = std::to_string(buff->second);
        // Stored before the label is made, so the text is kept even if the label fails.
        m_buffTexts.push_back(name + value);
        KvColorLabel* label = KvColorLabel::label();
        if (!label) continue;
        label->appendString(name.c_str(), eng::Color3B::WHITE, GeneralUi::kFont, 10);
        label->appendString(value.c_str(), GeneralUi::kValue, GeneralUi::kFont, 10);
        label->setPosition(places[i < 4 ? i : 0]);
        m_infoBox->addChild(label, 4);
    }
    if (count > 0) {
        m_buffHeading = std::string(m_currentBuffs ? "当前" : "下级") + "效果";
        GeneralUi::label(m_infoBox, m_buffHeading, 10, GeneralUi::kYellow, eng::Point(0.5f, 0.5f),
                         eng::Point(b.width / 2, 55), 4);
    } else {
        m_buffHeading = "无下级效果";
        GeneralUi::label(m_infoBox, m_buffHeading, 10, GeneralUi::kValue, eng::Point(0.5f, 0.5f),
                         eng::Point(b.width / 2, 37), 4);
    }
    const std::string level = "LV" + std::to_string(info->imp_lv) + "(" + std::to_string(res->max_lv) + ")";
    m_levelText = GeneralUi::label(m_infoBox, level, 10, GeneralUi::kValue, eng::Point(0, 0.5f),
                                   eng::Point(barLeft + m_bar->getContentSize().width + 4, 7), 4);
    // The first build after a consort is chosen just notes the level. If it noted 3 and a later
    // build finds 4, the effect plays once and 4 is noted, so another build at 4 stays quiet.
    if (m_lastLevel < 0) {
        m_lastLevel = info->imp_lv;
    } else if (info->imp_lv > m_lastLevel) {
        m_lastLevel = info->imp_lv;
        playEffect(m_infoBox, "beauty_update_ani", "beauty_update", m_bar->getPosition());
    }
}

// Looks up a text that may hold several variants parted by bars and returns one at random: "a|b|c"
// gives a, b or c. A text without a bar comes back whole. An empty piece, as in "a||b", takes part
// in the draw like the others.
std::string KvBeautyPanel::line(const std::string& key) const {
    // The first lookup gives the name of the table in which the second one searches for the key.
    const char* table = KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, "txt_beauty");
    const std::string text = KvTextManage::instance()->get(table, key.c_str());
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    return parts.size() >= 2 ? parts[static_cast<std::size_t>(lrand48()) % parts.size()] : text;
}

// Shows one line of speech beside the middle consort. The key is the prefix with the consort's id
// added, so "beauty_select_" and id 12 look up "beauty_select_12".
void KvBeautyPanel::loadDialogTwo(const char* prefix) {
    const KvBeautyRes* res = currentRes();
    if (!res || m_current >= static_cast<int>(m_consorts.size())) return;
    // Removing with cleanup also stops the old bubble's timer, so it cannot fire for a bubble that
    // is gone.
    if (m_speech) m_speech->removeFromParentAndCleanup(true);
    KvButton* consort = m_consorts[static_cast<std::size_t>(m_current)];
    const eng::Size c = consort->getContentSize();
    // As a child of the consort's button the bubble moves and scales with it, and the fades of a
    // turn reach it too.
    m_speech = GeneralUi::spriteOrNode(consort, "beauty_dialog.png", eng::Size(120, 50), eng::Point(0, 1),
                                       eng::Point(c.width * 2 / 3, c.height), 30);
    const std::string text = line(std::string(prefix) + std::to_string(res->id));
    if (eng::LabelTTF* l =
            eng::LabelTTF::create(text, GeneralUi::kFont, 10, eng::Size(95, 0), eng::TextHAlignment::Left)) {
        l->setColor(GeneralUi::kValue);
        l->setAnchorPoint(eng::Point(0, 0.5f));
        l->setPosition(eng::Point(18, m_speech->getContentSize().height / 2));
        m_speech->addChild(l);
    }
    eng::Node* bubble = m_speech;
    // The bubble takes itself away; the panel forgets it when it goes.
    bubble->runAction(
        eng::Sequence::create({eng::DelayTime::create(kSpeechTime), eng::CallFunc::create([this, bubble] {
                                   // The pointer is cleared before RemoveSelf runs, so m_speech
                                   // does not outlive the node. The comparison keeps this bubble
                                   // from clearing the pointer to a newer one.
                                   if (m_speech == bubble) m_speech = nullptr;
                               }),
                               eng::RemoveSelf::create()}));
}

// Adds the animation to the parent, which removes it if it goes first; otherwise the callback
// takes it away when it has played. If it cannot be created nothing is shown and the caller
// carries on.
void KvBeautyPanel::playEffect(eng::Node* parent, const char* atlas, const char* frames,
                               const eng::Point& at) {
    if (!parent) return;
    KvCartoon* effect = KvCartoon::create(atlas, frames, nullptr, 0.083f);
    if (!effect) return;
    effect->setPosition(at);
    parent->addChild(effect, 20);
    effect->playEx(false, [effect] { effect->removeFromParentAndCleanup(true); });
}

// The hint hangs on the running scene instead of the panel, so it finishes even if the panel
// closes meanwhile, and its high order draws it over the windows. An amount of 5 ends the text in
// ＋5.
void KvBeautyPanel::addLikingHint(int amount) {
    eng::Node* scene = eng::Director::instance()->getRunningScene();
    if (!scene) return;
    const eng::Size w = win();
    eng::LabelTTF* hint =
        GeneralUi::label(nullptr, GeneralUi::format("妖姬好感度＋%d", {amount}), 20, GeneralUi::kGreen,
                         eng::Point(0.5f, 0.5f), eng::Point(w.width / 2, w.height / 2));
    if (!hint) return;
    scene->addChild(hint, 10000);
    hint->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.5f), eng::ScaleTo::create(0.2f, 1)}));
    KvAnimationPlayer::sharedAnimationPlayer()->upFadeHide(hint, 0.75f, true);
}

// Throws the old news box away and builds a new one from the model's list, so it can be called
// again whenever the list changes. With an empty list, or for another player's consorts, it just
// clears the box.
void KvBeautyPanel::loadFlirtInfo() {
    if (m_newsBox) m_newsBox->removeFromParentAndCleanup(true);
    m_newsBox = nullptr;
    m_newsClose = nullptr;
    m_newsEntries.clear();
    BeautyModelList* model = BeautyModelList::instance();
    m_newsCount = static_cast<int>(model->dalliances.size());
    if (m_otherUid != 0 || m_newsCount == 0) return;
    const eng::Size w = win();
    m_newsBox = KvStretchableImage::boxOfFrame("beauty_dialog_box.png", eng::Size(200, 210));
    if (!m_newsBox) m_newsBox = eng::Node::create();
    // The size is set again because the plain node used when the picture is missing has none of
    // its own.
    m_newsBox->setContentSize(eng::Size(200, 210));
    m_newsBox->setAnchorPoint(eng::Point(0, 0.5f));
    m_newsBox->setPosition(eng::Point(w.width - 230, w.height / 2));
    m_background->addChild(m_newsBox, 25);
    KvClipLayer* clip = KvClipLayer::create();
    auto* scroll = new KvScrollLayer();
    scroll = eng::finishCreate(scroll, scroll->initWithFrameSize(eng::Size(190, 200)));
    if (!clip || !scroll) return;
    clip->setContentSize(eng::Size(190, 200));
    clip->setPosition(eng::Point(5, 5));
    m_newsBox->addChild(clip, 1);
    scroll->m_delegate = this;
    clip->addChild(scroll);
    // Each entry takes 30 and 15 are left over at the top, so four entries make a height of 135.
    scroll->setContentSize(eng::Size(190, static_cast<float>(m_newsCount) * 30 + 15));
    for (int n = 0; n < m_newsCount; ++n) {
        const KvDallianceInfo& d = model->dalliances[static_cast<std::size_t>(n)];
        const KvBeautyRes* res = model->getBeautyResById(d.bId);
        // The colour marks show the consort's name in yellow and the other player's in green.
        const std::string text = GeneralUi::formatText(
            "妖姬%s被无节操的%s给调戏了（%s）",
            {"<c=255,255,000>" + (res ? res->name : std::string()) + "</c>",
             "<c=000,255,000>" + d.uName + "</c>", KvDataHelper::secToTimeString(d.time)});
        KvColorLabel* label = KvColorLabel::label();
        if (!label) continue;
        label->setShowSize(eng::Size(185, 30));
        label->appendStringAutoWrap(text.c_str(), 12, 0, GeneralUi::kValue, 10);
        KvButton* entry = KvButton::buttonWithNode(label, "com_click.wav");
        if (!entry) continue;
        // The tag holds the row in dalliances, not the place in m_newsEntries; the two differ once
        // an entry has been skipped.
        entry->setTag(kNewsTag + n);
        entry->m_delegate = this;
        entry->setAnchorPoint(eng::Point(0, 0));
        // Rows are stacked upwards from the bottom: row 0 at 0, row 3 at 90. The last one is
        // therefore uppermost, and scrollToTop brings it into view.
        entry->setPosition(eng::Point(0, 30.0f * static_cast<float>(n)));
        scroll->addChild(entry);
        m_newsEntries.push_back(entry);
    }
    scroll->scrollToTop();
    m_newsClose = KvButton::buttonWithImages("com_dialog_close_up.png", "com_dialog_close_down.png",
                                             "com_dialog_close_disable.png", "com_click.wav");
    if (m_newsClose) {
        // Centred on the upper right corner of the box, which is 200 by 210.
        m_newsClose->setPosition(eng::Point(200, 210));
        m_newsClose->m_delegate = this;
        m_newsBox->addChild(m_newsClose, 2);
    }
}

} // namespace Korvane
