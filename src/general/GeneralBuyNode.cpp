/*
 * Builds the cultivation page, draws it from the chosen general's record and sends its requests.
 * The drawing is gathered in renderSelected, which init, setRes and a model notification with code
 * 136 run, so a click only posts a query and changes no label itself. A successful reply goes to
 * the generals model through updateGenerals, and the page redraws when the model reports the
 * change. The general is remembered by id as well as by pointer, because the record behind the
 * pointer can be replaced between two redraws.
 */
#include "general/GeneralBuyNode.h"

#include "engine/LabelTTF.h"
#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/BatchCheckItem.h"
#include "general/BatchResultPanel.h"
#include "general/GeneralUi.h"
#include "general/RspDoBatchBuyAttribute.h"
#include "general/WashListNode.h"
#include "model/ClampedInt.h"
#include "model/Errand.h"
#include "model/Formula.h"
#include "model/GeneralData.h"
#include "model/GeneralListModel.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvColorLabel.h"
#include "ui/KvMessageTip.h"
#include "ui/KvSprite.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Korvane {

namespace {

// A reply carries its command as a plain number, so the ids are converted here for the comparisons
// in onHttpPostBack.
constexpr int kBuyCmd = commandId(KvCommand::GeneralGetBuyAttribute);
constexpr int kCancelCmd = commandId(KvCommand::GeneralCancelBuy);
constexpr int kUseCmd = commandId(KvCommand::GeneralUseBuy);
constexpr int kBatchCmd = commandId(KvCommand::GeneralDoBatchBuyAttribute);
// Index 0, 1, 2 stands for command, takeo, strategy in the captions, values, bought parts, changes
// and ticks alike. Reordering one array alone would put numbers beside the wrong caption.
const char* const kNames[GeneralBuyNode::kAttributes] = {"general_73", "general_74", "general_75"};

// Adds nothing to the parent and returns null when the button cannot be created. init gives up if
// one of its three is missing; the batch button may stay null and is tested before it is shown or
// hidden.
KvButton* button(eng::Node* parent, const char* title, int style, float x, float y,
                 KvButtonDelegate* delegate) {
    KvButton* b = KvButton::getCommonButtonV2(title, style, "com_click.wav");
    if (!b) return nullptr;
    b->setPosition(eng::Point(x, y));
    b->m_delegate = delegate;
    parent->addChild(b, 3);
    return b;
}

} // namespace

// m_model is still null when init failed at its first step, hence the test.
GeneralBuyNode::~GeneralBuyNode() {
    if (m_model) m_model->destroy(this);
    KvHttpPost1::instance()->destroy(this);
}

// Builds the widgets first and joins the model's listeners last, since a notification leads to
// renderSelected, which uses the rows, the single list and the three buttons without testing them
// for null.
bool GeneralBuyNode::init() {
    if (!eng::Node::init()) return false;
    m_model = GeneralListModel::instance();
    GeneralUi::sprite(this, "general_develop_title0.png", eng::Point(0.5f, 0.5f), eng::Point(166, 232));
    GeneralUi::sprite(this, "general_buy_ground.png", eng::Point(0, 1), eng::Point(72, 220));
    GeneralUi::sprite(this, "re_cloud.png", eng::Point(0.5f, 0.5f), eng::Point(110, 232));
    GeneralUi::sprite(this, "re_cloud.png", eng::Point(0.5f, 0.5f), eng::Point(222, 232));
    buildRows();
    m_single = WashListNode::create();
    if (!m_single) return false;
    m_single->m_delegate = this;
    m_single->setPosition(eng::Point(72, 142));
    addChild(m_single, 2);
    // Cultivate and accept share the spot (116, 40). renderSelected shows cultivate while no
    // result is pending, and accept with cancel while one is.
    m_cultivate = button(this, GeneralUi::text("general_113"), 65538, 116, 40, this);
    m_accept = button(this, commonText("Ok"), 65538, 116, 40, this);
    m_cancel = button(this, commonText("Cancel_2"), 65538, 214, 40, this);
    if (!m_cultivate || !m_accept || !m_cancel) return false;

    UserData* user = UserData::instance();
    // The rank is compared once, here. A promotion while the page exists does not add the batch
    // area; a newly built page does.
    const int needed = replyToInt(GlobalConfig::getValueByName("batch_buy_attribute_officer").c_str());
    if (user->getOffer() >= needed) {
        buildBatch();
    } else {
        const std::string hint =
            GeneralUi::formatText(GeneralUi::text("general_80"), {user->getOfficerInfo(needed).name});
        m_lockedHint = KvColorLabel::create(hint.c_str(), GeneralUi::kValue, GeneralUi::kFont, 10);
        if (m_lockedHint) {
            m_lockedHint->setRealStr(hint);
            m_lockedHint->setPosition(eng::Point(270, 120));
            addChild(m_lockedHint, 2);
        }
    }
    // Joined before the roster is requested, so that the notification of its arrival can reach
    // this page.
    m_model->listeners.push_back(this);
    if (!m_model->isLoaded()) m_model->getGenerals();
    renderSelected();
    Errand* errand = Errand::instance();
    // The two buttons registered here are the ones whose successful replies finish a guide step in
    // onHttpPostBack.
    if (errand->isGeneralGuide()) {
        errand->registerGuideData(113016, 12, m_cultivate);
        errand->registerGuideData(113017, 12, m_accept);
    }
    return true;
}

void GeneralBuyNode::buildRows() {
    // The arrows, changes and trend pictures hang under one node, so a single setVisible shows or
    // hides the whole pending result.
    m_result = eng::Node::create();
    addChild(m_result, 2);
    for (int i = 0; i < kAttributes; ++i) {
        // The rows stand at y = 210, 190 and 170.
        const float y = 210 - 20.0f * i;
        GeneralUi::label(this, GeneralUi::text(kNames[i]), 11, GeneralUi::kCaption, eng::Point(0, 0.5f),
                         eng::Point(80, y), 2);
        m_values[i] =
            GeneralUi::label(this, "", 11, eng::Color3B::WHITE, eng::Point(0, 0.5f), eng::Point(116, y), 2);
        GeneralUi::label(this, "+", 11, GeneralUi::kGreen, eng::Point(0, 0.5f), eng::Point(142, y), 2);
        m_bought[i] =
            GeneralUi::label(this, "", 11, GeneralUi::kGreen, eng::Point(0, 0.5f), eng::Point(152, y), 2);
        GeneralUi::sprite(m_result, "general_develop_arrow.png", eng::Point(0.5f, 0.5f), eng::Point(196, y));
        m_changes[i] =
            GeneralUi::label(m_result, "", 11, eng::Color3B::WHITE, eng::Point(0, 0.5f), eng::Point(210, y));
    }
}

// Runs only when the rank suffices; otherwise m_batchArea stays null, which is what hasBatch
// reports.
void GeneralBuyNode::buildBatch() {
    m_batchArea = eng::Node::create();
    m_batchArea->setContentSize(eng::Size(168, 216));
    m_batchArea->setPosition(eng::Point(250, 10));
    addChild(m_batchArea, 2);
    GeneralUi::sprite(m_batchArea, "general_develop_title1.png", eng::Point(0.5f, 0.5f), eng::Point(84, 222));
    GeneralUi::label(m_batchArea, GeneralUi::text("general_114"), 11, GeneralUi::kCaption,
                     eng::Point(0.5f, 0.5f), eng::Point(84, 200));
    for (int i = 0; i < kAttributes; ++i) {
        m_checks[i] = BatchCheckItem::create();
        // A missing check box leaves a null entry, which onButtonClick reads as not ticked.
        if (!m_checks[i]) continue;
        m_checks[i]->setRes(GeneralUi::text(kNames[i]), GeneralUi::kValue);
        m_checks[i]->setPosition(eng::Point(8 + 54.0f * i, 185));
        m_batchArea->addChild(m_checks[i]);
    }
    m_batchList = WashListNode::create();
    if (m_batchList) {
        m_batchList->m_delegate = this;
        m_batchList->setPosition(eng::Point(0, 130));
        m_batchArea->addChild(m_batchList);
    }
    m_batchButton = button(m_batchArea, GeneralUi::text("general_115"), 65538, 84, 30, this);
}

// Accepts null, which empties the page. The id is what counts: renderSelected looks the record up
// again in the model and overwrites the pointer stored here, and an id of 0 means no general.
void GeneralBuyNode::setRes(GeneralModel* general) {
    m_general = general;
    m_generalId = general ? general->g_id : 0;
    renderSelected();
}

void GeneralBuyNode::onGeneralSel(unsigned char code) {
    if (code == 136) renderSelected();
}

// Redraws the whole page from the record and can be run again at any time after the widgets exist.
// It first handles the empty page, then values and limits, prices, the pending result and finally
// which buttons show.
void GeneralBuyNode::renderSelected() {
    // A roster update may have replaced every record: the general is found again by its id.
    m_general = m_generalId != 0 ? m_model->getGeneralModel(m_generalId) : nullptr;
    // Reached with no general chosen or with an id the model no longer finds. The change labels
    // need no clearing because their group is hidden.
    if (!m_general) {
        for (eng::LabelTTF* l : m_values)
            l->setString("");
        for (eng::LabelTTF* l : m_bought)
            l->setString("");
        m_result->setVisible(false);
        m_cultivate->setVisible(false);
        m_accept->setVisible(false);
        m_cancel->setVisible(false);
        m_single->setRes({});
        m_single->show();
        if (m_batchButton) m_batchButton->setVisible(false);
        return;
    }
    const GeneralModel& g = *m_general;
    // A negative level is raised to 0 before the cast; -1 as unsigned would be a huge level.
    const int limit = Formula::getAttributeLimit(static_cast<unsigned>(std::max(g.lv, 0)));
    const int values[kAttributes] = {g.command, g.takeo, g.strategy};
    const int bought[kAttributes] = {g.buy_c, g.buy_t, g.buy_s};
    bool allFull = true;
    bool anyBelow = false;
    for (int i = 0; i < kAttributes; ++i) {
        m_values[i]->setString(std::to_string(values[i]));
        // With a limit of 50 and bought parts 50, 50 and 40, allFull ends false and anyBelow true,
        // so cultivation and batch stay available. With 50, 50 and 50 the results are reversed and
        // both buttons are hidden below.
        const bool full = bought[i] == limit;
        allFull = allFull && full;
        anyBelow = anyBelow || bought[i] < limit;
        m_bought[i]->setString(std::to_string(bought[i]) + (full ? GeneralUi::text("general_28") : ""));
    }
    // The parts are passed as command, strategy, takeo, which differs from the page's own order.
    const int coin = Formula::general_buy_need_coin(static_cast<unsigned>(std::max(g.buy_c, 0)),
                                                    static_cast<unsigned>(std::max(g.buy_s, 0)),
                                                    static_cast<unsigned>(std::max(g.buy_t, 0)));
    const int gold = Formula::general_gold_buy_attri(static_cast<unsigned>(std::max(g.lv, 0)));
    UserData* user = UserData::instance();
    const bool goldAllowed = user->getVIPInfo(user->getVipLv()).general_gold_buy_attri;
    // Row order matters: onButtonClick sends the chosen index plus 1 as the type, so coin is 1 and
    // gold is 2. A batch costs ten times the single price, multiplied in 64 bits before clamping,
    // because 300,000,000 x 10 would already overflow an int.
    std::vector<washInfo> single{{GeneralUi::text("general_29"), coin, 0}};
    std::vector<washInfo> batch{{GeneralUi::text("general_29"), clampToInt(coin * 10LL), 0}};
    if (goldAllowed) {
        single.push_back({GeneralUi::text("general_30"), 0, gold});
        batch.push_back({GeneralUi::text("general_30"), 0, clampToInt(gold * 10LL)});
    }
    // The choice is read before the rows are replaced and set again after show, so a redraw caused
    // by a roster update keeps what the player picked.
    const int singleChoice = m_single->getChosen();
    m_single->setRes(single);
    m_single->show();
    m_single->setChoose(singleChoice);
    if (m_batchList) {
        const int batchChoice = m_batchList->getChosen();
        m_batchList->setRes(batch);
        m_batchList->show();
        m_batchList->setChoose(batchChoice);
    }

    // The first entry alone tells whether a result waits; the three changes are then read
    // together.
    const bool pending = g.buy_info[0] != GeneralData::kNoBuyInfo;
    m_result->setVisible(pending);
    m_accept->setVisible(pending);
    m_cancel->setVisible(pending);
    m_cultivate->setVisible(!pending);
    for (int i = 0; i < kAttributes; ++i) {
        // Trend pictures are made anew each time, since both their kind and their place depend on
        // the new change. The pointer is cleared at once so that a later redraw does not remove a
        // picture twice.
        if (m_trends[i]) m_trends[i]->removeFromParentAndCleanup(true);
        m_trends[i] = nullptr;
        if (!pending) continue;
        const int change = g.buy_info[i];
        m_changes[i]->setString(std::to_string(change));
        // Measured after setString, as the width depends on the text. The label starts at x = 210,
        // so a text 14 wide puts the picture's centre at 210 + 14 + 8 = 232.
        const eng::Point at(m_changes[i]->getPositionX() + m_changes[i]->getContentSize().width + 8,
                            m_changes[i]->getPositionY());
        if (change > 0) {
            m_changes[i]->setColor(eng::Color3B(145, 199, 61));
            m_trends[i] = GeneralUi::sprite(m_result, "general_develop_up.png", eng::Point(0.5f, 0.5f), at);
        } else if (change < 0) {
            m_changes[i]->setColor(eng::Color3B(255, 103, 103));
            m_trends[i] = GeneralUi::sprite(m_result, "general_develop_down.png", eng::Point(0.5f, 0.5f), at);
        } else {
            // The label is reused, so a zero change must take back the green or red of an earlier
            // result.
            m_changes[i]->setColor(eng::Color3B::WHITE);
        }
    }
    // Full parts hide only cultivate; a pending result can still be accepted or cancelled.
    if (m_cultivate->isVisible() && allFull) m_cultivate->setVisible(false);
    if (m_batchButton) m_batchButton->setVisible(anyBelow);
}

// Turns the pressed button into one request about the current general, and does nothing while
// there is none.
void GeneralBuyNode::onButtonClick(KvButton* b) {
    if (!m_general) return;
    const std::string id = "&g_id=" + std::to_string(m_general->g_id);
    KvHttpPost1* channel = KvHttpPost1::instance();
    if (b == m_cultivate) {
        // For general 7 with the gold row chosen (index 1) the query is "&g_id=7&type=2".
        const std::string query = id + "&type=" + std::to_string(m_single->getChosen() + 1);
        channel->postToUrl(this, KvCommand::GeneralGetBuyAttribute, query.c_str(), nullptr, "");
    } else if (b == m_accept) {
        channel->postToUrl(this, KvCommand::GeneralUseBuy, id.c_str(), nullptr, "");
    } else if (b == m_cancel) {
        channel->postToUrl(this, KvCommand::GeneralCancelBuy, id.c_str(), nullptr, "");
    } else if (b == m_batchButton && m_batchList) {
        int ticks[kAttributes] = {0, 0, 0};
        for (int i = 0; i < kAttributes; ++i)
            ticks[i] = m_checks[i] && m_checks[i]->isChecked() ? 1 : 0;
        // A batch needs at least one ticked attribute; without one the player gets a tip and no
        // request is sent. Command and strategy ticked for general 7 with coin give
        // "&g_id=7&type=1&a_c=1&a_t=0&a_s=1".
        if (!ticks[0] && !ticks[1] && !ticks[2]) {
            KvMessageTip::showWithMessage(KvMessageTipFailure, "", GeneralUi::text("general_67"));
            return;
        }
        const std::string query = id + "&type=" + std::to_string(m_batchList->getChosen() + 1) +
                                  "&a_c=" + std::to_string(ticks[0]) + "&a_t=" + std::to_string(ticks[1]) +
                                  "&a_s=" + std::to_string(ticks[2]);
        channel->postToUrl(this, KvCommand::GeneralDoBatchBuyAttribute, query.c_str(), nullptr, "");
    }
}

// Ignores failed posts, so the page keeps its last state. For the four known commands the reply
// must hold the matching member, otherwise bad data is reported and the model is left untouched.
void GeneralBuyNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    const char* member = info->cmdId == kBuyCmd      ? "general|getbuyattribute"
                         : info->cmdId == kCancelCmd ? "general|cancelbuy"
                         : info->cmdId == kUseCmd    ? "general|usebuy"
                         : info->cmdId == kBatchCmd  ? "general|dobatchbuyattribute"
                                                     : nullptr;
    if (member && !replyMember(reply, member)) {
        GeneralUi::showBadData("GeneralBuyNode", member);
        return;
    }
    if ((info->cmdId == kBuyCmd || info->cmdId == kUseCmd) && Errand::instance()->isGeneralGuide())
        Errand::instance()->guideStepFinish();
    if (info->cmdId == kBatchCmd) {
        RspDoBatchBuyAttribute results;
        results.decode(replyObject(reply, member));
        auto* panel = new BatchResultPanel();
        // On success the creator's reference passes to the autorelease pool before the panel is
        // shown; on failure it is dropped at once.
        if (panel->init(results)) {
            panel->autorelease();
            panel->showInScene(true);
        } else {
            panel->release();
        }
    }
    // Runs for the batch too, after its results were decoded, so the roster takes in the new
    // values while the panel lists the outcome.
    m_model->updateGenerals(reply);
}

} // namespace Korvane
