/*
 * Plays a battle figure: a body sprite with frame animations, an optional HP bar, hit numbers, a
 * name and buff cartoons. A resource name and a kind yield the animations, setAction() picks one,
 * and play() runs it on the body, telling the delegate midway through an attack when a shot is
 * due. Hit numbers and finished buffs are not thrown away but hidden and kept as spares, each with
 * an extra reference besides the one the figure holds as parent. Whatever takes a spare back must
 * release that extra reference.
 */
#include "battle/KvFigure.h"

#include "battle/KvFigureDelegate.h"
#include "battle/KvFigureHP.h"
#include "model/GeneralInfo.h"
#include "model/GeneralListModel.h"
#include "model/KvArmySoldier.h"
#include "model/KvFigureRes.h"
#include "model/KvSkillBufRes.h"
#include "ui/KvAnimationManager.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvCartoon.h"
#include "ui/KvSprite.h"
#include "ui/KvStrokeLabel.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FinishCreate.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace Korvane {

namespace {

// Both ends of the range are included and the delay is seconds per frame, so stand runs 8 frames
// in about 0.66 s. The table is indexed by the action value, so its rows must follow the order of
// the actions.
struct ActionRange {
    int first;
    int last;
    float delay;
};

// Frames of stand, move, attack, die and skill.
constexpr ActionRange kRanges[] = {
    {1, 8, 0.083f}, {9, 16, 0.083f}, {17, 24, 0.1f}, {25, 34, 0.083f}, {35, 42, 0.3f}};

// A function-local static is built on first use, so setRandom() can be called at any time. While
// it is empty, randomShare() uses std::rand().
std::function<int()>& randomSource() {
    static std::function<int()> source;
    return source;
}

std::string frameName(const std::string& name, int n) {
    char number[16];
    std::snprintf(number, sizeof number, "_%d.png", n);
    return name + number;
}

} // namespace

// The bar comes second because createHp() places it by the content size that create() takes from
// the first frame.
KvFigure* KvFigure::figureWithResFile(const char* name, int kind) {
    KvFigure* figure = new KvFigure();
    if (!figure->create(name, kind)) {
        figure->release();
        return nullptr;
    }
    figure->createHp(kind);
    return figure;
}

// Without a bar, changeHP() still shows the number, but makes its label when first needed instead
// of in advance.
KvFigure* KvFigure::figureWithResFileNoHP(const char* name, int kind) {
    KvFigure* figure = new KvFigure();
    return eng::finishCreate(figure, figure->create(name, kind));
}

// Being a child does not end the extra reference on a spare, so spare numbers and buffs are
// released here by hand.
KvFigure::~KvFigure() {
    releaseAnimations();
    for (eng::LabelBMFont*& spare : m_spareNumbers)
        eng::clearRef(spare);
    for (SpareBuff& spare : m_spareBuffs)
        spare.cartoon->release();
}

void KvFigure::setRandom(const std::function<int()>& random) {
    randomSource() = random;
}

// Maps any integer to 0 up to 0.999. Adding 1000 before the second remainder handles negative
// values: -7 gives 993 and so 0.993.
float KvFigure::randomShare() {
    const int value = randomSource() ? randomSource()() : std::rand();
    return static_cast<float>(((value % 1000) + 1000) % 1000) * 0.001f;
}

// A missing first frame is only logged: the figure gets an empty body and goes on, so the battle
// can run without the picture. It fails only if the node or even the empty sprite cannot be made.
bool KvFigure::create(const char* name, int kind) {
    if (!eng::Node::init()) return false;
    m_name = name ? name : "";
    const std::string first = frameName(m_name, 1);
    m_body = KvSprite::spriteWithFrameName(first.c_str());
    if (!m_body) {
        eng::logWarning("KvFigure", "figure %s has no frame %s", m_name.c_str(), first.c_str());
        m_body = KvSprite::createSpriteInit();
        if (!m_body) return false;
    }
    setContentSize(m_body->getContentSize());
    setAnchorPoint(eng::Point(0, 1));
    ignoreAnchorPointForPosition(false);
    m_body->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    addChild(m_body);
    buildAnimations(kind);
    return true;
}

// Turns the figure into another one in place. The body is stopped first, and the old animations
// are dropped before the new are built: a soldier's build does not touch m_skill, so a former
// general's skill pose would otherwise remain. Nothing plays until the next action is set.
void KvFigure::change(const char* name, int kind) {
    m_name = name ? name : "";
    if (m_body) {
        m_body->stopAllActions();
        m_body->changImages(frameName(m_name, 1).c_str());
        setContentSize(m_body->getContentSize());
        m_body->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    }
    releaseAnimations();
    buildAnimations(kind);
}

// Each animation is held by reference because it is run many times. Only the general kind gets a
// skill animation; for others m_skill stays null, which setAction() relies on.
void KvFigure::buildAnimations(int kind) {
    eng::setRef(m_stand, getAnimate(Stand, kRanges[Stand].delay));
    eng::setRef(m_move, getAnimate(Move, kRanges[Move].delay));
    eng::setRef(m_attack, getAnimate(Attack, kRanges[Attack].delay));
    eng::setRef(m_die, getAnimate(Die, kRanges[Die].delay));
    if (kind == GeneralKind) eng::setRef(m_skill, getAnimate(Skill, kRanges[Skill].delay));
    m_current = m_stand;
}

// m_current only points to one of these animations and holds no reference, so it must be cleared
// with them.
void KvFigure::releaseAnimations() {
    eng::clearRef(m_stand);
    eng::clearRef(m_move);
    eng::clearRef(m_attack);
    eng::clearRef(m_die);
    eng::clearRef(m_skill);
    m_current = nullptr;
}

// Builds the animation from the frames found in the cache and skips those that are absent, so an
// incomplete sheet plays shorter. An unknown action gives null.
eng::ActionInterval* KvFigure::getAnimate(int action, float delay) const {
    if (action < Stand || action > Skill) return nullptr;
    const ActionRange& range = kRanges[action];
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::instance();
    std::vector<eng::SpriteFrame*> frames;
    for (int n = range.first; n <= range.last; ++n) {
        const std::string frame = frameName(m_name, n);
        if (cache->hasSpriteFrame(frame)) frames.push_back(cache->spriteFrameByName(frame));
    }
    if (frames.empty())
        return eng::DelayTime::create(delay * static_cast<float>(range.last - range.first + 1));
    return eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, delay));
}

// Stores the resource and replaces the name label. A null resource returns early and leaves the
// present label standing.
void KvFigure::setRes(KvFigureRes* res, int mode) {
    m_res = res;
    m_mode = mode;
    if (!res) return;
    eng::Color3B colour(255, 174, 0);
    // Defenders keep the fixed colour; others are coloured by the quality of the general with this
    // id. The value is split byte by byte, so 0xFF8000 becomes 255, 128, 0.
    if (mode != Defending) {
        const int rgb =
            GeneralInfo::qualityColor(GeneralListModel::instance()->getGeneralInfoById(res->id).quality);
        colour = eng::Color3B(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                              static_cast<std::uint8_t>(rgb));
    }
    if (m_nameLabel) m_nameLabel->removeFromParent();
    KvStrokeLabel* label =
        KvStrokeLabel::create(res->name.c_str(), "Arial", 11, colour, eng::Color3B(0, 0, 0), 1);
    label->setlineHorAlignment(eng::TextHAlignment::Right);
    label->setAnchorPoint(eng::Point(0.5f, 0));
    label->setPosition(getContentSize().width * 0.5f, getContentSize().height);
    addChild(label, 5);
    m_nameLabel = label;
}

// Both numbers are clamped to fit one byte: 300 becomes 255 and -1 becomes 0. A speed of 0 means
// that play() schedules no shot.
void KvFigure::setWeapon(const char* name, int frames, int speed) {
    m_weapon = name ? name : "";
    m_weaponFrames = static_cast<std::uint8_t>(frames < 0 ? 0 : frames > 255 ? 255 : frames);
    m_weaponSpeed = static_cast<std::uint8_t>(speed < 0 ? 0 : speed > 255 ? 255 : speed);
}

// Chooses the animation and starts it. Stand and move loop without end, so a callback passed with
// them is not run; for the others it follows the animation. An unknown action changes nothing.
void KvFigure::setAction(int action, eng::FiniteTimeAction* callback) {
    switch (action) {
    case Stand:
        m_current = m_stand;
        break;
    case Move:
        m_current = m_move;
        break;
    case Attack:
        m_current = m_attack;
        break;
    case Die:
        m_current = m_die;
        break;
    case Skill:
        // A soldier has no skill pose: it stands through the cast.
        m_current = m_skill ? m_skill : m_stand;
        break;
    default:
        return;
    }
    m_action = action;
    play(action == Stand || action == Move, callback);
}

void KvFigure::play(bool loop, eng::FiniteTimeAction* callback) {
    if (!m_body) return;
    if (!m_body->isVisible()) m_body->setVisible(true);
    // The same animation object may still be running on the body, so it has to be stopped before
    // it is run again. This also cancels a shot that is still waiting.
    m_body->stopAllActions();
    if (!m_current) return;
    if (loop) {
        m_body->runAction(eng::RepeatForever::create(m_current));
    } else if (callback) {
        m_body->runAction(eng::Sequence::create({m_current, callback}));
    } else {
        m_body->runAction(m_current);
    }
    // The shot runs beside the attack animation, not within it. With all 8 frames the attack lasts
    // 0.8 s, so 0.4 s is its midpoint. Both run on the body, and stop() ends both.
    if (m_current == m_attack && m_weaponSpeed != 0)
        m_body->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.4f), eng::CallFunc::create([this] { shootWeapon(); })}));
}

void KvFigure::stop() {
    if (m_body) m_body->stopAllActions();
}

void KvFigure::shootWeapon() {
    if (m_delegate) m_delegate->onFigureShoot(this);
}

namespace {

// Spare buff cartoons a figure keeps: a figure rarely wears more kinds of buff at once.
constexpr std::size_t kSpareBuffs = 4;

const char* const kNumberFonts[2] = {"war_num_a.fnt", "war_num_b.fnt"};

// Gives the spare slot of a label: 0 for the font of gains, 1 for the other.
int numberFont(const eng::LabelBMFont* label) {
    return label->getFntFile() == kNumberFonts[0] ? 0 : 1;
}

} // namespace

// Takes the current number off the screen. It becomes the spare of its font if that slot is free
// and the label is still a child of the figure; otherwise it is removed. Its actions are stopped
// first, so an old fade cannot call afterHpCall() on a newer number.
void KvFigure::retireNumber() {
    if (!m_number) return;
    eng::LabelBMFont* number = m_number;
    m_number = nullptr;
    number->stopAllActions();
    eng::LabelBMFont*& spare = m_spareNumbers[numberFont(number)];
    if (!spare && number->getParent() == this) {
        number->setVisible(false);
        number->retain();
        spare = number;
    } else {
        number->removeFromParent();
    }
}

// Shows the change as a floating number and passes the new HP to the bar. A gain of 25 reads +25
// in the first font; zero and losses use the second, where to_chars writes the minus itself.
void KvFigure::changeHP(int hp, int delta) {
    // Every figure of a battle can be hit in one frame: the number is written without printf.
    char text[24];
    char* end = text;
    if (delta >= 1) *end++ = '+';
    end = std::to_chars(end, text + sizeof text - 1, delta).ptr;
    *end = '\0';
    // Retiring the old number before looking for a spare lets two hits in a row reuse the same
    // label.
    retireNumber();
    const int font = delta >= 1 ? 0 : 1;
    eng::LabelBMFont* label = m_spareNumbers[font];
    if (label && label->getParent() == this) {
        m_spareNumbers[font] = nullptr;
        label->setString(text);
        // The label last ended in a fade, so its opacity and visibility have to be restored.
        label->setOpacity(255);
        label->setVisible(true);
        label->release(); // the figure, its parent, still holds it
    } else {
        if (label) label->release(); // taken off the figure by someone else
        m_spareNumbers[font] = nullptr;
        label = eng::LabelBMFont::create(text, kNumberFonts[font]);
        if (label) addChild(label, 10);
    }
    if (label) {
        const eng::Size size = getContentSize();
        label->setAnchorPoint(eng::Point(0.5f, 0.5f));
        // The height varies between a quarter and just under seven twelfths of the figure, so
        // successive numbers do not all start at one spot.
        label->setPosition(size.width * 0.5f, size.height * 0.25f + size.height / 3 * randomShare());
        m_number = label;
        KvAnimationPlayer::sharedAnimationPlayer()->upFadeHideEx(
            label, 1.5f + 0.5f * randomShare(), eng::CallFunc::create([this] { afterHpCall(); }));
    }
    if (m_hp) m_hp->changeHP(hp);
}

void KvFigure::afterHpCall() {
    retireNumber();
}

// Puts a looping buff cartoon on the figure, taking a spare with the same picture if there is one.
// It is then registered with its rounds for removeSkillBuff() to count down.
void KvFigure::setSkillBuff(const KvSkillBufRes* res, int rounds) {
    if (!res) return;
    const int bodyZ = m_body ? m_body->getZOrder() : 0;
    // A zorder of 1 puts the buff just in front of the body, any other value just behind it.
    const int z = res->zorder == 1 ? bodyZ + 1 : bodyZ - 1;
    KvCartoon* cartoon = nullptr;
    for (auto it = m_spareBuffs.begin(); it != m_spareBuffs.end(); ++it) {
        if (it->pic != res->pic) continue;
        cartoon = it->cartoon;
        m_spareBuffs.erase(it);
        break;
    }
    if (cartoon && cartoon->getParent() == this) {
        if (cartoon->getZOrder() != z) reorderChild(cartoon, z);
        cartoon->release(); // the figure, its parent, still holds it
    } else {
        if (cartoon) cartoon->release(); // taken off the figure by someone else
        // Frames already cached (the playback caches each buff sheet once) skip the sheet's reading.
        const int frames =
            KvAnimationManager::countFrames(KvAnimationManager::seriesFormat(res->pic.c_str()).c_str(), 64);
        cartoon = frames > 0 ? KvCartoon::create(res->pic.c_str(), frames, nullptr, 0.083f)
                             : KvCartoon::create(res->pic.c_str(), res->pic.c_str(), nullptr, 0.083f);
        if (!cartoon) return;
        addChild(cartoon, z);
    }
    // The anchor is the bottom centre, so y is the cartoon's lower edge. With figure height 100,
    // offset.y 20 and cartoon height 30, pos 0 gives 50, pos 1 gives 90 - 15 = 75 and any other
    // gives 80 - 15 = 65.
    cartoon->setAnchorPoint(eng::Point(0.5f, 0));
    const auto* unit = static_cast<const KvArmySoldier*>(getUserData());
    const eng::Point offset = unit ? unit->offset : eng::Point();
    const bool right = !unit || unit->facing == 1;
    const eng::Size size = getContentSize();
    const float height = cartoon->getContentSize().height;
    float y;
    if (res->pos == 0)
        y = size.height * 0.5f;
    else if (res->pos == 1)
        y = (size.height + (size.height - offset.y)) * 0.5f - height * 0.5f;
    else
        y = size.height - offset.y - height * 0.5f;
    // The offset is measured for facing 1 and mirrored otherwise: width 80 and offset 30 give 50.
    cartoon->setPosition(right ? offset.x : size.width - offset.x, y);
    cartoon->play(true);
    addSkillBufAni(cartoon, rounds);
    // addSkillBufAni() leaves the picture name empty. It is filled in here because
    // removeSkillBuff() keeps only cartoons with a known picture as spares.
    for (KvSkillBufAni& record : m_bufAnis)
        if (record.cartoon == cartoon) record.pic = res->pic;
}

// Reuses a record whose cartoon has ended before adding a new one, so the list grows only with the
// buffs worn at once. Rounds are clamped to 0 to 255.
void KvFigure::addSkillBufAni(KvCartoon* cartoon, int rounds) {
    const auto left = static_cast<std::uint8_t>(rounds < 0 ? 0 : rounds > 255 ? 255 : rounds);
    for (KvSkillBufAni& record : m_bufAnis) {
        if (!record.cartoon) {
            record.cartoon = cartoon;
            record.rounds = left;
            record.pic.clear();
            return;
        }
    }
    m_bufAnis.push_back({cartoon, left, std::string()});
}

// Each call counts one round. A buff set with 2 survives two calls and goes at the third; one set
// with 0 goes at the first.
void KvFigure::removeSkillBuff() {
    for (KvSkillBufAni& record : m_bufAnis) {
        if (record.rounds > 0) {
            --record.rounds;
            continue;
        }
        KvCartoon* cartoon = record.cartoon;
        record.cartoon = nullptr;
        if (!cartoon) continue;
        if (!record.pic.empty() && m_spareBuffs.size() < kSpareBuffs && cartoon->getParent() == this) {
            cartoon->stop();
            cartoon->setVisible(false);
            // The spare list needs its own reference; setSkillBuff() gives it back on reuse, or
            // the destructor at the end.
            cartoon->retain();
            m_spareBuffs.push_back({record.pic, cartoon});
        } else {
            cartoon->removeFromParent();
        }
        record.pic.clear();
    }
}

void KvFigure::createHp(int kind) {
    // Only the first call builds the bar and the spare numbers.
    if (m_hp) return;
    m_hp = KvFigureHP::create(kind);
    m_hp->setPosition(getContentSize().width * 0.5f, getContentSize().height);
    addChild(m_hp, 4);
    // A figure that shows its HP shows hits: its two numbers are made with it, while the battle
    // loads, and not all at once on the frame a round skill first strikes every figure.
    for (int font = 0; font < 2; ++font) {
        if (m_spareNumbers[font]) continue;
        eng::LabelBMFont* label = eng::LabelBMFont::create("", kNumberFonts[font]);
        if (!label) continue;
        label->setVisible(false);
        addChild(label, 10);
        // The extra reference marks the label as a spare, just as in retireNumber(); changeHP()
        // releases it when it takes the label.
        label->retain();
        m_spareNumbers[font] = label;
    }
}

void KvFigure::setFlip(bool flip) {
    if (m_body) m_body->setFlipX(flip);
}

bool KvFigure::isFlip() const {
    return m_body && m_body->isFlipX();
}

} // namespace Korvane
