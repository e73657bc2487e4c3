#include "general/KvBeautyPanel.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/FinishCreate.h"
#include "engine/Hide.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/RemoveSelf.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/TintTo.h"
#include "frame/KvDataHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/KvTouchEvent.h"
#include "frame/net/KvHttpPost1.h"
#include "general/GeneralUi.h"
#include "general/KvTacticalText.h"
#include "home/KvFirstScene.h"
#include "model/BeautyModelList.h"
#include "model/Errand.h"
#include "model/GlobalConfig.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvUILayer.h"
#include "ui/KvXScrollLayer.h"

#include <algorithm>
#include <cstdlib>

namespace Korvane {

namespace {

constexpr int kChat = 309, kDalliance = 310, kInfo = 311, kList = 312, kOuting = 313, kFlower = 314,
              kUnlock = 315, kVisit = 316;
constexpr int kFlowerTag = 1, kOutingTag = 2, kFlirtTag = 3;
// The action tag of a face's fade during a turn.
constexpr int kFadeTag = 7101;
const eng::Color3B kValue(243, 234, 160);
const eng::Color3B kWhite(255, 255, 255);

int config(const char* name) {
    return replyToInt(GlobalConfig::getValueByName(name).c_str());
}

eng::Size winSize() {
    return eng::Director::instance()->getWinSize();
}

// A button of one picture, or of a plain face of the given size without it.
KvButton* pictureButton(const std::string& frame, const eng::Size& fallback, KvButtonDelegate* delegate) {
    KvButton* b = GeneralUi::pictureButton(frame.c_str(), fallback);
    if (b) b->m_delegate = delegate;
    return b;
}

eng::Node* pictureOrNode(eng::Node* parent, const char* frame, const eng::Size& fallback,
                         const eng::Point& anchor, const eng::Point& at, int z) {
    eng::Node* n = GeneralUi::sprite(parent, frame, anchor, at, z);
    if (n) return n;
    n = eng::Node::create();
    n->setContentSize(fallback);
    n->setAnchorPoint(anchor);
    n->setPosition(at);
    parent->addChild(n, z);
    return n;
}

void setFaceOpacity(eng::Node* node, std::uint8_t opacity) {
    if (auto* s = dynamic_cast<eng::Sprite*>(node)) {
        s->stopActionByTag(kFadeTag);
        s->setOpacity(opacity);
    }
    for (eng::Node* child : node->getChildren())
        setFaceOpacity(child, opacity);
}

// The faces of a consort's button fade to the opacity over the time, alongside its move.
void fadeFaces(eng::Node* node, float time, std::uint8_t opacity) {
    if (auto* s = dynamic_cast<eng::Sprite*>(node)) {
        s->stopActionByTag(kFadeTag);
        eng::Action* fade = eng::FadeTo::create(time, opacity);
        fade->setTag(kFadeTag);
        s->runAction(fade);
    }
    for (eng::Node* child : node->getChildren())
        fadeFaces(child, time, opacity);
}

std::string format1(const char* pattern, const std::string& a) {
    return GeneralUi::formatText(pattern, {a});
}

} // namespace

KvBeautyPanel::KvBeautyPanel() {
    KvRCManager::cacheResource(this, "beauty.png", "beauty.plist", nullptr);
    KvRCManager::cacheResource(this, "beauty_sprite.png", "beauty_sprite.plist", nullptr);
    KvRCManager::cacheResource(this, "world.png", "world.plist", nullptr);
}

KvBeautyPanel::~KvBeautyPanel() {
    KvRCManager::releaseResources(this, false);
    if (m_listening) ResourceListModel::instance()->destroy(this);
    // Another consort panel may have taken the model over meanwhile; only the panel's own registration goes.
    BeautyModelList* model = BeautyModelList::instance();
    if (model->listener == this) model->listener = nullptr;
    KvHttpPost1::instance()->destroy(this);
}

bool KvBeautyPanel::init() {
    if (!KvDialogPanel::init()) return false;
    const eng::Size w = winSize();
    m_background = eng::Node::create();
    m_background->setContentSize(w);
    m_background->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_background->setPosition(eng::Point(w.width / 2, w.height / 2));
    addChild(m_background, 1);
    if (KvSprite* picture = KvSprite::spriteWithFile("beauty_reproduction.jpg")) {
        const eng::Size s = picture->getContentSize();
        picture->setPosition(eng::Point(w.width / 2, w.height / 2));
        if (s.width > 0 && s.height > 0) picture->setScale(std::max(w.width / s.width, w.height / s.height));
        m_background->addChild(picture);
    }
    PackList* bag = PackList::instance();
    if (!bag->isLoaded()) bag->getItemsInfo();
    BeautyModelList* model = BeautyModelList::instance();
    model->loadBeautyResDB();
    model->loadBeautyImpDB();
    m_count = model->getBeautyCount();
    const bool own = m_otherUid == 0;
    if (own) {
        m_friends = pictureButton("beauty_visit.png", eng::Size(50, 30), this);
        if (m_friends) {
            m_friends->setAnchorPoint(eng::Point(0, 1));
            m_friends->setPosition(eng::Point(5, w.height - 20));
            m_background->addChild(m_friends, 20);
        }
        GeneralUi::sprite(m_background, "beauty_flowers_reproduction.png", eng::Point(0, 0),
                          eng::Point(20, 5), 19);
        GeneralUi::sprite(m_background, "common_gold.png", eng::Point(0, 0.5f), eng::Point(20, 16), 20);
        m_money = GeneralUi::label(m_background, "", 10, kValue, eng::Point(0, 0.5f), eng::Point(38, 16), 20);
        GeneralUi::sprite(m_background, "beauty_flowers.png", eng::Point(0, 0.5f), eng::Point(80, 16), 20);
        m_flowers =
            GeneralUi::label(m_background, "", 10, kValue, eng::Point(0, 0.5f), eng::Point(98, 16), 20);
        ResourceListModel::instance()->listeners.push_back(this);
        m_listening = true;
    }
    m_left = pictureButton("sale_add.png", eng::Size(40, 60), this);
    m_right = pictureButton("sale_add.png", eng::Size(40, 60), this);
    if (!m_left || !m_right) return false;
    for (KvButton* arrow : {m_left, m_right}) {
        arrow->setMinSizeDown(eng::Size(160, 200));
        m_background->addChild(arrow, 20);
    }
    m_left->setPosition(eng::Point(92, 260));
    m_right->setPosition(eng::Point(w.width - 92, 260));
    m_right->setScaleX(-1);

    KvUILayer* touches = KvUILayer::create();
    touches->setContentSize(w);
    touches->setIsTouchEnable(true);
    touches->setTouchDelegate(this);
    addChild(touches, 0);

    const char* close = own ? "wars_home_Back_icon.png" : "beauty_visit_return.png";
    if (KvButton* b = addCloseButton(close, close, close, this, eng::Point(w.width - 50, w.height + 10)))
        b->setMinSizeDown(b->getContentSize() + eng::Size(80, 60));
    updateLabels();
    model->getSevData(this, m_otherUid);
    return true;
}

void KvBeautyPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvDialogPanel::onClose();
}

const KvBeautyRes* KvBeautyPanel::currentRes() const {
    return BeautyModelList::instance()->getBeautyRes(m_current);
}

KvBeautyInfo* KvBeautyPanel::currentInfo() const {
    const KvBeautyRes* res = currentRes();
    return res ? BeautyModelList::instance()->getKvBeautyInfoByBId(res->id) : nullptr;
}

void KvBeautyPanel::updateLabels() {
    if (m_money) m_money->setString(std::to_string(ResourceListModel::instance()->getMoney()));
    if (m_flowers) m_flowers->setString(std::to_string(BeautyModelList::instance()->flowerPropsNum));
}

void KvBeautyPanel::onResourceListSel(unsigned char code) {
    (void)code;
    updateLabels();
}

eng::Point KvBeautyPanel::slot(int place) const {
    const float p = (winSize().width - 160) / 2;
    return eng::Point(80 + static_cast<float>(place) * p, 160);
}

void KvBeautyPanel::showAt(KvButton* consort, const eng::Point& at, float scale, std::uint8_t opacity) {
    consort->setPosition(at);
    consort->setScale(scale);
    setFaceOpacity(consort, opacity);
    consort->setVisible(true);
}

void KvBeautyPanel::getBeautyListBack() {
    updateLabels();
    if (m_pager) {
        m_lastLevel = -1;
        if (currentInfo()) loadDownFrameInfo(false);
        return;
    }
    buildCarousel();
}

void KvBeautyPanel::buildCarousel() {
    BeautyModelList* model = BeautyModelList::instance();
    m_count = model->getBeautyCount();
    // One consort stands alone in the middle; none leaves the carousel empty.
    m_current = m_count > 1 ? 1 : 0;
    const eng::Size w = winSize();
    const float p = (w.width - 160) / 2;
    m_clip = KvClipLayer::create();
    m_pager = KvXScrollLayer::create();
    if (!m_clip || !m_pager) return;
    m_clip->setContentSize(w);
    m_background->addChild(m_clip, 5);
    m_pager->m_pageWidth = static_cast<int>(3 * p);
    m_pager->m_pageCount = 2;
    m_pager->m_paging = true;
    m_pager->m_exactPaging = true;
    m_pager->m_scrollEnabled = false;
    m_pager->m_delegate = this;
    m_pager->setContentSize(eng::Size(static_cast<float>(m_count) * p, w.height));
    m_clip->addChild(m_pager);
    for (int i = 0; i < m_count; ++i) {
        const KvBeautyRes* res = model->getBeautyRes(i);
        KvButton* b = pictureButton(res ? res->pic : std::string(), eng::Size(120, 160), this);
        if (!b) continue;
        b->setTag(kConsortTag + i);
        b->setPosition(eng::Point(80 + static_cast<float>(i) * p, 160));
        b->setVisible(false);
        m_pager->addChild(b);
        m_consorts.push_back(b);
    }
    if (static_cast<int>(m_consorts.size()) != m_count || m_count == 0) {
        if (m_count == 0) eng::logWarning("KvBeautyPanel", "no consorts to show");
        m_count = static_cast<int>(m_consorts.size());
        if (m_count == 0) return;
        m_current = std::min(m_current, m_count - 1);
    }
    for (int side : {m_current - 1, m_current + 1}) {
        if (side < 0 || side >= m_count) continue;
        showAt(m_consorts[static_cast<std::size_t>(side)], slot(side < m_current ? 0 : 2), 0.8f, 160);
    }
    KvButton* current = m_consorts[static_cast<std::size_t>(m_current)];
    showAt(current, slot(1), 1, 255);
    loadUnlockInfo(current);
}

void KvBeautyPanel::turnBeautyPos(eng::Node* button) {
    if (!m_turnAllowed || !button || m_count < 2) return;
    const int target = button->getTag() - kConsortTag;
    if (target == m_current || target < 0 || target >= m_count) return;
    KvButton* from = m_consorts[static_cast<std::size_t>(m_current)];
    KvButton* to = m_consorts[static_cast<std::size_t>(target)];
    const bool forward = to->getPositionX() > from->getPositionX();
    m_turnAllowed = false;
    removeUnlockInfo();
    removeDownFrame();
    const eng::Point behind = slot(1) + eng::Point(0, 50);
    const int away = (forward ? m_current - 1 : m_current + 1 + m_count) % m_count;
    const int ahead = (forward ? target + 1 : target - 1 + m_count) % m_count;
    auto allow = eng::CallFunc::create([this] { m_turnAllowed = true; });
    // The consort leaving the ring fades out behind the middle; the one after the target comes from there.
    if (away != target && away != m_current) {
        KvButton* leaving = m_consorts[static_cast<std::size_t>(away)];
        leaving->runAction(eng::Sequence::create({eng::Spawn::create({eng::MoveTo::create(kTurnTime, behind),
                                                                      eng::ScaleTo::create(kTurnTime, 0.8f)}),
                                                  eng::Hide::create()}));
        fadeFaces(leaving, kTurnTime, 0);
    }
    from->runAction(eng::Spawn::create(
        {eng::MoveTo::create(kTurnTime, slot(forward ? 0 : 2)), eng::ScaleTo::create(kTurnTime, 0.8f)}));
    fadeFaces(from, kTurnTime, 160);
    to->setVisible(true);
    fadeFaces(to, kTurnTime, 255);
    to->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::MoveTo::create(kTurnTime, slot(1)), eng::ScaleTo::create(kTurnTime, 1)}),
         eng::CallFunc::create([this, to] { loadUnlockInfo(to); }), allow}));
    if (ahead != m_current && ahead != target) {
        KvButton* coming = m_consorts[static_cast<std::size_t>(ahead)];
        showAt(coming, behind, 0.8f, 160);
        coming->runAction(eng::MoveTo::create(kTurnTime, slot(forward ? 2 : 0)));
    }
    m_current = target;
}

void KvBeautyPanel::removeUnlockInfo() {
    if (m_unlockBox) m_unlockBox->removeFromParentAndCleanup(true);
    m_unlockBox = nullptr;
    m_unlock = nullptr;
    m_conditions.clear();
    if (m_name) m_name->removeFromParentAndCleanup(true);
    m_name = nullptr;
}

void KvBeautyPanel::loadUnlockInfo(eng::Node* button) {
    if (!button) return;
    removeUnlockInfo();
    BeautyModelList* model = BeautyModelList::instance();
    const KvBeautyRes* res = model->getBeautyRes(button->getTag() - kConsortTag);
    if (!res) return;
    const eng::Size w = winSize();
    if (model->getKvBeautyInfoByBId(res->id)) {
        loadDialogTwo("beauty_select_");
        m_lastLevel = -1;
        loadDownFrameInfo(false);
    } else {
        const bool own = m_otherUid == 0;
        m_unlockBox = pictureOrNode(m_background, own ? "beauty_unlock_box.png" : "beauty_undeveloped.png",
                                    eng::Size(200, 90), eng::Point(0.5f, 0.5f),
                                    eng::Point(w.width / 2, w.height / 2), 20);
        m_unlockBox->setTag(kUnlockBoxTag);
        if (own) {
            const float top = m_unlockBox->getContentSize().height - 3;
            GeneralUi::label(m_unlockBox, "解锁条件：", 10, kValue, eng::Point(0, 1), eng::Point(10, top), 1);
            bool met = true;
            auto condition = [&](const std::string& text, bool ok) {
                const float y = top - 12.0f * static_cast<float>(m_conditions.size());
                eng::LabelTTF* l = GeneralUi::label(m_unlockBox, text, 10, ok ? GeneralUi::kGreen : kValue,
                                                    eng::Point(0, 1), eng::Point(70, y), 1);
                if (l) m_conditions.push_back(l);
                met = met && ok;
            };
            condition(GeneralUi::format("VIP到达%d级\n", {res->vip_lv}),
                      UserData::instance()->getVipLv() >= res->vip_lv);
            if (res->pre_beauty[0] != 0) {
                const KvBeautyRes* before = model->getBeautyResById(res->pre_beauty[0]);
                const KvBeautyInfo* state = model->getKvBeautyInfoByBId(res->pre_beauty[0]);
                condition(GeneralUi::formatText("%s好感度达到%d级\n", {before ? before->name : std::string(),
                                                                       std::to_string(res->pre_beauty[1])}),
                          state && state->imp_lv >= res->pre_beauty[1]);
            }
            if (res->item_id != 0) {
                PackList* bag = PackList::instance();
                condition(format1("拥有解锁道具：%s", bag->getPropInfo(res->item_id).name),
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
    const std::string nameFrame = "beauty_name_" + std::to_string(res->id) + ".png";
    m_name = pictureButton(nameFrame, eng::Size(40, 100), this);
    if (m_name) {
        m_name->setAnchorPoint(eng::Point(0, 1));
        m_name->setPosition(eng::Point(180, 320));
        m_name->setTag(res->id);
        m_background->addChild(m_name, 20);
    }
}

void KvBeautyPanel::removeDownFrame() {
    if (m_infoBox) m_infoBox->removeFromParentAndCleanup(true);
    m_infoBox = nullptr;
    m_chat = m_flower = m_outing = m_visit = m_flirt = nullptr;
    m_favourIcon = m_bar = m_fill = nullptr;
    m_favourText = m_levelText = nullptr;
    m_buffTexts.clear();
    m_buffHeading.clear();
}

void KvBeautyPanel::loadDownFrameInfo(bool keep) {
    if (!keep) m_currentBuffs = true;
    removeDownFrame();
    const KvBeautyRes* res = currentRes();
    KvBeautyInfo* info = currentInfo();
    if (!res || !info) return;
    BeautyModelList* model = BeautyModelList::instance();
    const eng::Size w = winSize();
    const bool own = m_otherUid == 0;
    m_infoBox = pictureButton("beauty_Information_box.png", eng::Size(300, 70), this);
    if (!m_infoBox) return;
    m_infoBox->setAnchorPoint(eng::Point(0.5f, 0));
    m_infoBox->setPosition(eng::Point(w.width / 2, 0));
    m_infoBox->setIsTouchEnable(own);
    m_background->addChild(m_infoBox, 20);
    const eng::Size b = m_infoBox->getContentSize();
    auto topButton = [&](const char* frame, float dx) {
        KvButton* button = pictureButton(frame, eng::Size(30, 30), this);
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
    m_favourIcon = pictureOrNode(m_infoBox, "beauty_liking.png", eng::Size(14, 14), eng::Point(0, 0.5f),
                                 eng::Point(10, 7), 2);
    GeneralUi::label(m_infoBox, "好感度", 10, kValue, eng::Point(0, 0.5f), eng::Point(26, 7), 2);
    m_bar = pictureOrNode(m_infoBox, "beauty_liking_background.png", eng::Size(120, 10),
                          eng::Point(0.5f, 0.5f), eng::Point(b.width / 2 + 5, 7), 2);
    const float barLeft = m_bar->getPositionX() - m_bar->getContentSize().width / 2;
    m_fill = pictureOrNode(m_infoBox, "beauty_liking_article.png", eng::Size(110, 6), eng::Point(0, 0.5f),
                           eng::Point(barLeft + 5, 7), 3);
    const KvBeautyImp* next = model->getBeautyImpById(res->id, info->imp_lv + 1);
    const bool top = next == nullptr;
    const KvBeautyImp* row = top ? model->getBeautyImpById(res->id, info->imp_lv) : next;
    const int need = row && row->need_imp != 0 ? row->need_imp : 1;
    const float ratio = top ? 1.0f : std::min(1.0f, static_cast<float>(info->imp) / static_cast<float>(need));
    m_fill->setScaleX(ratio);
    const std::string favour = top ? "MAX" : std::to_string(info->imp) + "/" + std::to_string(need);
    m_favourText =
        GeneralUi::label(m_infoBox, favour, 10, kValue, eng::Point(0.5f, 0.5f), m_bar->getPosition(), 4);

    const int lv = m_currentBuffs ? info->imp_lv : info->imp_lv + 1;
    const int count = model->getBeautyBuffCount(res->id, lv);
    const eng::Point places[4] = {{10, 43}, {b.width / 2, 43}, {10, 31}, {b.width / 2, 31}};
    for (int i = 0; i < count; ++i) {
        const std::pair<int32_t, int32_t>* buff = model->getBeautyBuff(res->id, lv, i);
        if (!buff) continue;
        const std::string name = KvTacticalText::geteffect(static_cast<unsigned short>(buff->first));
        const std::string value = std::to_string(buff->second);
        m_buffTexts.push_back(name + value);
        KvColorLabel* label = KvColorLabel::label();
        if (!label) continue;
        label->appendString(name.c_str(), kWhite, GeneralUi::kFont, 10);
        label->appendString(value.c_str(), kValue, GeneralUi::kFont, 10);
        label->setPosition(places[i < 4 ? i : 0]);
        m_infoBox->addChild(label, 4);
    }
    if (count > 0) {
        m_buffHeading = std::string(m_currentBuffs ? "当前" : "下级") + "效果";
        GeneralUi::label(m_infoBox, m_buffHeading, 10, GeneralUi::kYellow, eng::Point(0.5f, 0.5f),
                         eng::Point(b.width / 2, 55), 4);
    } else {
        m_buffHeading = "无下级效果";
        GeneralUi::label(m_infoBox, m_buffHeading, 10, kValue, eng::Point(0.5f, 0.5f),
                         eng::Point(b.width / 2, 37), 4);
    }
    const std::string level = "LV" + std::to_string(info->imp_lv) + "(" + std::to_string(res->max_lv) + ")";
    m_levelText = GeneralUi::label(m_infoBox, level, 10, kValue, eng::Point(0, 0.5f),
                                   eng::Point(barLeft + m_bar->getContentSize().width + 4, 7), 4);
    if (m_lastLevel < 0) {
        m_lastLevel = info->imp_lv;
    } else if (info->imp_lv > m_lastLevel) {
        m_lastLevel = info->imp_lv;
        playEffect(m_infoBox, "beauty_update_ani", "beauty_update", m_bar->getPosition());
    }
}

std::string KvBeautyPanel::line(const std::string& key) const {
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

void KvBeautyPanel::loadDialogTwo(const char* prefix) {
    const KvBeautyRes* res = currentRes();
    if (!res || m_current >= static_cast<int>(m_consorts.size())) return;
    if (m_speech) m_speech->removeFromParentAndCleanup(true);
    KvButton* consort = m_consorts[static_cast<std::size_t>(m_current)];
    const eng::Size c = consort->getContentSize();
    m_speech = pictureOrNode(consort, "beauty_dialog.png", eng::Size(120, 50), eng::Point(0, 1),
                             eng::Point(c.width * 2 / 3, c.height), 30);
    const std::string text = line(std::string(prefix) + std::to_string(res->id));
    if (eng::LabelTTF* l =
            eng::LabelTTF::create(text, GeneralUi::kFont, 10, eng::Size(95, 0), eng::TextHAlignment::Left)) {
        l->setColor(kValue);
        l->setAnchorPoint(eng::Point(0, 0.5f));
        l->setPosition(eng::Point(18, m_speech->getContentSize().height / 2));
        m_speech->addChild(l);
    }
    eng::Node* bubble = m_speech;
    // The bubble takes itself away; the panel forgets it when it goes.
    bubble->runAction(
        eng::Sequence::create({eng::DelayTime::create(kSpeechTime), eng::CallFunc::create([this, bubble] {
                                   if (m_speech == bubble) m_speech = nullptr;
                               }),
                               eng::RemoveSelf::create()}));
}

void KvBeautyPanel::playEffect(eng::Node* parent, const char* atlas, const char* frames,
                               const eng::Point& at) {
    if (!parent) return;
    KvCartoon* effect = KvCartoon::create(atlas, frames, nullptr, 0.083f);
    if (!effect) return;
    effect->setPosition(at);
    parent->addChild(effect, 20);
    effect->playEx(false, [effect] { effect->removeFromParentAndCleanup(true); });
}

void KvBeautyPanel::addLikingHint(int amount) {
    eng::Node* scene = eng::Director::instance()->getRunningScene();
    if (!scene) return;
    const eng::Size w = winSize();
    eng::LabelTTF* hint =
        GeneralUi::label(nullptr, GeneralUi::format("妖姬好感度＋%d", {amount}), 20, GeneralUi::kGreen,
                         eng::Point(0.5f, 0.5f), eng::Point(w.width / 2, w.height / 2));
    if (!hint) return;
    scene->addChild(hint, 10000);
    hint->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.5f), eng::ScaleTo::create(0.2f, 1)}));
    KvAnimationPlayer::sharedAnimationPlayer()->upFadeHide(hint, 0.75f, true);
}

void KvBeautyPanel::loadFlirtInfo() {
    if (m_newsBox) m_newsBox->removeFromParentAndCleanup(true);
    m_newsBox = nullptr;
    m_newsClose = nullptr;
    m_newsEntries.clear();
    BeautyModelList* model = BeautyModelList::instance();
    m_newsCount = static_cast<int>(model->dalliances.size());
    if (m_otherUid != 0 || m_newsCount == 0) return;
    const eng::Size w = winSize();
    m_newsBox = KvStretchableImage::boxOfFrame("beauty_dialog_box.png", eng::Size(200, 210));
    if (!m_newsBox) m_newsBox = eng::Node::create();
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
    scroll->setContentSize(eng::Size(190, static_cast<float>(m_newsCount) * 30 + 15));
    for (int n = 0; n < m_newsCount; ++n) {
        const KvDallianceInfo& d = model->dalliances[static_cast<std::size_t>(n)];
        const KvBeautyRes* res = model->getBeautyResById(d.bId);
        const std::string text = GeneralUi::formatText(
            "妖姬%s被无节操的%s给调戏了（%s）",
            {"<c=255,255,000>" + (res ? res->name : std::string()) + "</c>",
             "<c=000,255,000>" + d.uName + "</c>", KvDataHelper::secToTimeString(d.time)});
        KvColorLabel* label = KvColorLabel::label();
        if (!label) continue;
        label->setShowSize(eng::Size(185, 30));
        label->appendStringAutoWrap(text.c_str(), 12, 0, kValue, 10);
        KvButton* entry = KvButton::buttonWithNode(label, "com_click.wav");
        if (!entry) continue;
        entry->setTag(kNewsTag + n);
        entry->m_delegate = this;
        entry->setAnchorPoint(eng::Point(0, 0));
        entry->setPosition(eng::Point(0, 30.0f * static_cast<float>(n)));
        scroll->addChild(entry);
        m_newsEntries.push_back(entry);
    }
    scroll->scrollToTop();
    m_newsClose = KvButton::buttonWithImages("com_dialog_close_up.png", "com_dialog_close_down.png",
                                             "com_dialog_close_disable.png", "com_click.wav");
    if (m_newsClose) {
        m_newsClose->setPosition(eng::Point(200, 210));
        m_newsClose->m_delegate = this;
        m_newsBox->addChild(m_newsClose, 2);
    }
}

void KvBeautyPanel::sendAction(int command) {
    const KvBeautyRes* res = currentRes();
    if (!res) return;
    const KvBeautyImp* first = BeautyModelList::instance()->getBeautyImpById(res->id, 0);
    BeautyModelList::instance()->operatorBeauty(first ? first->bid : res->id, command);
}

void KvBeautyPanel::ask(int tag, const std::string& question) {
    GeneralUi::askConfirm(question, tag, this);
}

void KvBeautyPanel::onButtonDown(KvButton* button) {
    if (!button || button != m_name) return;
    if (m_description) m_description->removeFromParentAndCleanup(true);
    m_description = KvStretchableImage::boxOfFrame("beauty_dialog_box.png", eng::Size(173, 60));
    if (!m_description) m_description = eng::Node::create();
    m_description->setContentSize(eng::Size(173, 60));
    m_description->setAnchorPoint(eng::Point(0, 1));
    m_description->setPosition(eng::Point(230, 290));
    m_background->addChild(m_description, 21);
    const std::string text = line("beauty_d_" + std::to_string(button->getTag()));
    if (eng::LabelTTF* l = eng::LabelTTF::create(text, GeneralUi::kFont, 10, eng::Size(167, 58),
                                                 eng::TextHAlignment::Left)) {
        l->setColor(kValue);
        l->setAnchorPoint(eng::Point(0, 1));
        l->setPosition(eng::Point(3, 59));
        m_description->addChild(l);
    }
}

void KvBeautyPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    const int count = m_count;
    if (button == m_friends) {
        KvFirstScene::Goto(24);
        onClose();
        return;
    }
    if (button == m_name) {
        if (m_description) m_description->removeFromParentAndCleanup(true);
        m_description = nullptr;
    } else if (button == m_chat) {
        sendAction(kChat);
    } else if (button == m_flower) {
        if (BeautyModelList::instance()->flowerPropsNum < 1)
            ask(kFlowerTag, format1("送花将花费%s金币", std::to_string(config("flower_gold_cost"))));
        else
            sendAction(kFlower);
    } else if (button == m_outing) {
        ask(kOutingTag, format1("踏青将花费%s金币", std::to_string(config("outing_gold_cost"))));
    } else if (m_unlock && button == m_unlock) {
        sendAction(kUnlock);
    } else if (button == m_visit) {
        sendAction(kVisit);
    } else if (button == m_flirt) {
        ask(kFlirtTag, format1("调戏将花费%s金币", std::to_string(config("dalliance_cost"))));
    } else if (m_newsClose && button == m_newsClose) {
        m_newsBox->removeFromParentAndCleanup(true);
        m_newsBox = nullptr;
        m_newsClose = nullptr;
        m_newsEntries.clear();
    } else if (button == m_infoBox) {
        m_currentBuffs = !m_currentBuffs;
        loadDownFrameInfo(true);
    } else if ((button == m_left || button == m_right) && count > 1 &&
               m_current < static_cast<int>(m_consorts.size())) {
        const int target = button == m_left ? (m_current - 1 + count) % count : (m_current + 1) % count;
        turnBeautyPos(m_consorts[static_cast<std::size_t>(target)]);
    } else if (button->getTag() >= kNewsTag && button->getTag() < kNewsTag + m_newsCount &&
               std::find(m_newsEntries.begin(), m_newsEntries.end(), button) != m_newsEntries.end()) {
        const int uid = BeautyModelList::instance()
                            ->dalliances[static_cast<std::size_t>(button->getTag() - kNewsTag)]
                            .uId;
        // The new window outlives this one: it is made before this one closes.
        auto* other = new KvBeautyPanel();
        other->m_otherUid = uid;
        onClose();
        if (!eng::finishCreate(other, other->init())) return;
        other->showInScene(true);
        return;
    }
    KvDialogPanel::onButtonClick(button);
}

void KvBeautyPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    if (!dialog || index != 0) return;
    switch (dialog->getTag()) {
    case kFlowerTag:
        sendAction(kFlower);
        break;
    case kOutingTag:
        sendAction(kOuting);
        break;
    case kFlirtTag:
        sendAction(kDalliance);
        break;
    default:
        break;
    }
}

void KvBeautyPanel::getBeautyInfoBack() {
    loadDownFrameInfo(false);
    if (m_favourIcon) playEffect(m_infoBox, "beauty_add_ani", "beauty_add", m_favourIcon->getPosition());
}

void KvBeautyPanel::unlockBack() {
    const eng::Size w = winSize();
    playEffect(m_background, "beauty_unlock_ani", "beauty_unlock",
               eng::Point(w.width / 2, w.height / 2 - 30));
    removeUnlockInfo();
    BeautyModelList::instance()->getSevData(this, m_otherUid);
}

void KvBeautyPanel::sendFlowerBack() {
    addLikingHint(config("flower_imp_add"));
    const eng::Size w = winSize();
    playEffect(m_background, "beauty_flower_ani", "beauty_flower",
               eng::Point(w.width / 2, w.height / 2 - 30));
    loadDialogTwo("beauty_flower_");
    BeautyModelList::instance()->getSevData(nullptr, m_otherUid);
}

void KvBeautyPanel::chatBack() {
    addLikingHint(config("chat_imp_add"));
    loadDialogTwo("beauty_chat_");
    sendAction(kInfo);
}

void KvBeautyPanel::outingActivityBack() {
    addLikingHint(config("outing_imp_add"));
    const eng::Size w = winSize();
    playEffect(m_background, "beauty_outing_ani", "beauty_outing",
               eng::Point(w.width / 2, w.height / 2 - 20));
    loadDialogTwo("beauty_outing_");
    sendAction(kInfo);
}

void KvBeautyPanel::visitBack() {
    loadDialogTwo("beauty_visit_");
    sendAction(kInfo);
}

void KvBeautyPanel::dallianceBack() {
    loadDialogTwo("beauty_dalliance_");
    sendAction(kInfo);
}

void KvBeautyPanel::getDallianceListBack() {
    m_newsCount = static_cast<int>(BeautyModelList::instance()->dalliances.size());
    loadFlirtInfo();
}

void KvBeautyPanel::onTouchDown(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    if (!event) return;
    m_downX = m_moveX = event->getLocation().x;
    m_moved = false;
}

void KvBeautyPanel::onTouchMove(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    if (!event) return;
    m_moveX = event->getLocation().x;
    m_moved = true;
}

void KvBeautyPanel::onTouchUp(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    (void)event;
    KvButton* press = nullptr;
    if (m_moved) {
        const float moved = m_moveX - m_downX;
        if (moved > 10) press = m_left;
        if (moved < -10) press = m_right;
    } else {
        const float fromCentre = m_downX - winSize().width / 2;
        if (fromCentre > 100) press = m_right;
        if (fromCentre < -100) press = m_left;
    }
    m_moved = false;
    if (press) onButtonClick(press);
}

} // namespace Korvane
