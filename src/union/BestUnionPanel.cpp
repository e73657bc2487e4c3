// The union contest panel: views, stage bar, sign-up, bracket and rewards.
#include "union/BestUnionPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/BestUnionType.h"
#include "model/ClampedInt.h"
#include "model/ItemHelpers.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvStretchableImage.h"
#include "union/BNActRwPanel.h"
#include "union/BSActRwPanel.h"
#include "union/BSMatchPanel.h"
#include "union/BestPanelDelegate.h"
#include "union/BestUnionProtocolDef.h"
#include "union/ContestReply.h"
#include "union/MatchPanel.h"
#include "union/RspGetBetReward.h"
#include "union/RspGetResultReward.h"
#include "union/UnionUi.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <memory>

namespace Korvane {

namespace {

// Runs the main window of either contest, with texts, commands and stage taken from the
// ContestKind given at construction. Input arrives as button clicks, server replies and stage
// changes from UserData. A successful reply first goes through updateShow, which picks the view
// and with it the visible buttons, and then through the command dispatch in onHttpPostBack, which
// stores sign-up or reward data. Rewards are a chain: ask which ones exist, show the button,
// request them, and open the summary once the expected replies are in.
const eng::Color3B kPale(243, 234, 160);

// The windows each contest's panel opens.
MatchPanel* newBracket(const ContestKind& kind) {
    if (kind.isPlayerContest()) return new BSMatchPanel();
    return new MatchPanel();
}

// The caller holds the new panel's first reference and must give it up, as onButtonClick does with
// autorelease after a good init and release after a failed one.
KvPanelV2* newRules(const ContestKind& kind) {
    if (kind.isPlayerContest()) return new BSActRwPanel();
    return new BNActRwPanel();
}

// May return null after logging; init checks all three buttons before it uses any of them.
KvButton* commonButton(const char* key) {
    KvButton* button = KvButton::getCommonButtonV2(commonText(key), 65538, "com_click.wav");
    if (!button) eng::logWarning("BestUnionPanel", "no common button for \"%s\"", key);
    return button;
}

} // namespace

BestUnionPanel::BestUnionPanel(const ContestKind& kind) : m_kind(kind) {
    // The pictures are cached with this panel as their owner, the same key the destructor uses to
    // give them up.
    KvRCManager::cacheResource(this, (std::string(kind.sheet) + ".pvr.ccz").c_str(),
                               (std::string(kind.sheet) + ".plist").c_str(), nullptr);
    KvRCManager::cacheResource(this, "bestRes.pvr.ccz", "bestRes.plist", nullptr);
}

// Takes the panel off the HTTP and user data services first, so that neither calls back into a
// destroyed object, then drops the bracket reference kept by showBracket.
BestUnionPanel::~BestUnionPanel() {
    KvHttpPost1::instance()->destroy(this);
    UserData::instance()->destroy(this);
    if (matchPanel) matchPanel->release();
    KvRCManager::releaseResources(this, false);
}

bool BestUnionPanel::init() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    const eng::Size size(win.width - 12, 288);
    if (!KvPanelV2::init(m_kind.text(m_kind.titleText).c_str(), size)) return false;
    const float cx = size.width / 2;
    eng::Node* body = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 18, 252));
    body->setAnchorPoint(eng::Point(0.5f, 0));
    body->setPosition(cx, 8);
    m_content->addChild(body);
    eng::Node* ground = UnionUi::picture(this, "best_unionTime_BG.png");
    ground->setPosition(130, 140);
    m_content->addChild(ground);

    rulesButton = KvButton::buttonWithImages("best_unionTime_rules_up.png", "best_unionTime_rules_down.png",
                                             "best_unionTime_rules_disable.png", "com_click.wav");
    if (!rulesButton) {
        eng::logWarning("BestUnionPanel", "rules button pictures missing");
        return false;
    }
    rulesButton->setPosition(94, 22);
    rulesButton->m_delegate = this;
    m_content->addChild(rulesButton, 2);

    const eng::Point captionAt(cx - 40, 242);
    eng::LabelTTF* caption = UnionUi::label(m_content, commonText("Requirements"), 10,
                                            eng::Color3B(240, 167, 40), eng::Point(0, 0.5f), captionAt);
    // Placed by the measured width of the caption, 4 points to its right, so that it follows
    // captions of any length.
    requirementLabel =
        UnionUi::label(m_content, m_kind.requirement(), 10, kPale, eng::Point(0, 0.5f),
                       eng::Point(captionAt.x + caption->getContentSize().width + 4, captionAt.y));
    stageLabels.clear();
    // One label per stage, 22 points apart: the first sits at 242 - 22 = 220 and the ninth at 242
    // - 198 = 44. Their order must match the indexes chosen in updateStatusBar.
    for (int i = 0; i < 9; ++i) {
        stageLabels.push_back(
            UnionUi::label(m_content, m_kind.text(m_kind.firstStageText + i), 10, kPale, eng::Point(0, 0.5f),
                           eng::Point(captionAt.x, captionAt.y - 22.0f * static_cast<float>(i + 1))));
    }
    // The line and its "Ongoing" text hang on one node, so updateStatusBar moves both by changing
    // a single height.
    stageMarker = eng::Node::create();
    stageMarker->setPosition(captionAt);
    m_content->addChild(stageMarker, 1);
    eng::Node* line = UnionUi::sprite("best_unionTime_line.png");
    line->setAnchorPoint(eng::Point(0, 0.5f));
    stageMarker->addChild(line);
    UnionUi::label(stageMarker, commonText("Ongoing"), 10, eng::Color3B(0, 255, 0), eng::Point(1, 0.5f),
                   eng::Point(line->getContentSize().width - 10, 0));

    matchButton = commonButton("Match");
    joinButton = commonButton("Competed");
    rewardButton = commonButton("button_name_0");
    if (!matchButton || !joinButton || !rewardButton) return false;
    matchButton->setPosition(cx + 94, rulesButton->getPositionY());
    joinButton->setPosition(matchButton->getPositionX() - 100, rulesButton->getPositionY());
    rewardButton->setPosition(matchButton->getPositionX() + 100, rulesButton->getPositionY());
    // The buttons start hidden; the view in a later reply or a stage change decides which of them
    // appear.
    for (KvButton* button : {matchButton, joinButton, rewardButton}) {
        button->m_delegate = this;
        button->setVisible(false);
        m_content->addChild(button, 2);
    }
    updateStatusBar();
    // Registered last because onUserDataSel uses the labels and buttons, which must exist by then.
    UserData::instance()->setDataDelegate(this, m_kind.stageBit);
    return true;
}

void BestUnionPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    const std::string waiting = m_kind.text(75);
    KvHttpPost1::instance()->postToUrl(this, m_kind.getView.command, "", nullptr, waiting.c_str());
}

// The page and animation choice are stored because the bracket is only built when the reply
// reaches showBracket. During the sign-up stage the request carries "&old=1" and a different
// waiting text; in other stages it carries "&old=0".
void BestUnionPanel::openMatch(int toPage, bool withoutAnimation) {
    returnPage = toPage;
    noAnimation = withoutAnimation;
    const int old = m_kind.stage() == BestUnionType::JOIN ? 1 : 0;
    KvHttpPost1::instance()->postToUrl(
        this, m_kind.matchShow.command, ContestReply::fill("&old=%d", {std::to_string(old)}).c_str(), nullptr,
        m_kind.text(old == 1 ? m_kind.oldBracketText : m_kind.newBracketText).c_str());
}

// The kept reference can outlast the bracket's time on screen, so a panel without a parent counts
// as closed and gives null.
MatchPanel* BestUnionPanel::getMatchPanel() const {
    return matchPanel && matchPanel->getParent() ? matchPanel : nullptr;
}

int BestUnionPanel::page() const {
    MatchPanel* shown = getMatchPanel();
    return shown ? shown->page : 1;
}

void BestUnionPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == rulesButton) {
        KvPanelV2* rules = newRules(m_kind);
        if (rules->init()) {
            rules->autorelease();
            if (m_kind.rulesInScene)
                rules->showInScene(true);
            else
                rules->showInParent(this, true);
        } else {
            rules->release();
        }
    } else if (button == joinButton) {
        KvHttpPost1::instance()->postToUrl(this, m_kind.doJoin.command, "", nullptr, nullptr);
    } else if (button == matchButton) {
        noAnimation = false;
        openMatch(1, false);
    } else if (button == rewardButton) {
        rewardHandler();
    } else if (button == getCloseButton()) {
        // Stops the timers and takes the panel off the HTTP service before the base handles the
        // close button, so that no reply arrives while the window is going away.
        unscheduleAllSelectors();
        KvHttpPost1::instance()->destroy(this);
    }
    KvPanelV2::onButtonClick(button);
}

// The delegate is copied to a local and both members are cleared before the base closes the
// window, which may drop the last reference to this panel. After that call only the local is used,
// and the owner is told last.
void BestUnionPanel::onClose() {
    BestPanelDelegate* delegate = bestPanelDelegate;
    bestPanelDelegate = nullptr;
    fightPanelDelegate = nullptr;
    KvPanelV2::onClose();
    if (delegate) delegate->onBestClose();
}

void BestUnionPanel::onFightPanelSel(WarInfo fight) {
    if (fightPanelDelegate) fightPanelDelegate->onFightPanelSel(fight);
}

void BestUnionPanel::onHttpPostBack(PostInfo* info) {
    // A failed request changes nothing here: the current view and buttons stay as they are.
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    updateShow(reply);
    // The view reply also feeds the shared player state, where stageBit tells which contest's
    // record to update.
    if (info->cmdId == commandId(m_kind.getView.command)) {
        if (m_kind.stageBit == UserData::BEST_USER_STATUS)
            UserData::instance()->updateBestUser(reply);
        else
            UserData::instance()->updateBestUnion(reply);
    }
    const ContestCommand* command = nullptr;
    // Finds which of the four sign-up and reward commands the reply answers. Replies to others,
    // such as the view and the bracket, have already been handled by updateShow and end at the
    // null test below.
    for (const ContestCommand* c :
         {&m_kind.doJoin, &m_kind.getHaveReward, &m_kind.getBetReward, &m_kind.getResultReward})
        if (info->cmdId == commandId(c->command)) command = c;
    if (!command) return;
    eng::Dictionary* member = ContestReply::member(reply, m_kind.member(*command));
    if (!member) {
        eng::logWarning("BestUnionPanel", "reply without \"%s\"", m_kind.member(*command).c_str());
        return ContestReply::badData();
    }
    if (command == &m_kind.doJoin) {
        // A refused sign-up leaves the button as it was. An accepted one sets the status to 1
        // locally, so the button changes without asking for the view again.
        if (ContestReply::number(member, "is_ok") == 0) return;
        joinStatus = 1;
        isCan = 0;
        updateJoinShow();
    } else if (command == &m_kind.getHaveReward) {
        hasBetReward = ContestReply::number(member, m_kind.betFlag);
        hasResultReward = ContestReply::number(member, m_kind.resultFlag);
        getHaveRewardFinish();
    } else if (command == &m_kind.getBetReward) {
        // The contest kind supplies the reply object, so each contest can decode its own form
        // through the same base type.
        std::unique_ptr<RspGetBetReward> rsp = m_kind.newBetReward();
        rsp->decode(member);
        betRewardList = rsp->reward;
        betUnionName = rsp->name;
        countReply();
    } else {
        RspGetResultReward rsp;
        rsp.decode(member);
        resultPrestige = rsp.get_prestige;
        UserData* user = UserData::instance();
        // Added as long long because the sum of two ints can overflow; clampToInt then brings it
        // back into int range.
        user->setPrestige(clampToInt(static_cast<long long>(user->getPrestige()) + rsp.get_prestige));
        resultRank = rsp.rank;
        resultRewardList = rsp.reward;
        countReply();
    }
}

// The parts are tried in a fixed order and the first one found wins: sign-up view, knockout view,
// bracket. A reply with none of them leaves the view untouched, which is the usual case for reward
// replies.
void BestUnionPanel::updateShow(eng::Dictionary* reply) {
    const std::string module = m_kind.module;
    if (eng::Dictionary* join = ContestReply::member(reply, module + "|joinShow")) {
        joinStatus = ContestReply::number(join, "status");
        isCan = ContestReply::number(join, "is_can");
        // A contest without the owner rule stores 0, and updateJoinShow then ignores the value.
        isOwner = m_kind.needsOwner ? ContestReply::number(join, "is_owner") : 0;
        return setViewStatus(m_kind.joinView);
    }
    if (ContestReply::member(reply, module + "|knockoutShow")) return setViewStatus(m_kind.knockoutView);
    if (eng::Dictionary* bracket = ContestReply::member(reply, m_kind.member(m_kind.matchShow)))
        showBracket(bracket);
}

// Replaces the bracket on screen with a new one built from the reply. The old one leaves its
// parent before its reference is released, and the member is set to null at once, so a failed init
// leaves no stale pointer behind.
void BestUnionPanel::showBracket(eng::Dictionary* member) {
    const ContestBracket rsp = m_kind.decodeBracket(member);
    if (MatchPanel* shown = getMatchPanel()) shown->removeFromParentAndCleanup(true);
    if (matchPanel) matchPanel->release();
    matchPanel = nullptr;
    MatchPanel* panel = newBracket(m_kind);
    // The supported id is set before init so that it is already there while the bracket is being
    // built.
    panel->supportUnionId = rsp.bet;
    if (!panel->init(rsp.old)) {
        eng::logWarning("BestUnionPanel", "the bracket could not be built");
        panel->release();
        return;
    }
    panel->fightPanelDelegate = this;
    panel->showInParent(this, !noAnimation);
    // The matches must be in place before updateRender draws them.
    panel->matchList = rsp.match;
    panel->updateRender();
    // Steps the new bracket to the wanted page: returnPage 1 makes no step, 2 makes one and 3
    // makes two.
    if (returnPage >= 2) panel->rightHandler();
    if (returnPage >= 3) panel->rightHandler();
    matchPanel = panel; // keeps the reference of its creation
}

// Keys are compared as strings, by value. A key that fits no branch still becomes the stored view
// status and refreshes the stage bar, but changes no button.
void BestUnionPanel::setViewStatus(const char* key) {
    m_viewStatus = key;
    const std::string view = key;
    if (view == m_kind.joinView) {
        joinShow();
    } else if (view == m_kind.knockoutView) {
        knockoutShow();
    } else if (view == m_kind.matchView) {
        matchShow();
    } else if (view == BestUnionProtocolDef::BET_SHOW) {
        betShow();
    }
    updateStatusBar();
}

// Hides all three buttons first. A player not signed up is asked about rewards before anything
// appears: getHaveRewardFinish then shows either the reward button or, through resetShow, the
// sign-up buttons. A signed-up player skips that request.
void BestUnionPanel::joinShow() {
    matchButton->setVisible(false);
    rewardButton->setVisible(false);
    joinButton->setVisible(false);
    if (joinStatus != 1)
        getHaveReward();
    else
        resetShow();
}

// Leaves the reward button alone, so one that is already showing stays.
void BestUnionPanel::knockoutShow() {
    matchButton->setVisible(false);
    joinButton->setVisible(false);
}

void BestUnionPanel::matchShow() {
    matchButton->setVisible(true);
    rewardButton->setVisible(false);
    joinButton->setVisible(false);
}

// Uses matchShow to hide the sign-up and reward buttons, then hides the bracket button too, so
// nothing shows until the reward reply.
void BestUnionPanel::betShow() {
    matchShow();
    matchButton->setVisible(false);
    getHaveReward();
}

void BestUnionPanel::getHaveReward() {
    KvHttpPost1::instance()->postToUrl(this, m_kind.getHaveReward.command, "", nullptr, nullptr);
}

// The stage bar follows every report, but the view switches to the bracket only when this
// contest's type flag is set.
void BestUnionPanel::onUserDataSel() {
    updateStatusBar();
    UserData* user = UserData::instance();
    const bool typed = m_kind.stageBit == UserData::BEST_USER_STATUS ? user->getBestUserTypeFlag() != 0
                                                                     : user->getBestUnionTypeFlag() != 0;
    if (!typed) return;
    setViewStatus(m_kind.matchView);
    updateMatchShow();
}

// In the reward stage the bracket stays reachable while the server is asked whether anything is
// waiting to be collected.
void BestUnionPanel::updateMatchShow() {
    if (m_kind.stage() != BestUnionType::REWARD) return;
    matchButton->setVisible(true);
    getHaveReward();
}

// A waiting reward goes ahead of signing up: the sign-up buttons return through resetShow once the
// summary has been shown.
void BestUnionPanel::getHaveRewardFinish() {
    if (hasBetReward || hasResultReward)
        rewardButton->setVisible(true);
    else
        resetShow();
}

// Old lists are cleared so that the summary shows this collection only. The expected count, 2 when
// both flags are set, is fixed before the requests go out, so that replies are counted against it.
void BestUnionPanel::rewardHandler() {
    betRewardList.clear();
    resultRewardList.clear();
    expectedReplies = (hasBetReward ? 1 : 0) + (hasResultReward ? 1 : 0);
    receivedReplies = 0;
    if (hasBetReward)
        KvHttpPost1::instance()->postToUrl(this, m_kind.getBetReward.command, "", nullptr, nullptr);
    if (hasResultReward)
        KvHttpPost1::instance()->postToUrl(this, m_kind.getResultReward.command, "", nullptr, nullptr);
}

// Opens the summary on exactly the last expected reply. With two expected, the first raises the
// count to 1 and only waits; the order in which they arrive does not matter.
void BestUnionPanel::countReply() {
    ++receivedReplies;
    if (receivedReplies == expectedReplies) showRewardAlert();
}

std::string BestUnionPanel::rewardText() const {
    std::string text;
    if (!betRewardList.empty()) {
        std::string items;
        // The comma goes in front of each item but the first, and the number precedes the name, so
        // 3 and 5 pieces read as "3A,5B".
        for (const ItemInfo& item : betRewardList)
            items += (items.empty() ? "" : ",") + std::to_string(item.num) + getItemName(item);
        text = ContestReply::fill(m_kind.text(40), {KvRCHelper::serverText(betUnionName), items});
    }
    // A reward of prestige alone is still a reward: its line stays.
    if (!resultRewardList.empty() || resultPrestige != 0) {
        if (!text.empty()) text += "\n";
        std::string items;
        // Prestige leads the list, so 50 prestige and two pieces of an item read as the number 50
        // with the prestige word, a comma, then the item name and "×2".
        if (resultPrestige != 0) items = std::to_string(resultPrestige) + commonText("Prestige");
        for (const ItemInfo& item : resultRewardList)
            items += (items.empty() ? "" : ",") + getItemName(item) + "×" + std::to_string(item.num);
        // Rank 1 takes text 47 and each doubling of the rank takes the text one lower, down to 42
        // for rank 32. Another rank leaves rankText at 0 and puts an empty string in its place.
        int rankText = 0;
        switch (resultRank) {
        case 1:
            rankText = 47;
            break;
        case 2:
            rankText = 46;
            break;
        case 4:
            rankText = 45;
            break;
        case 8:
            rankText = 44;
            break;
        case 16:
            rankText = 43;
            break;
        case 32:
            rankText = 42;
            break;
        default:
            break;
        }
        text += ContestReply::fill(m_kind.text(41), {rankText ? m_kind.text(rankText) : "", items});
    }
    return text;
}

void BestUnionPanel::showRewardAlert() {
    rewardButton->setVisible(false);
    const std::string text = rewardText();
    // Height is reserved at 20 points per item plus one spare row: one support item and two result
    // items give 4 rows, or 80 points.
    const float lines = static_cast<float>(betRewardList.size() + resultRewardList.size() + 1);
    eng::LabelTTF* label =
        eng::LabelTTF::create(text, "Arial", 10, eng::Size(200, lines * 20), eng::TextHAlignment::Left);
    KvDialog* dialog = KvDialog::dialogWithContent(label, commonText("Ok"), nullptr);
    if (dialog) {
        dialog->addTitle(commonText("HangUp_getProp"));
        dialog->setTag(kRewardTag);
        dialog->showModalDialog();
    }
    // Outside the sign-up stage this does nothing, so the collected reward button just stays
    // hidden.
    resetShow();
}

// Restores the sign-up layout, and only in the sign-up stage; elsewhere the buttons keep the state
// their view gave them.
void BestUnionPanel::resetShow() {
    if (m_kind.stage() != BestUnionType::JOIN) return;
    matchButton->setVisible(true);
    rewardButton->setVisible(false);
    joinButton->setVisible(true);
    // Has the last word on the sign-up button, which may be hidden again or disabled here.
    updateJoinShow();
}

// Starts from the enabled button with its normal title, so that an earlier signed-up state does
// not linger. Status -1 hides it and 1 shows it disabled; otherwise it needs isCan and, where the
// contest asks for it, isOwner.
void BestUnionPanel::updateJoinShow() {
    joinButton->setIsEnable(true);
    joinButton->setTitle(commonText("Competed"));
    if (joinStatus == -1) {
        joinButton->setVisible(false);
    } else if (joinStatus == 1) {
        joinButton->setIsEnable(false);
        joinButton->setTitle(commonText("HaveSigned"));
        joinButton->setVisible(true);
    } else {
        joinButton->setVisible(isCan != 0 && (!m_kind.needsOwner || isOwner != 0));
    }
}

// Resets all labels and the marker before looking at the stage, so that the previous highlight
// goes even when the new stage has no label. A round and its "_END" stage share one label.
void BestUnionPanel::updateStatusBar() {
    for (eng::LabelTTF* label : stageLabels)
        label->setColor(kPale);
    if (stageMarker) stageMarker->setVisible(false);
    const std::string stage = m_kind.stage();
    int index = -1;
    if (stage == BestUnionType::JOIN)
        index = 0;
    else if (stage == BestUnionType::KNOCKOUT)
        index = 1;
    else if (stage == BestUnionType::KNOCKOUT_END)
        index = 2;
    else if (stage == BestUnionType::SIXTEEN || stage == BestUnionType::SIXTEEN_END)
        index = 3;
    else if (stage == BestUnionType::EIGHT || stage == BestUnionType::EIGHT_END)
        index = 4;
    else if (stage == BestUnionType::FOUR || stage == BestUnionType::FOUR_END)
        index = 5;
    else if (stage == BestUnionType::TWO || stage == BestUnionType::TWO_END)
        index = 6;
    else if (stage == BestUnionType::ONE || stage == BestUnionType::ONE_END)
        index = 7;
    else if (stage == BestUnionType::REWARD)
        index = 8;
    // Covers a stage without a label and also a call made before init has built the labels and the
    // marker.
    if (index < 0 || index >= static_cast<int>(stageLabels.size()) || !stageMarker) return;
    eng::LabelTTF* picked = stageLabels[static_cast<std::size_t>(index)];
    picked->setColor(eng::Color3B(0, 255, 12));
    // Takes the height from the label itself: index 3 lies at 242 - 88 = 154.
    stageMarker->setPositionY(picked->getPositionY());
    stageMarker->setVisible(true);
}

} // namespace Korvane
