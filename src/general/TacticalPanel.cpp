/*
 * Runs the altar dialog, where the player worships for tactics, then collects or sells what was
 * drawn. A press locks the buttons and posts a command; onHttpPostBack copies the answer into
 * m_study, the render methods redraw from it, and setBtIsEnable unlocks what the new state allows.
 * Collecting and selling end with a fresh getstudy request, whose reply replaces m_study. A batch
 * reply is played back step by step on timers, with m_batchRunning marking the time until its
 * follow-up requests are sent.
 */
#include "general/TacticalPanel.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/RemoveSelf.h"
#include "engine/Sequence.h"
#include "frame/KvDataHelper.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/GeneralUi.h"
#include "general/MergeItem.h"
#include "general/TacticalItem.h"
#include "general/TacticalListNode.h"
#include "general/TacticalSwapPanel.h"
#include "home/KvFirstScene.h"
#include "model/ClampedInt.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/TacticalListModel.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvMessageTip.h"
#include "ui/KvSprite.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

namespace {

constexpr const char* kTable = "tactical_CN.json";
constexpr int kBatchCmd = commandId(KvCommand::TacticalDoBatchStudy);
constexpr int kGetCmd = commandId(KvCommand::TacticalDoGet);
constexpr int kGoldCmd = commandId(KvCommand::TacticalDoGoldStudy);
constexpr int kResetCmd = commandId(KvCommand::TacticalDoResetTemp);
constexpr int kStudyCmd = commandId(KvCommand::TacticalDoStudy);
constexpr int kInfoCmd = commandId(KvCommand::TacticalGetStudy);
// Not an altar level: the quality under which the study table is asked for the price of a gold
// study.
constexpr int kGoldQuality = 99;
const eng::Color3B kAltarColors[TacticalPanel::kAltars] = {
    {43, 225, 0}, {0, 158, 248}, {207, 0, 255}, {255, 162, 0}, {240, 13, 18}};
// The fixed names of the five altars in the cost line.
const char* const kAltarNames[TacticalPanel::kAltars] = {"青铜", "白银", "黄金", "翡翠", "紫晶"};

const char* text(const char* key) {
    return KvTextManage::instance()->get(kTable, key);
}
int config(const char* name) {
    return replyToInt(GlobalConfig::getValueByName(name).c_str());
}
// Comma-joined form in which renderQuality hands its colours to the cost line's template.
std::string rgbText(const eng::Color3B& color) {
    const auto c = colorToC(color);
    return c[0] + "," + c[1] + "," + c[2];
}
// Unpacks a 0xRRGGBB number: 0x1CB004 becomes 28, 176, 4.
eng::Color3B fromRgb(int rgb) {
    return eng::Color3B((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

// A null disabledFace selects the picture base + "_disable.png"; the gold button passes its own
// name instead. When the button cannot be made the result is null and nothing is added, so the
// members filled from here may be null and are checked before use.
KvButton* imageButton(eng::Node* parent, const std::string& base, const char* disabledFace,
                      const eng::Point& at, KvButtonDelegate* delegate) {
    const std::string up = base + ".png", down = base + "_down.png";
    const std::string disabled = disabledFace ? std::string(disabledFace) : base + "_disable.png";
    KvButton* b = GeneralUi::imageButton(up.c_str(), down.c_str(), disabled.c_str(), eng::Size(56, 28));
    if (!b) return nullptr;
    b->setPosition(at);
    b->m_delegate = delegate;
    parent->addChild(b, 5);
    return b;
}

eng::LabelTTF* arial(eng::Node* parent, const std::string& s, const eng::Color3B& color,
                     const eng::Point& anchor, const eng::Point& at) {
    return GeneralUi::label(parent, s, 10, color, anchor, at, 4);
}

} // namespace

TacticalPanel::TacticalPanel() {
    KvRCManager::cacheResource(this, "tactical.png", "tactical.plist", nullptr);
    KvRCManager::cacheResource(this, "tactical_effect.png", "tactical_effect.plist", nullptr);
}

TacticalPanel::~TacticalPanel() {
    // Set in init only once both listener lists hold this panel, so a panel whose init stopped
    // earlier leaves the models alone.
    if (m_listening) {
        TacticalListModel::instance()->destroy(this);
        ResourceListModel::instance()->destroy(this);
    }
    // The panel is the delegate of its posts, so it signs off here in case a reply is still due.
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy(kTable);
}

// Maps the altar level of a reply to one of the five altars, counted from 1: 3 stays 3, 14 becomes
// 4, 15 becomes 5, and 7 gives 0. Zero means no altar, so callers must test for it before they
// index with the result minus one.
int TacticalPanel::shownLevel(int quality) {
    if (quality == 14) return 4;
    if (quality == 15) return 5;
    return quality >= 1 && quality <= kAltars ? quality : 0;
}

bool TacticalPanel::init() {
    if (!KvDialogPanel::init()) return false;
    const eng::Size win = eng::Director::instance()->getWinSize();
    // Both limits are read before the first drawing, because renderFree counts down from m_freeNum
    // and setBtIsEnable sorts the row by m_sellQuality.
    m_freeNum = config("study_free_num");
    m_sellQuality = config("tactical_batch_sell_quality");

    KvSprite* background = KvSprite::spriteWithFile("altar_bg.jpg");
    // A missing background still leaves a usable size, since the places of the other parts are
    // worked out from it.
    const eng::Size size = background ? background->getContentSize() : eng::Size(460, 300);
    m_content = eng::Node::create();
    m_content->setContentSize(size);
    m_content->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_content->setPosition(eng::Point(win.width / 2, win.height / 2));
    addChild(m_content, 1);
    if (background) {
        background->setAnchorPoint(eng::Point(0, 0));
        m_content->addChild(background);
    }
    GeneralUi::sprite(m_content, "altar_msg.png", eng::Point(0.5f, 0.5f), eng::Point(size.width / 2, 72), 2);
    m_cost = KvColorLabel::label();
    if (m_cost) {
        m_cost->setPosition(eng::Point(size.width / 2, 72));
        m_content->addChild(m_cost, 3);
    }
    for (int i = 0; i < kAltars; ++i) {
        // The altars stand 74 apart, with centres from x = 92 for the first to 92 + 74 * 4 = 388
        // for the fifth.
        const eng::Point at(92 + 74.0f * static_cast<float>(i), 236);
        eng::Node* flash = GeneralUi::sprite(m_content, "altar_flash.png", eng::Point(0.5f, 0.5f), at, 2);
        // Empty nodes replace missing pictures here and below, so both arrays are fully filled and
        // renderQuality can use their entries without a null check.
        if (!flash) {
            flash = eng::Node::create();
            flash->setPosition(at);
            m_content->addChild(flash, 2);
        }
        if (auto* s = dynamic_cast<eng::Sprite*>(flash)) s->setColor(kAltarColors[i]);
        flash->setVisible(false);
        m_flash[static_cast<std::size_t>(i)] = flash;
        eng::Node* dark = GeneralUi::sprite(m_content, "altar_unselected.png", eng::Point(0.5f, 0.5f), at, 3);
        if (!dark) {
            dark = eng::Node::create();
            dark->setPosition(at);
            m_content->addChild(dark, 3);
        }
        m_unselected[static_cast<std::size_t>(i)] = dark;
    }
    addCloseButton("com_back.png", "com_back.png", "com_back.png", m_content,
                   eng::Point(size.width, size.height));
    buildButtons(size);

    TacticalListModel* tactics = TacticalListModel::instance();
    ResourceListModel* resources = ResourceListModel::instance();
    tactics->listeners.push_back(this);
    resources->listeners.push_back(this);
    m_listening = true;
    // renderMoney below shows whatever the model holds now; a later notice with code 136 draws the
    // amounts again.
    if (!resources->isLoaded()) resources->getDepotResInfo();
    renderFree();
    renderProp();
    renderMoney();
    renderQuality();
    renderTactical();
    // Nothing can be pressed until the getstudy reply has filled m_study, because the drawings
    // above still use its starting values.
    setBtIsEnable(false);
    requestStudy();
    return true;
}

void TacticalPanel::buildButtons(const eng::Size& size) {
    const float mid = size.width / 2;
    m_use = imageButton(m_content, "altar_use", nullptr, eng::Point(mid - 170, 35), this);
    m_worship = imageButton(m_content, "altar_worship", nullptr, eng::Point(mid - 100, 35), this);
    m_pick = imageButton(m_content, "altar_pick", nullptr, eng::Point(mid - 30, 35), this);
    m_sell = imageButton(m_content, "altar_sell", nullptr, eng::Point(mid + 40, 35), this);
    m_batch = imageButton(m_content, "altar_allworship", nullptr, eng::Point(mid + 110, 35), this);
    m_gold = imageButton(m_content, "altar_call", "altar_call_un.png", eng::Point(mid + 180, 35), this);
    // Hidden until setBtIsEnable finds that m_study allows gold studies at all.
    if (m_gold) m_gold->setVisible(false);

    arial(m_content, text("tactical_19"), GeneralUi::kCaption, eng::Point(0, 0.5f),
          eng::Point(20, size.height - 20));
    m_freeCount =
        arial(m_content, "", GeneralUi::kValue, eng::Point(0, 0.5f), eng::Point(90, size.height - 20));
    arial(m_content, text("tactical_20"), GeneralUi::kCaption, eng::Point(0, 0.5f),
          eng::Point(20, size.height - 34));
    m_propCount =
        arial(m_content, "", GeneralUi::kValue, eng::Point(0, 0.5f), eng::Point(90, size.height - 34));
    GeneralUi::sprite(m_content, "ui_coin.png", eng::Point(0.5f, 0.5f),
                      eng::Point(size.width - 150, size.height - 20), 4);
    m_coin = arial(m_content, "", GeneralUi::kValue, eng::Point(0, 0.5f),
                   eng::Point(size.width - 140, size.height - 20));
    GeneralUi::sprite(m_content, "ui_money.png", eng::Point(0.5f, 0.5f),
                      eng::Point(size.width - 150, size.height - 34), 4);
    m_goldAmount = arial(m_content, "", GeneralUi::kValue, eng::Point(0, 0.5f),
                         eng::Point(size.width - 140, size.height - 34));

    if (eng::LabelTTF* link = eng::LabelTTF::create(text("tactical_21"), GeneralUi::kFont, 10)) {
        link->setColor(GeneralUi::kGreen);
        m_link = KvButton::buttonWithNode(link, "com_click.wav");
        if (m_link) {
            m_link->setPosition(eng::Point(size.width - 50, 200));
            m_link->m_delegate = this;
            m_content->addChild(m_link, 5);
        }
    }
    if ((m_merge = MergeItem::create())) {
        m_merge->setRes(text("tactical_22"));
        m_merge->setPosition(eng::Point(mid + 40, 176));
        m_content->addChild(m_merge, 5);
    }
    if ((m_list = TacticalListNode::create())) {
        m_list->m_delegate = this;
        // Anchored at its top left corner, so the list's position is its upper edge; takePositions
        // relies on this when it works out where an item is on the altar.
        m_list->setAnchorPoint(eng::Point(0, 1));
        m_list->setPosition(eng::Point(mid - 180, 168));
        m_content->addChild(m_list, 4);
    }
}

// Puts a black layer the size of the window behind m_content, which has z-order 1. Both ways of
// showing the panel come through here, and the first check keeps a second showing from adding
// another layer.
void TacticalPanel::addBlackCover() {
    if (m_black) return;
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_black = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height);
    if (m_black) addChild(m_black, 0);
}

void TacticalPanel::showInParent(eng::Node* parent, bool animated) {
    addBlackCover();
    KvDialogPanel::showInParent(parent, animated);
}

void TacticalPanel::showInScene(bool animated) {
    addBlackCover();
    KvDialogPanel::showInScene(animated);
}

// The wait is an action of the panel itself, so the rebuilding of the list does not touch steps
// still to come. Several waits run side by side, which the batch uses by starting them all at once
// with growing delays.
void TacticalPanel::later(float delay, const std::function<void()>& step) {
    runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create(step)}));
}

void TacticalPanel::requestStudy() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::TacticalGetStudy, "", nullptr, text("tactical_23"));
}

// pos counts from 1, and all = 1 asks for the whole row. A press on the third item with merging
// off sends "&pos=3&all=0&is_merge=0".
void TacticalPanel::collect(int pos, int all) {
    const std::string query = "&pos=" + std::to_string(pos) + "&all=" + std::to_string(all) +
                              "&is_merge=" + std::to_string(m_merge && m_merge->isOn() ? 1 : 0);
    // ErrorsToDelegate belongs with the doget case in onHttpPostBack, which shows the failure
    // message itself.
    KvHttpPost1::instance()->postToUrl(this, KvCommand::TacticalDoGet, query.c_str(), nullptr,
                                       text("tactical_25"),
                                       KvPostFlags::Default | KvPostFlags::ErrorsToDelegate);
}

// The reply comes back as kResetCmd and ends in takePositions, which drops only the positions that
// the reply lists.
void TacticalPanel::sellAll() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::TacticalDoResetTemp, "&pos=1&all=1", nullptr,
                                       text("tactical_28"));
}

void TacticalPanel::requestGold() {
    if (m_study.gold_num < m_study.max_gold_num) {
        KvHttpPost1::instance()->postToUrl(this, KvCommand::TacticalDoGoldStudy, "", nullptr, "");
        return;
    }
    // At the limit no request goes out, so no reply would unlock the buttons that the press on the
    // gold button locked.
    setBtIsEnable(true);
}

// Locking turns off all six buttons. Unlocking starts from all on and then narrows collect, sell
// and gold by the contents of m_study, so m_study has to be up to date before the call.
void TacticalPanel::setBtIsEnable(bool on) {
    const std::vector<int>& row = m_study.tactical;
    // After a batch with merging on, a collect request is still waiting for its delay. The replies
    // to the sale before it would unlock the buttons too early, so a request to unlock is turned
    // into a lock while the row holds anything.
    if (on && m_batchRunning && m_merge && m_merge->isOn() && !row.empty()) on = false;
    for (KvButton* b : {m_use, m_worship, m_pick, m_sell, m_batch, m_gold})
        if (b) b->setIsEnable(on);
    if (on) {
        TacticalListModel* tactics = TacticalListModel::instance();
        // Sell needs at least one tactic of quality up to m_sellQuality, and collect at least one
        // above it. If the limit were 2, a row of qualities 1 and 3 would enable both, and a row
        // of two 1s only sell.
        bool sellable = false, keepable = false;
        for (int id : row) {
            const int quality = tactics->getTacticalInfoByID(id).quality;
            (quality <= m_sellQuality ? sellable : keepable) = true;
        }
        if (m_pick) m_pick->setIsEnable(!row.empty() && keepable);
        if (m_sell) m_sell->setIsEnable(!row.empty() && sellable);
    }
    // Runs for locking as well, so the visibility follows m_study either way. Altars four and
    // five, including levels 14 and 15, keep the button disabled; a level that lights no altar
    // counts as 0 and passes this test.
    if (m_gold) {
        m_gold->setVisible(m_study.max_gold_num > 0);
        m_gold->setIsEnable(on && m_study.gold_num < m_study.max_gold_num &&
                            shownLevel(m_study.quality) <= 3);
    }
}

// Puts all five altars back to dark first and then lights the current one, so it can be called
// after any change of level. It also rebuilds the cost line, which stays empty when no altar is
// lit.
void TacticalPanel::renderQuality() {
    for (int i = 0; i < kAltars; ++i) {
        eng::Node* flash = m_flash[static_cast<std::size_t>(i)];
        // The lit altar may still be running its flash action, so that is stopped before the
        // picture is hidden.
        flash->stopAllActions();
        flash->setVisible(false);
        m_unselected[static_cast<std::size_t>(i)]->setVisible(true);
    }
    const int q = shownLevel(m_study.quality);
    // Levels 14 and 15 differ from their altar number by design and 0 simply lights nothing; the
    // warning is left for values such as 7.
    if (q != m_study.quality && !(m_study.quality == 14 || m_study.quality == 15) && m_study.quality != 0)
        eng::logWarning("TacticalPanel", "altar level %d lights no altar", m_study.quality);
    m_costText.clear();
    if (q != 0) {
        eng::Node* flash = m_flash[static_cast<std::size_t>(q - 1)];
        flash->setVisible(true);
        KvAnimationPlayer::sharedAnimationPlayer()->flash(flash, 1);
        m_unselected[static_cast<std::size_t>(q - 1)]->setVisible(false);
        // Looked up by altar number, not by the raw level, so level 14 is priced as quality 4.
        const int cost = TacticalListModel::instance()->getTacticalStudyChildByQuality(q).expendGold();
        // Coin that just covers the cost pays for the worship: only less than the cost is red.
        const bool affordable = ResourceListModel::instance()->getCoin() >= cost;
        const eng::Color3B costColor = affordable ? eng::Color3B(28, 176, 4) : eng::Color3B(232, 0, 0);
        // The colour table is read one place further on: altars 1 to 5 use entries 2 to 6.
        const eng::Color3B levelColor = fromRgb(TacticalInfo::COLOR[q + 1]);
        // Altars 1 to 5 take the texts tactical_6 to tactical_10.
        const std::string title = text(("tactical_" + std::to_string(5 + q)).c_str());
        m_costText = kvFormatText(text("tactical_4"), {rgbText(levelColor), kAltarNames[q - 1],
                                                       rgbText(costColor), std::to_string(cost), title});
    }
    if (m_cost) {
        m_cost->clear();
        if (!m_costText.empty())
            m_cost->appendStringAutoWrap(m_costText.c_str(), 60, 0, GeneralUi::kValue, 10);
    }
}

void TacticalPanel::renderTactical() {
    // Level 0 empties the stored row and not just its picture, and takePositions and setBtIsEnable
    // read that same row. Set m_study.quality before calling this, or newly added tactics may be
    // lost.
    if (m_study.quality == 0) m_study.tactical.clear();
    if (!m_list) return;
    m_list->setRes(m_study.tactical);
    m_list->show();
}

// Shows the free studies left, never below zero: with 5 free and 7 done it shows 0. The
// subtraction is done in long long so that extreme values cannot overflow before the clamp.
void TacticalPanel::renderFree() {
    if (m_freeCount)
        m_freeCount->setString(
            kvFormatInts(text("tactical_26"),
                         {clampToInt(std::max(0LL, static_cast<long long>(m_freeNum) - m_study.study_num))}));
}

void TacticalPanel::renderProp() {
    if (m_propCount) m_propCount->setString(std::to_string(TacticalListModel::instance()->getProp()));
}

void TacticalPanel::renderMoney() {
    ResourceListModel* resources = ResourceListModel::instance();
    if (m_coin) m_coin->setString(KvDataHelper::formatNumber(resources->getCoin()));
    if (m_goldAmount) m_goldAmount->setString(KvDataHelper::formatNumber(resources->getMoney()));
}

void TacticalPanel::onTacticalkSel(unsigned char code) {
    if (code == 112) renderProp();
}

void TacticalPanel::onResourceListSel(unsigned char code) {
    if (code == 136) renderMoney();
}

void TacticalPanel::onTacticalItemSel(TacticalItem* item) {
    if (!item || item->getTacticId() == TacticalItem::kEmptyResult) return;
    // m_index counts from 0, the positions in the request from 1.
    collect(item->m_index + 1, 0);
}

void TacticalPanel::onButtonClick(KvButton* button) {
    // A button that could not be created leaves its member null, so a null argument would match
    // the first such member in the chain below.
    if (!button) return;
    if (button == m_worship) {
        setBtIsEnable(false);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::TacticalDoStudy, "", nullptr,
                                           text("tactical_24"));
    } else if (button == m_gold) {
        setBtIsEnable(false);
        // With this setting on, the question is skipped and the request goes out at once.
        if (SetFile::instance()->bnobuy) {
            requestGold();
            return;
        }
        const int cost =
            TacticalListModel::instance()->getTacticalStudyChildByQuality(kGoldQuality).expendGold();
        const std::string question = kvFormatInts(text("tactical_2"), {cost});
        // If the question cannot be shown, no onDialogButtonClick will follow, so the buttons are
        // unlocked here.
        if (!GeneralUi::askConfirm(question, kGoldTag, this)) setBtIsEnable(true);
    } else if (button == m_pick) {
        setBtIsEnable(false);
        collect(1, 1);
    } else if (button == m_sell) {
        setBtIsEnable(false);
        sellAll();
    } else if (button == m_batch) {
        setBtIsEnable(false);
        // Stays set through the playback; with merging on, afterBatch clears it only when it sends
        // the collect request.
        m_batchRunning = true;
        KvHttpPost1::instance()->postToUrl(this, KvCommand::TacticalDoBatchStudy, "", nullptr,
                                           text("tactical_27"));
    } else if (button == m_use) {
        setBtIsEnable(false);
        KvFirstScene::Goto(10);
        onClose();
    } else if (button == m_link) {
        auto* swap = new TacticalSwapPanel();
        if (!eng::finishCreate(swap, swap->init())) return;
        swap->showInScene(true);
    } else {
        KvDialogPanel::onButtonClick(button);
    }
}

// Answers the gold question only, told apart by its tag. Index 0 goes ahead with the purchase; any
// other answer just unlocks the buttons.
void TacticalPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    if (!dialog || dialog->getTag() != kGoldTag) return;
    if (index == 0)
        requestGold();
    else
        setBtIsEnable(true);
}

// Handles the replies to both collecting and selling: shows an effect for each position the server
// used, removes those tactics from m_study and asks for the full state again. The list is not
// redrawn here; the getstudy reply does that and unlocks the buttons.
void TacticalPanel::takePositions(eng::Dictionary* body, bool selling) {
    // Positions refer to the row as it was sent, so they are only marked at first; erasing at once
    // would shift the later ones. From the row 7, 8, 9 with positions 1 and 3, only 8 is left.
    std::vector<bool> taken(m_study.tactical.size(), false);
    TacticalListModel* tactics = TacticalListModel::instance();
    const eng::Point listAt = m_list ? m_list->getPosition() : eng::Point();
    const float offset = m_list ? m_list->scrollOffset() : 0;
    if (eng::Array* positions = replyArray(body, "use_pos")) {
        for (eng::Ref* entry : *positions) {
            auto* number = dynamic_cast<KvString*>(entry);
            // An entry that is not a string becomes 0 and is turned away by the range check, as
            // are positions past the end of the row.
            const int pos = number ? replyToInt(number->getCString()) : 0;
            if (pos < 1 || pos > static_cast<int>(taken.size())) {
                eng::logWarning("TacticalPanel", "position %d is not in the temporary row", pos);
                continue;
            }
            taken[static_cast<std::size_t>(pos - 1)] = true;
            TacticalItem* item = m_list ? m_list->getItemAt(pos - 1) : nullptr;
            const eng::Point itemAt = item ? item->getPosition() : eng::Point();
            const int id = m_study.tactical[static_cast<std::size_t>(pos - 1)];
            // Item heights count from the bottom of the scroll content, while listAt.y is the top
            // edge of the list, hence the 76 taken off. With listAt.y = 168, no scroll offset and
            // an item at 76.7, y is 168.7, close to the upper edge.
            const float y = listAt.y + offset + itemAt.y - 76;
            if (selling) {
                const std::string gain = std::string(commonText("Coin")) + "+" +
                                         std::to_string(tactics->getTacticalInfoByID(id).sell_coin);
                // The 18 is half of an item's width, so the text starts at its middle. The message
                // takes a point in world space, so the altar's coordinates are converted.
                const eng::Point at = m_content->convertToWorldSpace(eng::Point(listAt.x + itemAt.x + 18, y));
                KvFloatMessage::showFloatMessageEx(at, gain.c_str(), 10, GeneralUi::kYellow);
            } else if (m_use) {
                // A separate icon makes the flight, because the item itself goes when the list is
                // next rebuilt. As a child of m_content it shares its coordinates with the m_use
                // button it flies to.
                eng::Node* icon = TacticalItem::getInfoNode(id);
                const eng::Point from(listAt.x + itemAt.x, y);
                const eng::Point to = m_use->getPosition();
                icon->setPosition(from);
                m_content->addChild(icon, 20);
                // Distance over speed, so near and far icons move equally fast; each removes
                // itself on arrival.
                const float duration = std::hypot(to.x - from.x, to.y - from.y) / kFlightSpeed;
                icon->runAction(
                    eng::Sequence::create({eng::MoveTo::create(duration, to), eng::RemoveSelf::create()}));
            }
        }
    } else {
        // Without the list nothing is marked, so the row stays whole and the request below fetches
        // the real state.
        eng::logWarning("TacticalPanel", "a reply without its \"use_pos\" list");
    }
    std::vector<int> left;
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (!taken[i]) left.push_back(m_study.tactical[i]);
    m_study.tactical = left;
    requestStudy();
}

// Plays the next step not yet shown: adds its tactic to the row, takes over its altar level and
// redraws. The call that shows the last step goes on to afterBatch.
void TacticalPanel::playStep() {
    if (m_batchPlayed >= static_cast<int>(m_steps.size())) return;
    const BatchData& step = m_steps[static_cast<std::size_t>(m_batchPlayed)];
    m_study.tactical.push_back(step.t_id);
    // Set before renderTactical, which would empty the row if the level were still 0.
    m_study.quality = step.quality;
    renderQuality();
    renderTactical();
    ++m_batchPlayed;
    if (m_batchPlayed == m_batchCount) afterBatch();
}

// Sells first and then, with merging on, collects the rest after kMergeDelay. Without merging the
// batch ends here, and the getstudy request that follows the sale's reply brings the buttons back.
void TacticalPanel::afterBatch() {
    sellAll();
    if (m_merge && m_merge->isOn()) {
        later(kMergeDelay, [this] {
            // Cleared before the request, so that the replies which follow can unlock the buttons
            // again.
            m_batchRunning = false;
            collect(1, 1);
        });
        return;
    }
    m_batchRunning = false;
    renderQuality();
    renderTactical();
}

// Receives the result of every command this panel posts. A failure is dealt with first; after that
// the command picks the member of the reply to read, and the branch for that command updates
// m_study before it draws.
void TacticalPanel::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    const int cmd = info->cmdId;
    if (info->status != PostInfo::Success) {
        if (cmd == kGetCmd) {
            KvMessageTip::showWithMessage(KvMessageTipFailure, "", info->message.c_str());
            if (m_batchRunning) {
                m_batchRunning = false;
                renderQuality();
                renderTactical();
            }
        }
        setBtIsEnable(true);
        return;
    }
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    const char* member = cmd == kBatchCmd   ? "tactical|dobatchstudy"
                         : cmd == kGetCmd   ? "tactical|doget"
                         : cmd == kGoldCmd  ? "tactical|dogoldstudy"
                         : cmd == kResetCmd ? "tactical|doresettemp"
                         : cmd == kStudyCmd ? "tactical|dostudy"
                         : cmd == kInfoCmd  ? "tactical|getstudy"
                                            : nullptr;
    // A command that is not in the table above has no branch below, so its reply is dropped before
    // the models are touched.
    if (!member) return;
    TacticalListModel* tactics = TacticalListModel::instance();
    // Done before the body is checked, so the item changes are passed on even when the altar's own
    // part is absent.
    tactics->upItemsInfo(reply, false);
    eng::Dictionary* body = replyObject(reply, member);
    if (!body) {
        GeneralUi::showBadData("TacticalPanel", member);
        // The box is the answer; the altar stays usable behind it.
        if (cmd == kBatchCmd) m_batchRunning = false;
        setBtIsEnable(true);
        return;
    }
    // They start from the current values, so a field the reply leaves out keeps what the altar
    // already shows.
    int tId = 0, quality = m_study.quality, goldNum = m_study.gold_num;
    if (cmd == kInfoCmd) {
        // The whole state is decoded before anything is drawn, and unlocking comes last because it
        // judges the new row and counters.
        m_study.decode(body);
        tactics->setGoldNum(m_study.gold_num);
        tactics->setProp(m_study.prop);
        tactics->setStudyNum(m_study.study_num);
        renderFree();
        renderProp();
        renderQuality();
        renderTactical();
        setBtIsEnable(true);
    } else if (cmd == kStudyCmd || cmd == kGoldCmd) {
        replyInt(body, "t_id", tId);
        replyInt(body, "quality", quality);
        // An id of 0 means the reply named no tactic, so nothing joins the row, though the level
        // may still change.
        if (tId != 0) m_study.tactical.push_back(tId);
        m_study.quality = quality;
        if (cmd == kGoldCmd && replyInt(body, "gold_num", goldNum)) {
            m_study.gold_num = goldNum;
            tactics->setGoldNum(goldNum);
        }
        // Only an ordinary study raises study_num, so gold studies do not use up the free ones
        // that renderFree counts.
        if (cmd == kStudyCmd) {
            ++m_study.study_num;
            tactics->setStudyNum(m_study.study_num);
        }
        renderTactical();
        renderQuality();
        renderFree();
        setBtIsEnable(true);
    } else if (cmd == kGetCmd || cmd == kResetCmd) {
        takePositions(body, cmd == kResetCmd);
    } else if (cmd == kBatchCmd) {
        m_steps.clear();
        if (eng::Array* steps = replyArray(body, "info")) {
            for (eng::Ref* entry : *steps) {
                auto* t = dynamic_cast<KvString*>(entry);
                // Each step is a string that is itself a JSON array of three numbers, so it is
                // parsed a second time. A text such as "[1,2]" gives two values and is skipped.
                eng::Array* numbers = t ? KvJsonParser::readJsonArray(t->getCString()) : nullptr;
                std::vector<int> values;
                if (numbers) {
                    for (eng::Ref* n : *numbers)
                        if (auto* v = dynamic_cast<KvString*>(n))
                            values.push_back(replyToInt(v->getCString()));
                }
                if (values.size() != 3) {
                    eng::logWarning("TacticalPanel", "a batch step that is not three numbers, skipped");
                    continue;
                }
                m_steps.push_back({values[0], values[1], values[2]});
            }
        }
        m_batchPlayed = 0;
        // Counts the accepted steps only, because playStep calls afterBatch when the number played
        // equals this one; counting skipped entries would keep the batch from ever ending.
        m_batchCount = static_cast<int>(m_steps.size());
        // All the studies are counted at once, ahead of the playback, with a wide sum so that the
        // clamp sees the true total.
        m_study.study_num = clampToInt(static_cast<long long>(m_study.study_num) + m_batchCount);
        tactics->setStudyNum(m_study.study_num);
        renderFree();
        // With no step to play, playStep and afterBatch would never run, so the batch is closed
        // and unlocked here.
        if (m_batchCount == 0) {
            m_batchRunning = false;
            setBtIsEnable(true);
            return;
        }
        // Starts all the timers together: step 0 has no delay, step 3 waits three times
        // kStepDelay. The calls carry no step number, since playStep counts for itself, and the
        // buttons stay locked meanwhile.
        for (int i = 0; i < m_batchCount; ++i)
            later(kStepDelay * static_cast<float>(i), [this] { playStep(); });
    }
}

} // namespace Korvane
