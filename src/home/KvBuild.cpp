// A building node. Pictures whose frame is missing from the sheets are left out, so a node of a
// kind without art still times and reports; every picture member may be null.
#include "home/KvBuild.h"

#include "home/KvBuildDelegate.h"
#include "model/KvHomeInfo.h"
#include "model/UserData.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvCartoonEx.h"
#include "ui/KvSprite.h"

#include "engine/ActionInterval.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

namespace Korvane {

const eng::Color3B KvBuild::kIdle(255, 255, 255);
const eng::Color3B KvBuild::kBuilding(100, 100, 100);
const eng::Color3B KvBuild::kUpgrading(255, 0, 0);
const eng::Color3B KvBuild::kSelected(0, 255, 0);

namespace {

constexpr int kFrontZ = 10000;
constexpr float kDigitStep = 5.5f;
constexpr float kFreshDigitStep = 4.5f;
constexpr int kShortRun = 180;
// A production run longer than this (about eight years) is taken as this long.
constexpr int kLongestRun = 1 << 28;

int deviceNow() {
    return static_cast<int>(eng::Clock::unixTime());
}

bool knownFrame(const std::string& name) {
    return eng::SpriteFrameCache::instance()->hasSpriteFrame(name);
}

KvSprite* frameSprite(const std::string& name) {
    if (!knownFrame(name)) return nullptr;
    return KvSprite::spriteWithFrameName(name.c_str());
}

void show(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

bool shown(const eng::Node* node) {
    return node && node->isVisible();
}

std::string format(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::vector<int> digitsOf(int value) {
    std::string text = std::to_string(std::max(value, 0));
    std::vector<int> out;
    for (char c : text)
        out.push_back(c - '0');
    return out;
}

} // namespace

KvBuild* KvBuild::create(KvBuildId* buildId, const char* picture) {
    if (!buildId || !picture) return nullptr;
    KvSprite* sprite = frameSprite(picture);
    if (!sprite) {
        eng::logWarning("KvBuild", "home city: no frame %s for object %u", picture, buildId->serverId);
        return nullptr;
    }
    auto* node = new KvBuild();
    node->m_buildId = buildId;
    node->m_sprite = sprite;
    sprite->retain();
    sprite->setAnchorPoint(eng::Point(0.5f, 0));
    node->autorelease();
    return node;
}

KvBuild::~KvBuild() {
    if (m_sprite) m_sprite->release();
}

bool KvBuild::isProduction() const {
    return m_buildId && m_buildId->res && m_buildId->res->isProductAndProcess();
}

bool KvBuild::isPlain() const {
    return !m_buildId || !m_buildId->res || m_buildId->res->isRoadAndBeautify();
}

int KvBuild::frameWidth() const {
    return m_frame ? static_cast<int>(m_frame->getContentSize().width) : 0;
}

float KvBuild::plateRow() const {
    return m_buildId->anchor().y + m_buildId->size() * kHalfTile / 3;
}

KvSprite* KvBuild::overlay(const char* frame, const eng::Point& anchor, int z) {
    KvSprite* sprite = frameSprite(frame);
    if (!sprite || !m_overlaySheet) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setVisible(false);
    m_overlaySheet->addChild(sprite, z);
    return sprite;
}

void KvBuild::addChild(eng::Node* buildSheet, eng::Node* overlaySheet) {
    if (!m_buildId || !buildSheet || !overlaySheet || m_buildSheet) return;
    m_buildSheet = buildSheet;
    m_overlaySheet = overlaySheet;
    const int z = m_buildId->isRoad() ? 0 : m_buildId->zOrder;
    buildSheet->addChild(m_sprite, z);
    const int listId = m_buildId->id - kBuildingIdOffset;
    if (const KvBuildCartoon* cartoon = KvHomeInfo::getHomeInfo()->getCartoon(listId)) {
        for (std::size_t i = 0; i < cartoon->frames.size(); ++i) {
            char name[48];
            std::snprintf(name, sizeof name, "build_%d_%d", listId, static_cast<int>(i));
            KvCartoonEx* animation = KvCartoonEx::create(name, cartoon->frames[i], nullptr, 0.15f);
            if (!animation) continue;
            buildSheet->addChild(animation, m_buildId->zOrder);
            animation->play(true);
            m_animations.push_back(animation);
        }
    }
    const int over = m_buildId->zOrder + 1;
    if (!isPlain()) {
        m_frame = overlay("build_kuang.png", eng::Point(0, 0), over);
        show(m_frame, true);
        m_progressGround = overlay("build_progress_ground.png", eng::Point(0, 0), over);
        m_progress = overlay("build_progress_green.png", eng::Point(0, 0), over);
        m_namePlate = overlay(format("build_name_%d.png", listId).c_str(), eng::Point(1, 0), over);
        show(m_namePlate, true);
        setLV(m_buildId->level);
    }
    m_roadMark = overlay("build_gantan.png", eng::Point(0.5f, 0), over);
    if (isProduction()) {
        m_opSprite = overlay("build_op_resource.png", eng::Point(0.5f, 0), over);
        const KvBuildAttriRes* record = m_buildId->levelRecord;
        const int out1 = record ? record->out1 : 0;
        m_outputIcon =
            overlay(format("resource_20_%d.jpg", out1 ? out1 : 3003).c_str(), eng::Point(0.5f, 0.5f), over);
        if (m_outputIcon) m_outputIcon->setScale(1.6f);
    }
    reFresh();
}

void KvBuild::setPosition() {
    if (!m_buildId) return;
    const eng::Point a = m_buildId->anchor();
    const float x = a.x;
    const float y = a.y;
    const float fw = static_cast<float>(frameWidth());
    const float r = plateRow();
    if (m_sprite) m_sprite->setPosition(a);
    if (m_stageSprite) m_stageSprite->setPosition(a);
    const float half = m_sprite ? m_sprite->getContentSize().height / 2 : 0;
    for (KvCartoonEx* animation : m_animations)
        animation->setPosition(eng::Point(x, y + half));
    if (isPlain()) {
        if (m_roadMark) m_roadMark->setPosition(eng::Point(x, r + 10));
        reJoin();
        return;
    }
    if (m_frame) m_frame->setPosition(eng::Point(x - fw / 2, r));
    if (m_progressGround) m_progressGround->setPosition(eng::Point(x - fw / 2, r));
    if (m_progress) m_progress->setPosition(eng::Point(x - fw / 2 + 0.5f, r + 0.5f));
    const bool widePlate = m_namePlate && m_namePlate->getContentSize().width == 35;
    const float digitX = widePlate ? x - fw / 2 : x - fw / 2 + 3;
    for (std::size_t i = 0; i < m_levelDigits.size(); ++i)
        m_levelDigits[i]->setPosition(eng::Point(digitX + kDigitStep * i, r + 2));
    if (m_namePlate) m_namePlate->setPosition(eng::Point(widePlate ? x + fw / 2 + 3 : x + fw / 2 - 3, r + 2));
    const float amountStart = x - kDigitStep * (m_amountDigits.size() - 1) / 2;
    for (std::size_t i = 0; i < m_amountDigits.size(); ++i)
        m_amountDigits[i]->setPosition(eng::Point(amountStart + kDigitStep * i, r + 12));
    if (isProduction()) {
        if (m_opSprite) m_opSprite->setPosition(eng::Point(x, r + 22));
        if (m_outputIcon)
            m_outputIcon->setPosition(
                eng::Point(x, r + 22 + m_outputIcon->getContentSize().height / 2 * 1.6f + 1.5f));
        if (m_roadMark) m_roadMark->setPosition(eng::Point(x, r + 32));
    } else if (m_roadMark) {
        m_roadMark->setPosition(eng::Point(x, r + 22));
    }
    reJoin();
}

void KvBuild::remove() {
    auto take = [](eng::Node* node) {
        if (node) node->removeFromParentAndCleanup(true);
    };
    take(m_sprite);
    take(m_stageSprite);
    take(m_frame);
    take(m_progress);
    take(m_progressGround);
    take(m_outputIcon);
    take(m_opSprite);
    take(m_roadMark);
    take(m_namePlate);
    for (KvSprite* d : m_levelDigits)
        take(d);
    for (KvSprite* d : m_amountDigits)
        take(d);
    for (KvCartoonEx* a : m_animations)
        take(a);
    m_stageSprite = m_frame = m_progress = m_progressGround = m_outputIcon = m_opSprite = m_roadMark =
        m_namePlate = nullptr;
    m_levelDigits.clear();
    m_amountDigits.clear();
    m_animations.clear();
    m_buildSheet = m_overlaySheet = nullptr;
    release();
}

void KvBuild::setSpriteColor(const eng::Color3B& color) {
    if (m_sprite) m_sprite->setColor(color);
    if (m_stageSprite) m_stageSprite->setColor(color);
}

void KvBuild::reorderChild(bool selected) {
    if (!m_buildId) return;
    if (selected) {
        if (m_buildSheet && m_buildSheet->getParent())
            m_buildSheet->getParent()->reorderChild(m_buildSheet, 1);
        if (m_sprite && m_sprite->getParent()) m_sprite->getParent()->reorderChild(m_sprite, kFrontZ);
        if (m_stageSprite && m_stageSprite->getParent())
            m_stageSprite->getParent()->reorderChild(m_stageSprite, kFrontZ);
        for (KvCartoonEx* a : m_animations)
            if (a->getParent()) a->getParent()->reorderChild(a, kFrontZ);
        setSpriteColor(kSelected);
    } else {
        const int z = m_buildId->zOrder;
        if (m_sprite && m_sprite->getParent())
            m_sprite->getParent()->reorderChild(m_sprite, m_buildId->isRoad() ? 0 : z);
        if (m_stageSprite && m_stageSprite->getParent())
            m_stageSprite->getParent()->reorderChild(m_stageSprite, z);
        for (KvCartoonEx* a : m_animations)
            if (a->getParent()) a->getParent()->reorderChild(a, z);
        const int state = m_buildId->state;
        setSpriteColor(state == KvBuildId::Building    ? kBuilding
                       : state == KvBuildId::Upgrading ? kUpgrading
                                                       : kIdle);
    }
    if (m_delegate) m_delegate->onSelBuild(selected);
}

void KvBuild::slowFloat() {
    auto bounce = [](eng::Node* node) {
        if (!node) return;
        node->runAction(eng::Sequence::createWithTwoActions(eng::MoveBy::create(0.1f, eng::Point(0, 5)),
                                                            eng::MoveBy::create(0.1f, eng::Point(0, -5))));
    };
    bounce(m_sprite);
    bounce(m_stageSprite);
    for (KvCartoonEx* a : m_animations)
        bounce(a);
}

void KvBuild::setGuideShow(bool visible) {
    show(m_sprite, visible);
    show(m_frame, visible);
    show(m_namePlate, visible);
    for (KvSprite* d : m_levelDigits)
        show(d, visible);
    for (KvCartoonEx* a : m_animations)
        show(a, visible);
    show(m_roadMark, false);
}

void KvBuild::digits(std::vector<KvSprite*>& list, const char* pattern, int value, bool level) {
    const std::vector<int> parts = digitsOf(value);
    if (!m_buildId || !m_overlaySheet) return;
    const float fw = static_cast<float>(frameWidth());
    const float r = plateRow();
    const float x = m_buildId->anchor().x;
    while (list.size() < parts.size()) {
        KvSprite* digit = overlay(format(pattern, 0).c_str(), level ? eng::Point(0, 0) : eng::Point(0.5f, 0),
                                  m_buildId->zOrder + 1);
        if (!digit) return;
        const float i = static_cast<float>(list.size());
        if (level) {
            digit->setPosition(eng::Point(x - fw / 2 + 3 + kDigitStep * i, r + 2));
        } else {
            const float start = x - kFreshDigitStep * (parts.size() - 1) / 2;
            digit->setPosition(eng::Point(start + kFreshDigitStep * i, r + 12));
        }
        list.push_back(digit);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i < parts.size()) {
            list[i]->changImages(format(pattern, parts[i]).c_str());
            list[i]->setTag(parts[i]);
            list[i]->setVisible(true);
        } else {
            list[i]->setVisible(false);
        }
    }
}

void KvBuild::setLV(int level) {
    if (!m_buildId || isPlain()) return;
    digits(m_levelDigits, "build_yellow_num_%d.png", level, true);
    if (m_buildId->res && m_buildId->res->type == 1 && level >= 1 && m_sprite)
        m_sprite->changImages(format("build_list_1001_%d.png", level - 1).c_str());
}

void KvBuild::setValue(int amount) {
    digits(m_amountDigits, "build_green_num_%d.png", amount, false);
}

int KvBuild::shownLevel() const {
    int value = 0;
    for (const KvSprite* d : m_levelDigits)
        if (d->isVisible()) value = value * 10 + d->getTag();
    return value;
}

int KvBuild::shownAmount() const {
    int value = 0;
    for (const KvSprite* d : m_amountDigits)
        if (d->isVisible()) value = value * 10 + d->getTag();
    return value;
}

void KvBuild::countStime() {
    if (!m_buildId) return;
    // In 64 bits: end times from the server may lie anywhere. A local end at or before the epoch is
    // kept at 1, long past, so the timer still ends.
    const long long local =
        static_cast<long long>(deviceNow()) + m_buildId->end - UserData::instance()->getServerTime();
    m_buildId->localEnd = static_cast<int>(std::min<long long>(std::max<long long>(local, 1), INT_MAX));
    m_buildId->timeUp = 0;
}

void KvBuild::startCreate(int endTime) {
    if (!m_buildId) return;
    const KvBuildAttriRes* record = m_buildId->levelRecord;
    m_buildId->timerLength = record ? record->need_time : 0;
    m_buildId->state = KvBuildId::Building;
    setLV(0);
    setSpriteColor(kBuilding);
    m_buildId->end = endTime;
    countStime();
    updateTime();
}

void KvBuild::startUpdate(int endTime) {
    if (!m_buildId || isPlain()) return;
    const KvBuildAttriRes* next =
        KvHomeInfo::getHomeInfo()->getBuildAttriRes(m_buildId->id, m_buildId->level + 1);
    if (!next) return;
    m_buildId->timerLength = next->need_time;
    m_buildId->state = KvBuildId::Upgrading;
    setSpriteColor(kUpgrading);
    m_buildId->end = endTime;
    countStime();
    updateTime();
}

void KvBuild::startProduct() {
    if (!isProduction()) return;
    const KvBuildAttriRes& p = m_buildId->product;
    // Without seconds or an amount per step the run makes nothing and has no length.
    const double length = p.out2 && p.out3 ? std::trunc(static_cast<double>(p.out4) / p.out3 * p.out2) : 0;
    m_buildId->timerLength = static_cast<int>(std::min(length, static_cast<double>(kLongestRun)));
    m_buildId->state = KvBuildId::Producing;
    countStime();
    updateTime();
}

void KvBuild::updateTime() {
    if (!m_buildId) return;
    KvBuildId* b = m_buildId;
    const int now = deviceNow();
    if (isProduction() && b->state >= KvBuildId::Producing && b->state <= KvBuildId::Full) {
        const bool iconHidden = !shown(m_outputIcon);
        if (b->state == KvBuildId::Producing) {
            if (now < b->localEnd) {
                const int elapsed =
                    static_cast<int>(static_cast<long long>(now) + b->timerLength - b->localEnd);
                if (elapsed > kShortRun) {
                    if (iconHidden && b->joined) {
                        countOut(elapsed);
                        showGainPic(true);
                    } else if (b->product.out2 && elapsed % b->product.out2 == 0) {
                        countOut(elapsed);
                    }
                }
            } else if (!b->timeUp) {
                b->timeUp = 1;
                countOut(b->timerLength);
            }
            return;
        }
        if (iconHidden && b->joined) {
            int elapsed = b->timerLength;
            if (!b->timeUp) elapsed = static_cast<int>(elapsed - (static_cast<long long>(b->localEnd) - now));
            countOut(std::max(elapsed, 0));
            showGainPic(true);
        }
        return;
    }
    if ((b->state == KvBuildId::Building || b->state == KvBuildId::Upgrading) && b->localEnd > 0) {
        show(m_progressGround, true);
        show(m_progress, true);
        if (m_progress) m_progress->changImages("build_progress_blue.png");
        if (now < b->localEnd) {
            // A timer without length has nothing left to show: its bar is full.
            float part = 1;
            if (b->timerLength > 0)
                part = std::min(std::max(static_cast<long long>(b->timerLength) + now - b->localEnd, 0LL) /
                                    static_cast<float>(b->timerLength),
                                1.0f);
            if (m_progress) m_progress->setScaleX(part);
        } else if (!b->timeUp) {
            b->localEnd = 0;
            b->timeUp = 1;
            if (m_progress) m_progress->setScaleX(1);
            if (m_delegate) m_delegate->sendfinishBuild(b, 0);
        }
    }
}

void KvBuild::countOut(int elapsed) {
    if (!m_buildId) return;
    KvBuildId* b = m_buildId;
    const KvBuildAttriRes& p = b->product;
    const float part = b->timerLength > 0
                           ? std::min(static_cast<float>(elapsed) / static_cast<float>(b->timerLength), 1.0f)
                           : 1.0f;
    if (m_progress) m_progress->setScaleX(part);
    // Capacities up to 2^32 over small steps make more than an int holds: the count stops at its edge.
    const long long made = p.out2 ? static_cast<long long>(elapsed / p.out2) * p.out3 : 0;
    b->produced = static_cast<int>(std::min<long long>(made, INT_MAX));
    setValue(b->produced);
    int stage = 2;
    if (b->timerLength > 0 && elapsed >= b->timerLength)
        stage = 5;
    else if (b->timerLength > 0 && elapsed >= b->timerLength / 2.0)
        stage = 4;
    else if (elapsed > kShortRun && b->produced > 0)
        stage = 3;
    showProduct(stage);
}

void KvBuild::showProduct(int stage) {
    if (!m_buildId) return;
    m_buildId->state = static_cast<int8_t>(stage);
    if (m_sprite && m_sprite->getTag() == stage) return;
    if (m_sprite) m_sprite->setTag(stage);
    const KvBuildRes* res = m_buildId->res;
    std::string picture;
    switch (stage) {
    case 2:
        if (m_opSprite) {
            const bool collectable = shown(m_outputIcon);
            m_opSprite->changImages(collectable ? "build_op_resource.png" : "build_producting.png");
            m_opSprite->setVisible(!collectable || bubbleMayShow());
        }
        if (res) picture = res->statePic1;
        break;
    case 3:
        if (m_opSprite) {
            m_opSprite->changImages("build_op_resource.png");
            m_opSprite->setVisible(bubbleMayShow());
        }
        if (res) picture = res->statePic1;
        break;
    case 4:
        if (res) picture = res->statePic2;
        break;
    case 5:
        if (res) picture = res->statePic3;
        break;
    default:
        show(m_stageSprite, false);
        return;
    }
    if (picture.empty() || !knownFrame(picture)) return;
    if (!m_stageSprite && m_buildSheet) {
        m_stageSprite = frameSprite(picture);
        if (!m_stageSprite) return;
        m_stageSprite->setAnchorPoint(eng::Point(0.5f, 0));
        m_stageSprite->setPosition(m_buildId->anchor());
        m_buildSheet->addChild(m_stageSprite, m_buildId->zOrder);
        if (m_sprite) m_stageSprite->setColor(m_sprite->getColor());
    }
    m_stageSprite->changImages(picture.c_str());
    m_stageSprite->setVisible(true);
}

bool KvBuild::bubbleMayShow() const {
    // Output of a building cut off from the roads cannot be collected, so it is never offered.
    return m_buildId && (m_buildId->joined || !m_buildId->isFuncBulid());
}

void KvBuild::showGainPic(bool visible) {
    show(m_opSprite, visible);
    show(m_outputIcon, visible);
    show(m_progress, visible);
    show(m_progressGround, visible);
    if (visible) {
        if (m_opSprite) m_opSprite->changImages("build_op_resource.png");
        if (m_progress) m_progress->changImages("build_progress_green.png");
    } else {
        for (KvSprite* d : m_amountDigits)
            d->setVisible(false);
    }
}

bool KvBuild::cangain() const {
    return isProduction() && shown(m_outputIcon);
}

void KvBuild::gain() {
    if (!cangain()) return;
    showProduct(0);
    show(m_opSprite, false);
    showGainAni();
    showGainPic(false);
    m_buildId->produced = 0;
    m_buildId->state = KvBuildId::Idle;
}

void KvBuild::showGainAni() {
    if (!m_topNode || !m_opSprite || !m_buildId) return;
    eng::Node* node = eng::Node::create();
    if (KvSprite* bubble = frameSprite("build_op_resource.png")) {
        node->setContentSize(bubble->getContentSize());
        bubble->setAnchorPoint(eng::Point(0, 0));
        node->addChild(bubble);
    }
    const eng::Size size = node->getContentSize();
    const int out1 = m_buildId->product.out1;
    if (KvSprite* icon = frameSprite(format("resource_20_%d.jpg", out1))) {
        icon->setScale(1.6f);
        icon->setPosition(eng::Point(size.width / 2, size.height / 2));
        node->addChild(icon);
    }
    eng::LabelTTF* label = eng::LabelTTF::create(format("+%d", m_buildId->produced), "Arial", 9);
    label->setColor(eng::Color3B(0, 255, 0));
    label->setAnchorPoint(eng::Point(0, 0.5f));
    label->setPosition(eng::Point(size.width, size.height / 2));
    node->addChild(label);
    node->setAnchorPoint(eng::Point(0.5f, 0));
    node->setPosition(m_opSprite->getPosition());
    m_topNode->addChild(node, kFrontZ);
    KvAnimationPlayer::sharedAnimationPlayer()->upFadeHide(node, 0.5f, true);
}

void KvBuild::overCreate() {
    if (!m_buildId) return;
    setSpriteColor(kIdle);
    m_buildId->state = KvBuildId::Idle;
    setLV(1);
    show(m_progress, false);
    show(m_progressGround, false);
}

void KvBuild::overUpdate() {
    if (!m_buildId) return;
    setSpriteColor(kIdle);
    if (KvBuildAttriRes* record =
            KvHomeInfo::getHomeInfo()->getBuildAttriRes(m_buildId->id, m_buildId->level))
        m_buildId->levelRecord = record;
    m_buildId->state = KvBuildId::Idle;
    show(m_progress, false);
    show(m_progressGround, false);
    setLV(m_buildId->level);
}

void KvBuild::reFresh() {
    if (!m_buildId) return;
    switch (m_buildId->state) {
    case KvBuildId::Producing:
        startProduct();
        break;
    case KvBuildId::Building:
        setSpriteColor(kBuilding);
        break;
    case KvBuildId::Upgrading:
        setSpriteColor(kUpgrading);
        break;
    case KvBuildId::Idle:
        setSpriteColor(kIdle);
        if (isProduction()) {
            showProduct(0);
            showGainPic(false);
            m_buildId->produced = 0;
        }
        show(m_progress, false);
        show(m_progressGround, false);
        break;
    default:
        break;
    }
}

void KvBuild::reJoin() {
    if (!m_buildId || !m_buildId->isFuncBulid()) return;
    KvHomeInfo::getHomeInfo()->setBuildJoin(m_buildId);
    if (m_buildId->joined) {
        show(m_roadMark, false);
        updateTime();
        return;
    }
    show(m_roadMark, true);
    if (m_buildId->state >= KvBuildId::OutputReady && m_buildId->state <= KvBuildId::Full) {
        // Output of a building cut off from the roads cannot be collected.
        show(m_opSprite, false);
        show(m_outputIcon, false);
    }
}

} // namespace Korvane
