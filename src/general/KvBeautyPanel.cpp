// The consorts window: its life cycle, its buttons and confirmations, and the model's replies. The
// carousel of consorts and the boxes under it are in KvBeautyPanelCarousel.cpp and
// KvBeautyPanelInfo.cpp.
#include "general/KvBeautyPanel.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "general/GeneralUi.h"
#include "home/KvFirstScene.h"
#include "model/BeautyModelList.h"
#include "model/Errand.h"
#include "model/GlobalConfig.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvUILayer.h"

#include <algorithm>

namespace Korvane {

namespace {

// Command codes that sendAction passes to the model. kInfo is not tied to a button: the chat,
// outing, visit and dalliance replies send it.
constexpr int kChat = 309, kDalliance = 310, kInfo = 311, kOuting = 313, kFlower = 314, kUnlock = 315,
              kVisit = 316;
// Dialog tags that link a question to its action: ask puts one on the box and onDialogButtonClick
// reads it back.
constexpr int kFlowerTag = 1, kOutingTag = 2, kFlirtTag = 3;

// Settings are held as text; this turns one into a number for the prices and liking gains shown
// below.
int config(const char* name) {
    return replyToInt(GlobalConfig::getValueByName(name).c_str());
}

} // namespace

// The sheets are cached before init runs, because init asks for sprites by frame name and a frame
// that is not cached gives no picture.
KvBeautyPanel::KvBeautyPanel() {
    KvRCManager::cacheResource(this, "beauty.png", "beauty.plist", nullptr);
    KvRCManager::cacheResource(this, "beauty_sprite.png", "beauty_sprite.plist", nullptr);
    KvRCManager::cacheResource(this, "world.png", "world.plist", nullptr);
}

KvBeautyPanel::~KvBeautyPanel() {
    KvRCManager::releaseResources(this, false);
    // Only the player's own window joins the resource listeners, and m_listening records that it
    // did.
    if (m_listening) ResourceListModel::instance()->destroy(this);
    // Another consort panel may have taken the model over meanwhile; only the panel's own registration goes.
    BeautyModelList* model = BeautyModelList::instance();
    if (model->listener == this) model->listener = nullptr;
    KvHttpPost1::instance()->destroy(this);
}

eng::Size KvBeautyPanel::win() {
    return eng::Director::instance()->getWinSize();
}

// Makes a one-picture button that reports to this panel. The result can be null, so callers test
// it before use.
KvButton* KvBeautyPanel::faceButton(const std::string& frame, const eng::Size& fallback) {
    KvButton* b = GeneralUi::pictureButton(frame.c_str(), fallback);
    if (b) b->m_delegate = this;
    return b;
}

bool KvBeautyPanel::init() {
    if (!KvDialogPanel::init()) return false;
    const eng::Size w = win();
    m_background = eng::Node::create();
    m_background->setContentSize(w);
    m_background->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_background->setPosition(eng::Point(w.width / 2, w.height / 2));
    addChild(m_background, 1);
    if (KvSprite* picture = KvSprite::spriteWithFile("beauty_reproduction.jpg")) {
        const eng::Size s = picture->getContentSize();
        picture->setPosition(eng::Point(w.width / 2, w.height / 2));
        // The larger ratio makes the picture cover the window, with the excess running over the
        // edges. A 400 by 200 picture in a 480 by 320 window has ratios 1.2 and 1.6; 1.6 is taken
        // and gives 640 by 320.
        if (s.width > 0 && s.height > 0) picture->setScale(std::max(w.width / s.width, w.height / s.height));
        m_background->addChild(picture);
    }
    PackList* bag = PackList::instance();
    if (!bag->isLoaded()) bag->getItemsInfo();
    BeautyModelList* model = BeautyModelList::instance();
    model->loadBeautyResDB();
    model->loadBeautyImpDB();
    // Read after both loads above. The arrows wrap around this count.
    m_count = model->getBeautyCount();
    // A uid of 0 stands for the player's own window. Another player's window gets no visit button,
    // no gold or flower labels and no resource listener, so those members stay null there.
    const bool own = m_otherUid == 0;
    if (own) {
        m_friends = faceButton("beauty_visit.png", eng::Size(50, 30));
        if (m_friends) {
            m_friends->setAnchorPoint(eng::Point(0, 1));
            m_friends->setPosition(eng::Point(5, w.height - 20));
            m_background->addChild(m_friends, 20);
        }
        GeneralUi::sprite(m_background, "beauty_flowers_reproduction.png", eng::Point(0, 0),
                          eng::Point(20, 5), 19);
        GeneralUi::sprite(m_background, "common_gold.png", eng::Point(0, 0.5f), eng::Point(20, 16), 20);
        m_money = GeneralUi::label(m_background, "", 10, GeneralUi::kValue, eng::Point(0, 0.5f),
                                   eng::Point(38, 16), 20);
        GeneralUi::sprite(m_background, "beauty_flowers.png", eng::Point(0, 0.5f), eng::Point(80, 16), 20);
        m_flowers = GeneralUi::label(m_background, "", 10, GeneralUi::kValue, eng::Point(0, 0.5f),
                                     eng::Point(98, 16), 20);
        ResourceListModel::instance()->listeners.push_back(this);
        m_listening = true;
    }
    m_left = faceButton("sale_add.png", eng::Size(40, 60));
    m_right = faceButton("sale_add.png", eng::Size(40, 60));
    if (!m_left || !m_right) return false;
    for (KvButton* arrow : {m_left, m_right}) {
        arrow->setMinSizeDown(eng::Size(160, 200));
        m_background->addChild(arrow, 20);
    }
    m_left->setPosition(eng::Point(92, 260));
    m_right->setPosition(eng::Point(w.width - 92, 260));
    // Both arrows use the same picture; the right one is mirrored.
    m_right->setScaleX(-1);

    KvUILayer* touches = KvUILayer::create();
    touches->setContentSize(w);
    touches->setIsTouchEnable(true);
    touches->setTouchDelegate(this);
    addChild(touches, 0);

    const char* close = own ? "wars_home_Back_icon.png" : "beauty_visit_return.png";
    if (KvButton* b = addCloseButton(close, close, close, this, eng::Point(w.width - 50, w.height + 10)))
        b->setMinSizeDown(b->getContentSize() + eng::Size(80, 60));
    // Fills the labels from what the models hold now; getBeautyListBack and onResourceListSel
    // refresh them later.
    updateLabels();
    model->getSevData(this, m_otherUid);
    return true;
}

// The panel leaves the errand's record before the base class closes it.
void KvBeautyPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvDialogPanel::onClose();
}

const KvBeautyRes* KvBeautyPanel::currentRes() const {
    return BeautyModelList::instance()->getBeautyRes(m_current);
}

// Goes from the carousel position to the resource row and from that row's id to the server's
// entry. Null when either is absent, so callers have to test it.
KvBeautyInfo* KvBeautyPanel::currentInfo() const {
    const KvBeautyRes* res = currentRes();
    return res ? BeautyModelList::instance()->getKvBeautyInfoByBId(res->id) : nullptr;
}

// The null tests matter in another player's window, where neither label is made.
void KvBeautyPanel::updateLabels() {
    if (m_money) m_money->setString(std::to_string(ResourceListModel::instance()->getMoney()));
    if (m_flowers) m_flowers->setString(std::to_string(BeautyModelList::instance()->flowerPropsNum));
}

void KvBeautyPanel::onResourceListSel(unsigned char code) {
    (void)code;
    updateLabels();
}

// The first list builds the carousel. Once m_pager exists, a later list keeps the carousel as it
// is and redraws only the lower boxes, and those only if the current consort has an entry.
void KvBeautyPanel::getBeautyListBack() {
    updateLabels();
    if (m_pager) {
        m_lastLevel = -1;
        if (currentInfo()) loadDownFrameInfo(false);
        return;
    }
    buildCarousel();
}

// Sends a command for the consort in the current position, or nothing if that position has no row.
// The bid of the entry at index 0 is preferred, with the row's own id as the fallback.
void KvBeautyPanel::sendAction(int command) {
    const KvBeautyRes* res = currentRes();
    if (!res) return;
    const KvBeautyImp* first = BeautyModelList::instance()->getBeautyImpById(res->id, 0);
    BeautyModelList::instance()->operatorBeauty(first ? first->bid : res->id, command);
}

// Nothing is sent to the server here; the action waits for button 0 in onDialogButtonClick.
void KvBeautyPanel::ask(int tag, const std::string& question) {
    GeneralUi::askConfirm(question, tag, this);
}

// Shows the consort's description from the press on her name until the click takes it away. A box
// left over from a press that never became a click is removed first, so two never lie on top of
// each other.
void KvBeautyPanel::onButtonDown(KvButton* button) {
    if (!button || button != m_name) return;
    if (m_description) m_description->removeFromParentAndCleanup(true);
    m_description = KvStretchableImage::boxOfFrame("beauty_dialog_box.png", eng::Size(173, 60));
    // A plain node stands in for missing art, so the text still has a parent of the right size.
    if (!m_description) m_description = eng::Node::create();
    m_description->setContentSize(eng::Size(173, 60));
    m_description->setAnchorPoint(eng::Point(0, 1));
    m_description->setPosition(eng::Point(230, 290));
    m_background->addChild(m_description, 21);
    // The name button's tag selects the text: tag 3 reads "beauty_d_3".
    const std::string text = line("beauty_d_" + std::to_string(button->getTag()));
    if (eng::LabelTTF* l = eng::LabelTTF::create(text, GeneralUi::kFont, 10, eng::Size(167, 58),
                                                 eng::TextHAlignment::Left)) {
        l->setColor(GeneralUi::kValue);
        l->setAnchorPoint(eng::Point(0, 1));
        l->setPosition(eng::Point(3, 59));
        m_description->addChild(l);
    }
}

// Sends each button to its action. Handled buttons go on to the base class at the end, except the
// two cases that close this window, which return at once so that nothing more runs on a closed
// panel.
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
        // With at least one flower in stock the gift goes out directly; with none, the gold price
        // has to be confirmed first.
        if (BeautyModelList::instance()->flowerPropsNum < 1)
            ask(kFlowerTag,
                GeneralUi::formatText("送花将花费%s金币", {std::to_string(config("flower_gold_cost"))}));
        else
            sendAction(kFlower);
    } else if (button == m_outing) {
        // The pattern takes a %s, so the price is turned into text before it is filled in.
        ask(kOutingTag,
            GeneralUi::formatText("踏青将花费%s金币", {std::to_string(config("outing_gold_cost"))}));
    } else if (m_unlock && button == m_unlock) {
        sendAction(kUnlock);
    } else if (button == m_visit) {
        sendAction(kVisit);
    } else if (button == m_flirt) {
        ask(kFlirtTag, GeneralUi::formatText("调戏将花费%s金币", {std::to_string(config("dalliance_cost"))}));
    } else if (m_newsClose && button == m_newsClose) {
        // The entries and the close button go with the box, so their pointers are dropped
        // together; a later click is compared with both.
        m_newsBox->removeFromParentAndCleanup(true);
        m_newsBox = nullptr;
        m_newsClose = nullptr;
        m_newsEntries.clear();
    } else if (button == m_infoBox) {
        // Flipped before the redraw, which then works with the new value.
        m_currentBuffs = !m_currentBuffs;
        loadDownFrameInfo(true);
    } else if ((button == m_left || button == m_right) && count > 1 &&
               m_current < static_cast<int>(m_consorts.size())) {
        // Steps around the ring of consorts. With five of them, left from 0 gives (0 - 1 + 5) % 5
        // = 4 and right from 4 gives 0; adding count keeps the left step from going negative.
        const int target = button == m_left ? (m_current - 1 + count) % count : (m_current + 1) % count;
        turnBeautyPos(m_consorts[static_cast<std::size_t>(target)]);
    } else if (button->getTag() >= kNewsTag && button->getTag() < kNewsTag + m_newsCount &&
               std::find(m_newsEntries.begin(), m_newsEntries.end(), button) != m_newsEntries.end()) {
        // The tag's offset is the index into dalliances, so kNewsTag + 2 opens the third entry.
        // Tags serve other buttons too, which is why the button must also be found among the news
        // entries. The uid is copied out before this window closes.
        const int uid = BeautyModelList::instance()
                            ->dalliances[static_cast<std::size_t>(button->getTag() - kNewsTag)]
                            .uId;
        // The new window outlives this one: it is made before this one closes.
        auto* other = new KvBeautyPanel();
        // Has to be set before init, which picks the layout by it and requests that player's data.
        other->m_otherUid = uid;
        onClose();
        if (!eng::finishCreate(other, other->init())) return;
        other->showInScene(true);
        return;
    }
    KvDialogPanel::onButtonClick(button);
}

void KvBeautyPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    // Only button 0, "Ok", lets the action go out; any other button drops the question without
    // sending.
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
    // The effect is placed at the favour icon, so it is skipped when there is no icon.
    if (m_favourIcon) playEffect(m_infoBox, "beauty_add_ani", "beauty_add", m_favourIcon->getPosition());
}

void KvBeautyPanel::unlockBack() {
    const eng::Size w = win();
    playEffect(m_background, "beauty_unlock_ani", "beauty_unlock",
               eng::Point(w.width / 2, w.height / 2 - 30));
    // The unlock box goes away at once, and the consort data is then requested again for the same
    // uid.
    removeUnlockInfo();
    BeautyModelList::instance()->getSevData(this, m_otherUid);
}

void KvBeautyPanel::sendFlowerBack() {
    // The gain shown is read from the game's settings; the reply passes no amount to this
    // callback.
    addLikingHint(config("flower_imp_add"));
    const eng::Size w = win();
    playEffect(m_background, "beauty_flower_ani", "beauty_flower",
               eng::Point(w.width / 2, w.height / 2 - 30));
    loadDialogTwo("beauty_flower_");
    BeautyModelList::instance()->getSevData(nullptr, m_otherUid);
}

void KvBeautyPanel::chatBack() {
    addLikingHint(config("chat_imp_add"));
    loadDialogTwo("beauty_chat_");
    // Sent last, after the hint and the dialogue have been started from local data.
    sendAction(kInfo);
}

void KvBeautyPanel::outingActivityBack() {
    addLikingHint(config("outing_imp_add"));
    const eng::Size w = win();
    playEffect(m_background, "beauty_outing_ani", "beauty_outing",
               eng::Point(w.width / 2, w.height / 2 - 20));
    loadDialogTwo("beauty_outing_");
    sendAction(kInfo);
}

// Unlike a chat or an outing, a visit shows no liking hint.
void KvBeautyPanel::visitBack() {
    loadDialogTwo("beauty_visit_");
    sendAction(kInfo);
}

void KvBeautyPanel::dallianceBack() {
    loadDialogTwo("beauty_dalliance_");
    sendAction(kInfo);
}

void KvBeautyPanel::getDallianceListBack() {
    // onButtonClick accepts news tags below kNewsTag plus this count, so it has to match the list
    // it indexes: three entries allow offsets 0 to 2.
    m_newsCount = static_cast<int>(BeautyModelList::instance()->dalliances.size());
    loadFlirtInfo();
}

} // namespace Korvane
