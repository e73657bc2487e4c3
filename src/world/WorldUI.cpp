// The world map's HUD: layout, the player's figures, the action purchase, the post prop and the war
// props drawer with its commands.
#include "world/WorldUI.h"

#include "frame/KvDataHelper.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/Formula.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvDialog.h"
#include "ui/KvMenuButton.h"
#include "ui/KvMessageTip.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvStrokeLabel.h"
#include "world/CountryPostPanel.h"
#include "world/CountryPropBuffTip.h"
#include "world/CountryPropTip.h"
#include "world/FeatsShopPanel.h"
#include "world/HistroyPanel.h"
#include "world/MedalRankPanel.h"
#include "world/PropItem.h"
#include "world/PropListNode.h"
#include "world/PropNode.h"
#include "world/PropReplies.h"
#include "world/WarLogPanel.h"
#include "world/WorldArt.h"
#include "world/WorldHelpPanel.h"
#include "world/WorldScene.h"
#include "world/WorldTilteTip.h"
#include "world/WorldUIDelegate.h"

#include "engine/Array.h"
#include "engine/CallFunc.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>

namespace Korvane {

namespace {

// Builds the world map's HUD and keeps it in step with the player's figures. init lays out the
// nodes, registers for resource and user changes and sends the first requests. From then on
// onButtonClick turns a click into a panel, a dialog or a command; commands go out through post,
// and onHttpPostBack matches each reply by its command, updates UserData where needed and redraws.
// Feature panels report their closing to onDialogPanelClose, which lets go of the button held down
// for them. The singletons it registers with keep pointers to the HUD, so the destructor has to
// take them back.
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kBlack(0, 0, 0);
const eng::Color3B kPale(243, 234, 160);
const eng::Color3B kHint(0, 0, 255);
constexpr int kPostHintTag = 7301;

// Without a down picture the up picture serves every state. The result is null when the button
// could not be made, so callers test it before use.
KvButton* imageButton(const char* up, const char* down) {
    KvButton* button = KvButton::buttonWithImages(up, down ? down : up, down ? down : up, "com_click.wav");
    if (!button) eng::logWarning("WorldUI", "no picture for the button \"%s\"", up);
    return button;
}

eng::LabelTTF* outlined(eng::Node* parent, const eng::Point& at, float size = 10) {
    KvStrokeLabel* label = KvStrokeLabel::create("", "Arial", size, kWhite, kBlack, 1);
    // Anchored at the left middle, so a longer number grows to the right, away from the icon
    // beside it.
    label->setAnchorPoint(eng::Point(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label, 2);
    return label;
}

eng::LabelTTF* shadowed(eng::Node* parent, const eng::Point& at) {
    KvShadowLabel* label = KvShadowLabel::create("", "Arial", 10);
    label->setColor(kPale);
    label->setPosition(at);
    parent->addChild(label, 2);
    return label;
}

void place(eng::Node* parent, eng::Node* node, const eng::Point& at, int z = 1) {
    // Skipping null lets callers hand over a node without testing it first.
    if (!node) return;
    node->setPosition(at);
    parent->addChild(node, z);
}

int configInt(const char* name) {
    return replyToInt(GlobalConfig::getValueByName(name).c_str());
}

} // namespace

WorldUI* WorldUI::create() {
    auto* hud = new WorldUI();
    return eng::finishCreate(hud, hud->init());
}

WorldUI::~WorldUI() {
    // The request queue, the user data and the resource model hold pointers to this HUD; each must
    // drop its own before the object is gone, or a late reply or update would call into freed
    // memory.
    KvHttpPost1::instance()->destroy(this);
    UserData::instance()->destroy(this);
    ResourceListModel::instance()->destroy(this);
    stopAllActions();
    if (m_propNode) m_propNode->stopAllActions();
    if (m_postHint) m_postHint->stopAllActions();
    // A prop tip that is still open points back here twice, as its panel delegate and through its
    // use button. Both are cleared so that a later close or click does not reach the destroyed
    // HUD.
    if (m_propTip) {
        m_propTip->m_panelDelegate = nullptr;
        if (m_propTip->useButton) m_propTip->useButton->m_delegate = nullptr;
    }
}

bool WorldUI::init() {
    if (!KvMenuLayer::init()) return false;
    // The menu layer's own two buttons stay hidden; the HUD places m_back at the lower right
    // instead.
    if (m_backButton) m_backButton->setVisible(false);
    if (m_menuButton) m_menuButton->setVisible(false);
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_root = eng::Node::create();
    m_root->setContentSize(win);
    m_root->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_root->setPosition(win.width / 2, win.height / 2);
    addChild(m_root);
    m_back = imageButton("wars_home_Back_icon.png", nullptr);
    if (m_back) {
        m_back->setAnchorPoint(eng::Point(0, 0));
        // The anchor is the lower left corner, so the button's width is taken off as well: on a
        // screen 480 wide a picture 40 wide starts at 434 and ends 6 short of the edge.
        m_back->setPosition(win.width - 6 - m_back->getContentSize().width, 4);
        m_back->m_delegate = this;
        addChild(m_back, 10000);
    }
    // The order matters from here on. showResources and onUserInfoUpdate write to labels made in
    // buildInfo without testing them, and onUserInfoUpdate also needs m_actionCap, so both the
    // layout and the cap come first.
    buildInfo();
    m_actionCap = configInt("max_country_action_num");
    ResourceListModel* resources = ResourceListModel::instance();
    resources->listeners.push_back(this);
    // Resources that are already loaded are shown at once. Otherwise they are requested, and the
    // labels are filled when the model reports its update code to onResourceListSel.
    if (resources->isLoaded())
        showResources();
    else
        resources->getDepotResInfo();
    UserData::instance()->setDataDelegate(this, UserData::WFEATS);
    initProp();
    onUserInfoUpdate();
    post(commandId(KvCommand::PropsGetPropsEffect));
    return true;
}

// The figures and their buttons hang under m_info, so one visibility switch covers them all. The
// rows are measured from the top edge, the first 12 below it and the next ones 18 apart: at a
// height of 320 gold lies at 308, feats at 290, the action bar at 272 and wins at 254.
void WorldUI::buildInfo() {
    const eng::Size size = m_root->getContentSize();
    m_info = eng::Node::create();
    m_info->setContentSize(size);
    m_root->addChild(m_info);
    eng::Sprite* background = WorldArt::sprite("wars_home_information_background.png");
    background->setAnchorPoint(eng::Point(0, 1));
    place(m_info, background, eng::Point(0, size.height), 0);
    const char* pictures[5][2] = {{"wars_home_recordup.png", "wars_home_recorddown.png"},
                                  {"wars_home_prestigeup.png", "wars_home_prestigedown.png"},
                                  {"wars_home_historyup.png", "wars_home_historydown.png"},
                                  {"wars_home_lotteryup.png", "wars_home_lotterydown.png"},
                                  {"wars_home_titlesup.png", "wars_home_titlesdown.png"}};
    for (int i = 0; i < 5; ++i) {
        KvButton* button = imageButton(pictures[i][0], pictures[i][1]);
        if (!button) continue;
        button->setAnchorPoint(eng::Point(0.5f, 1));
        button->m_delegate = this;
        place(m_info, button, eng::Point(size.width / 2 + 44 + 34.0f * static_cast<float>(i), size.height));
        m_features.push_back(button);
    }
    const float top = size.height - 12;
    place(m_info, WorldArt::sprite("common_gold.png"), eng::Point(60, top));
    m_goldLabel = outlined(m_info, eng::Point(70, top));
    place(m_info, WorldArt::sprite("common_silvercoin.png"), eng::Point(120, top));
    m_coinLabel = outlined(m_info, eng::Point(130, top));
    place(m_info, WorldArt::sprite("wars_home_1.png"), eng::Point(60, top - 18));
    m_featsLabel = outlined(m_info, eng::Point(70, top - 18));
    place(m_info, WorldArt::sprite("wars_home_0.png"), eng::Point(120, top - 18));
    m_medalLabel = outlined(m_info, eng::Point(130, top - 18));
    place(m_info, WorldArt::sprite("wars_home_information_icon.png"), eng::Point(60, top - 36));
    m_actionBar = WorldArt::sprite("wars_home_gas_background.png");
    m_actionBar->setAnchorPoint(eng::Point(0, 0.5f));
    place(m_info, m_actionBar, eng::Point(70, top - 36));
    // The fill begins with no width and is anchored at its left, so onUserInfoUpdate only has to
    // set the width for it to grow to the right.
    m_actionFill = KvStretchableImage::boxOfFrame("wars_home_information_article.png", eng::Size(0, 8));
    m_actionFill->setAnchorPoint(eng::Point(0, 0.5f));
    // It starts 5 inside the bar's left edge. Together with the 10 that onUserInfoUpdate takes off
    // the bar's width, this leaves 5 free on the right when the bar is full.
    place(m_info, m_actionFill, eng::Point(75, top - 36), 2);
    m_actionLabel = outlined(m_info, eng::Point(80, top - 36), 8);
    m_buy = imageButton("add.png", nullptr);
    if (m_buy) {
        m_buy->m_delegate = this;
        place(m_info, m_buy, eng::Point(70 + m_actionBar->getContentSize().width + 10, top - 36));
    }
    place(m_info, WorldArt::sprite("win_num.png"), eng::Point(60, top - 54));
    m_winsLabel = outlined(m_info, eng::Point(70, top - 54));

    // This picture is only a stand-by: onUserInfoUpdate, which init calls after the layout,
    // replaces it with the flag of the player's country.
    m_flag = imageButton("wars_country_1.png", nullptr);
    if (m_flag) {
        m_flag->m_delegate = this;
        place(m_info, m_flag, eng::Point(24, size.height - 24), 3);
    }
    // The button and its count share this node, so hiding it hides both; it starts hidden.
    m_effectsNode = eng::Node::create();
    m_effectsNode->setVisible(false);
    place(m_info, m_effectsNode, eng::Point(24, size.height - 80));
    m_effectsButton = imageButton("wars_home_buff.png", nullptr);
    if (m_effectsButton) {
        m_effectsButton->m_delegate = this;
        m_effectsNode->addChild(m_effectsButton);
    }
    m_effectsLabel = shadowed(m_effectsNode, eng::Point(12, -10));
    m_help = imageButton("wars_home_intrduce.png", nullptr);
    if (m_help) {
        m_help->m_delegate = this;
        place(m_info, m_help, eng::Point(size.width - 24, size.height - 60));
    }
    m_conquestNode = eng::Node::create();
    place(m_info, m_conquestNode, eng::Point(24, size.height - 120));
    m_conquestButton = imageButton("wars_home_buff2.png", nullptr);
    if (m_conquestButton) {
        m_conquestButton->m_delegate = this;
        m_conquestNode->addChild(m_conquestButton);
    }
    m_conquestLabel = shadowed(m_conquestNode, eng::Point(12, -10));
    m_postNode = eng::Node::create();
    place(m_info, m_postNode, eng::Point(24, size.height - 160));
    m_postCheck = KvCheckBox::CheckBoxWithImages("wars_home_eliminateup.png", "wars_home_eliminatedown.png");
    if (m_postCheck) {
        m_postCheck->m_delegate = this;
        m_postNode->addChild(m_postCheck);
    }
    m_postLabel = shadowed(m_postNode, eng::Point(12, -10));
}

void WorldUI::initProp() {
    const eng::Size size = m_root->getContentSize();
    m_propNode = PropNode::create();
    if (m_propNode) {
        m_propNode->setAnchorPoint(eng::Point(0, 0.5f));
        m_propNode->setPosition(size.width * 0.5f + 25, size.height * 0.5f);
        m_propNode->getRefreshButton()->m_delegate = this;
        m_propNode->getList()->m_delegate = this;
        // Being a child of m_info, the drawer disappears with the rest of the figures in
        // hideInfoAndOpt.
        m_info->addChild(m_propNode, 4);
    }
    m_drawerOpen = imageButton("wars_city_propsup.png", "wars_city_propsdown.png");
    m_drawerClose = imageButton("wars_city_propsup_0.png", "wars_city_propsdown_0.png");
    for (KvButton* button : {m_drawerOpen, m_drawerClose}) {
        if (!button) continue;
        button->setAnchorPoint(eng::Point(1, 0.5f));
        button->m_delegate = this;
        // Both drawer buttons occupy the same spot at the middle of the right edge, so just one
        // should be visible at a time; at the start that is the opening one.
        place(m_info, button, eng::Point(size.width, size.height / 2), 5);
    }
    if (m_drawerClose) m_drawerClose->setVisible(false);
    // The player's props are requested last, when the drawer that displays them has been set up.
    post(commandId(KvCommand::PropsGetUserProps));
}

void WorldUI::post(int cmd, const char* query) {
    // A refused prop use comes back here to show the server's text in the toast.
    const bool errorsHere = cmd == commandId(KvCommand::PropsUseProps);
    KvHttpPost1::instance()->postToUrl(this, cmd, query, nullptr, "", true, errorsHere);
}

void WorldUI::showBadData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
}

void WorldUI::showResources() {
    ResourceListModel* resources = ResourceListModel::instance();
    m_goldLabel->setString(KvDataHelper::formatNumber(resources->getMoney()));
    m_coinLabel->setString(KvDataHelper::formatNumber(resources->getCoin()));
}

void WorldUI::onResourceListSel(unsigned char code) {
    // Any other code leaves the labels as they are.
    if (code == ResourceListModel::kUpdateCode) showResources();
}

// Gives the width of the filled part, with 10 of the bar's width kept as margin. A bar of 110 with
// 30 of 40 actions gives 100 * 0.75 = 75; 50 of 40 is held at the full 100, and a negative action
// gives 0. onUserInfoUpdate carries the same arithmetic, so a change to the margin or the limits
// belongs in both.
float WorldUI::actionFillWidth(float barWidth, int action, int cap) {
    // Without a cap the bar stays empty instead of dividing by zero.
    if (cap <= 0) return 0;
    const float share = std::min(1.0f, std::max(0.0f, static_cast<float>(action) / static_cast<float>(cap)));
    return std::max(0.0f, barWidth - 10) * share;
}

// Redraws the flag, feats, medals, actions, wins and post prop from UserData. It changes no data,
// so it may be called at any time after the layout exists. Gold and silver are not included; they
// come from the resource model through showResources.
void WorldUI::onUserInfoUpdate() {
    UserData* user = UserData::instance();
    const std::string frame = WorldArt::flagFrame(user->getCountry());
    // The same picture is given for all three states, so the flag does not change its look when
    // pressed.
    if (m_flag) m_flag->changImages(frame.c_str(), frame.c_str(), frame.c_str(), false);
    m_featsLabel->setString(std::to_string(user->getWfeats()));
    m_medalLabel->setString(std::to_string(user->getMedal()));
    char action[32];
    std::snprintf(action, sizeof action, "%d/%d", user->getAction(), m_actionCap);
    m_actionLabel->setString(action);
    // Actions can be bought only below the cap: at 39 of 40 the button shows, at 40 of 40 it is
    // gone. With a cap of 0 and no actions left it is hidden too.
    if (m_buy) m_buy->setVisible(user->getAction() < m_actionCap);
    m_winsLabel->setString(kvFormatInts(WorldArt::text("world_127"), {user->getWinNum()}));
    // Without a cap (0 or none configured) the bar stays empty instead of dividing by zero.
    const float share =
        m_actionCap > 0 ? std::min(1.0f, std::max(0.0f, static_cast<float>(user->getAction()) / m_actionCap))
                        : 0;
    const float width = (m_actionBar->getContentSize().width - 10) * share;
    // A bar picture narrower than the 10 of margin would give a negative width, which is raised to
    // 0. The height is kept as it was.
    m_actionFill->setContentSize(eng::Size(std::max(0.0f, width), m_actionFill->getContentSize().height));
    updatePostProp();
}

void WorldUI::updatePostProp() {
    const int uses = UserData::instance()->getPostNum();
    // The check box and the count share the node, so both vanish when the last use is spent.
    m_postNode->setVisible(uses > 0);
    m_postLabel->setString(std::to_string(uses));
}

void WorldUI::updateCityCount() {
    // current only looks the scene up. scene would build a whole world, and start its loading
    // chain, just to fill a label.
    WorldScene* world = WorldScene::current();
    m_conquestLabel->setString(std::to_string(world ? world->restAttackCityNum() : 0));
}

std::string WorldUI::getCityCountTipContent() const {
    WorldScene* world = WorldScene::current();
    const int rest = world ? world->restAttackCityNum() : 0;
    // The rest can fall below zero once the daily allowance is exceeded, so 0 and every negative
    // count lead to the same text, which names the configured medal figure instead of a number of
    // cities.
    if (rest < 1)
        return kvFormatText(WorldArt::text("world_74"),
                            {GlobalConfig::getValueByName("atk_around_get_medal")});
    return kvFormatInts(WorldArt::text("world_73"), {rest});
}

void WorldUI::showInfoAndOpt() {
    m_info->setVisible(true);
    // The back button is a child of the layer and not of m_info, so it has to be switched
    // separately, here and in hideInfoAndOpt.
    if (m_back) m_back->setVisible(true);
}

void WorldUI::hideInfoAndOpt() {
    m_info->setVisible(false);
    if (m_back) m_back->setVisible(false);
}

void WorldUI::setState(int state) {
    // The state is a set of two bits, one for the conquest node and one for the back button. A
    // cleared bit hides its node rather than leaving it alone, so 0 hides both. A value out of
    // range is refused as a whole, before either node is touched.
    if (state < 0 || state > 3) {
        eng::logWarning("WorldUI", "HUD state %d outside 0 to 3: nothing changed", state);
        return;
    }
    m_conquestNode->setVisible((state & kStateConquest) != 0);
    if (m_back) m_back->setVisible((state & kStateBack) != 0);
}

bool WorldUI::postPropSelected() const {
    // Without a check box the post prop counts as not selected.
    return m_postCheck && m_postCheck->isCheck();
}

void WorldUI::setPostPropSelected(bool selected) {
    if (m_postCheck) m_postCheck->setCheck(selected);
}

void WorldUI::reqAddCityHp(int cityId) {
    // The longest int takes 11 characters, which with "&id=" and the terminator makes 16, so the
    // text is never cut. The use is not taken off here but when the reply confirms it.
    char query[24];
    std::snprintf(query, sizeof query, "&id=%d", cityId);
    post(commandId(KvCommand::CountryAddCityHp), query);
}

void WorldUI::onClose() {
    // The HUD does not remove itself; leaving the world is up to the delegate.
    if (m_worldDelegate) m_worldDelegate->onWorldClose();
}

void WorldUI::onFriendFight(int userId, int returnMode) {
    // The scene may take the HUD off while it is told; whoever called (a ranking's card) still
    // reports its closing here, so the HUD lives on until the frame ends.
    retain();
    autorelease();
    if (m_friendDelegate) m_friendDelegate->onFriendFight(userId, returnMode);
}

void WorldUI::onFriendVisit(FriendInfo* info, int returnMode) {
    // The same hold as in onFriendFight: the delegate may take the HUD off while this call is
    // still running.
    retain();
    autorelease();
    if (m_friendDelegate) m_friendDelegate->onFriendVisit(info, returnMode);
}

// While the post prop is selected, the back, help and feature buttons give way to a blinking hint;
// deselecting brings them back and removes the hint.
void WorldUI::onCheckChange(KvCheckBox* checkBox) {
    if (checkBox != m_postCheck) return;
    const bool on = m_postCheck->isCheck();
    if (m_back) m_back->setVisible(!on);
    if (m_help) m_help->setVisible(!on);
    for (KvButton* button : m_features)
        button->setVisible(!on);
    if (on) {
        // m_postHint also records that the hint is shown, so a repeated report of the checked
        // state does not stack a second one.
        if (m_postHint) return;
        m_postHint = WorldArt::label(WorldArt::text("world_131"), 14, kHint);
        m_postHint->setTag(kPostHintTag);
        const eng::Size size = m_root->getContentSize();
        m_postHint->setPosition(size.width / 2, size.height - 30);
        m_root->addChild(m_postHint, 6);
        // One blink lasts 1.2 seconds, half fading in and half fading out, and repeats until the
        // action is stopped.
        m_postHint->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::FadeIn::create(0.6f), eng::FadeOut::create(0.6f)})));
        return;
    }
    if (m_postHint) {
        m_postHint->stopAllActions();
        m_postHint->removeFromParentAndCleanup(true);
        // Removal may destroy the label. The pointer is cleared so that the destructor does not
        // touch it and the next selection creates a new hint.
        m_postHint = nullptr;
    }
}

// ---- buttons and dialogs ----

void WorldUI::onButtonClick(KvButton* button) {
    // Buttons are recognised by comparing pointers, and a button whose picture was absent is a
    // null member. Without this test a null argument could match such a member and, for instance,
    // leave the world.
    if (!button) return;
    if (button == m_back) return onClose();
    for (std::size_t i = 0; i < m_features.size(); ++i)
        if (button == m_features[i]) return openFeature(i);
    if (button == m_buy) {
        // With this setting on, the purchase is sent at once, without asking the player.
        if (SetFile::instance()->bnobuy) return post(commandId(KvCommand::CountryDoBuyAction));
        // The price asked for is that of the next purchase: after 2 purchases the dialog shows
        // c_buy_action_need_gold(3). The clamped addition keeps the count from overflowing.
        const int purchase = addClamped(UserData::instance()->getUseNum(), 1);
        return ask(kvFormatText(WorldArt::text("world_14"),
                                {GlobalConfig::getValueByName("c_buy_action_num"),
                                 std::to_string(Formula::c_buy_action_need_gold(purchase))}),
                   kBuyActionDialog);
    }
    if (button == m_help) {
        if (WorldHelpPanel* panel = WorldHelpPanel::create()) panel->showInScene(true);
        return;
    }
    if (button == m_flag) {
        if (WorldTilteTip* tip = WorldTilteTip::create()) tip->showInScene(true);
        return;
    }
    if (button == m_effectsButton) {
        if (CountryPropBuffTip* tip = CountryPropBuffTip::create(m_effects)) tip->showInScene(true);
        return;
    }
    if (button == m_conquestButton) {
        KvMessageTip::showWithMessage(KvMessageTipSuccess, "", getCityCountTipContent().c_str());
        return;
    }
    // The drawer and prop buttons get their turn after the HUD's own. Only a click that nobody
    // claimed goes on to the menu layer.
    if (onPropButton(button)) return;
    KvMenuLayer::onButtonClick(button);
}

void WorldUI::ask(const std::string& text, int tag) {
    KvDialog* dialog =
        KvDialog::dialogWithText(text.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    // The tag is the only link between the question and its command: onDialogButtonClick picks
    // what to send by it. A new question therefore needs its own tag and a case there.
    dialog->setTag(tag);
    dialog->setDelegate(this);
    dialog->show(KvDialog::kMessageBoxZOrder);
}

void WorldUI::onDialogButtonClick(KvDialog* dialog, int index) {
    // Index 0 is the Ok button; every other answer drops the question without sending anything.
    if (!dialog || index != 0) return;
    switch (dialog->getTag()) {
    case kBuyActionDialog:
        return post(commandId(KvCommand::CountryDoBuyAction));
    case kClearMoveDialog:
        return post(commandId(KvCommand::CountryDoClearMove));
    case kGetHpDialog:
        return post(commandId(KvCommand::CountryDoGetHp));
    case kRefreshPropsDialog:
        return post(commandId(KvCommand::PropsRefreshProps));
    case kBuyGridDialog:
        return post(commandId(KvCommand::PropsBuyGrid));
    case kUsePropDialog:
        return sendUse();
    default:
        return;
    }
}

// Each panel is created with one reference, and showFeature takes that over together with the
// result of init, whether it succeeded or not. No case may release the panel itself.
void WorldUI::openFeature(std::size_t index) {
    KvButton* button = m_features[index];
    switch (index) {
    case kRecordButton: {
        auto* panel = new WarLogPanel();
        return showFeature(button, panel, panel->init());
    }
    case kPrestigeButton: {
        auto* panel = new MedalRankPanel();
        const bool built = panel->init();
        // onDialogPanelClose finds the button to let go by this tag, so the tag has to agree with
        // the table there.
        panel->setTag(MedalRankPanel::kTag);
        // Fights and visits started from the ranking come back to the HUD, which hands them to its
        // own friend delegate.
        panel->m_friendDelegate = this;
        return showFeature(button, panel, built);
    }
    case kHistoryButton: {
        auto* panel = new HistroyPanel();
        const bool built = panel->init();
        panel->setTag(HistroyPanel::kTag);
        return showFeature(button, panel, built);
    }
    case kLotteryButton: {
        auto* panel = new FeatsShopPanel();
        const bool built = panel->init();
        panel->setTag(FeatsShopPanel::kTag);
        return showFeature(button, panel, built);
    }
    case kTitlesButton: {
        auto* panel = new CountryPostPanel();
        return showFeature(button, panel, panel->init());
    }
    default:
        return;
    }
}

void WorldUI::showFeature(KvButton* button, KvDialogPanel* panel, bool built) {
    // A panel that failed to build is released before the button is touched; otherwise the button
    // would stay pressed for a panel that never opens and so never reports its closing.
    if (!built) {
        panel->release();
        return;
    }
    panel->autorelease();
    panel->m_panelDelegate = this;
    // The button is held in its pressed look while the panel is open. onDialogPanelClose undoes
    // both settings.
    button->m_heldState = KvButtonStatePressed;
    button->showDisplayFrameByState(KvButtonStatePressed);
    panel->showInScene(true);
}

void WorldUI::onDialogPanelClose(KvDialogPanel* panel) {
    // The feature buttons by panel tag: history 1, record 2, prestige 3, titles 4, lottery 5.
    static constexpr std::size_t kFeatureOfTag[6] = {5, 2, 0, 1, 4, 3};
    const int tag = panel ? panel->getTag() : 0;
    // Entry 0 of the table is a filler, as tag 0 means no panel or one without a tag. Tag 2 leads
    // to index 0, the record button, and tag 5 to index 3, the lottery button. Other tags, such as
    // a prop tip's, release no button.
    if (tag >= 1 && tag <= 5 && kFeatureOfTag[tag] < m_features.size()) {
        KvButton* feature = m_features[kFeatureOfTag[tag]];
        feature->m_heldState = KvButtonStateNone;
        feature->showDisplayFrameByState(KvButtonStateNormal);
    }
    if (panel && panel == m_propTip) {
        // The three pointers are cleared together because the tip is going away. The destructor
        // writes through m_propTip when it is set, so a stale value would reach a destroyed panel.
        m_propTip = nullptr;
        m_useButton = nullptr;
        m_targetUseButton = nullptr;
    }
}

namespace {

// The reply member of each command the HUD sends.
struct ReplyOf {
    KvCommand command;
    const char* member;
};
// onHttpPostBack silently drops the reply to a command that has no row here, so a command newly
// sent through post needs one.
constexpr ReplyOf kReplies[] = {
    {KvCommand::CountryDoBuyAction, "country|dobuyaction"},
    {KvCommand::CountryAddCityHp, "country|addcityhp"},
    {KvCommand::CountryDoClearMove, "country|doclearmove"},
    {KvCommand::CountryDoGetHp, "country|dogethp"},
    {KvCommand::PropsGetUserProps, RspGetUserProps::kMember},
    {KvCommand::PropsRefreshProps, "props|refreshprops"},
    {KvCommand::PropsBuyGrid, "props|buygrid"},
    {KvCommand::PropsUseProps, "props|useprops"},
    {KvCommand::PropsGetPropsEffect, "props|getpropseffect"},
};

} // namespace

// Handles a reply in three steps: a failed request ends early, then the command's member is looked
// up and read, and finally the prop replies and the country replies are applied.
void WorldUI::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    const int cmd = info->cmdId;
    if (info->status != PostInfo::Success) {
        // Only a refused prop use is reported here, since post asked for its errors. The pending
        // grid is reset so that the refused use is not still taken as under way. Other failures
        // change nothing in the HUD.
        if (cmd == commandId(KvCommand::PropsUseProps)) {
            m_pendingUseGrid = 0;
            KvMessageTip::showWithMessage(KvMessageTipFailure, "", info->message.c_str());
        }
        return;
    }
    const char* key = nullptr;
    for (const ReplyOf& reply : kReplies)
        if (commandId(reply.command) == cmd) key = reply.member;
    if (!key) return;
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), key);
    if (!member) {
        eng::logWarning("WorldUI", "reply %d without \"%s\"", cmd, key);
        // An unreadable answer also ends the prop use, so the pending grid is reset here just as
        // after a refusal.
        if (cmd == commandId(KvCommand::PropsUseProps)) m_pendingUseGrid = 0;
        return showBadData();
    }
    // A reply claimed by the prop handling is finished; what passes on belongs to the country
    // commands.
    if (onPropsReply(cmd, member)) return;
    UserData* user = UserData::instance();
    if (cmd == commandId(KvCommand::CountryDoBuyAction)) {
        // Starting from the present value gives setAction a sensible fallback when the reply
        // carries no action count.
        int action = user->getAction();
        replyInt(member, "action", action);
        user->setAction(action);
        // The purchase is counted locally, so the next question already quotes the following
        // price: a count of 2 becomes 3, and the next click asks for the price of purchase 4.
        user->setUseNum(addClamped(user->getUseNum(), 1));
        onUserInfoUpdate();
    } else if (cmd == commandId(KvCommand::CountryAddCityHp)) {
        int ok = 0;
        replyInt(member, "is_ok", ok);
        // The result starts at 0, so anything but an explicit 1 leaves the uses alone. On success
        // one use is taken off; going from 1 to 0 makes updatePostProp hide the check box and its
        // count.
        if (ok != 1) return;
        user->setPostNum(addClamped(user->getPostNum(), -1));
        updatePostProp();
    } else {
        // The march's clearing and the hit points' refill change the player's figures.
        onUserInfoUpdate();
    }
}
} // namespace Korvane
