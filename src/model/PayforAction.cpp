// The action-point purchase.
#include "model/PayforAction.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ActionInfo.h"
#include "model/Formula.h"
#include "model/ReplyValue.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include "engine/Dictionary.h"

#include <algorithm>
#include <string>

namespace Korvane {

namespace {

// Takes a purchase of action points from the first check to the stored result. Below the cap,
// either the purchase is posted at once or a price dialog comes first, with a request for the
// purchase state before it when ActionInfo shows no gold. Replies arrive in onHttpPostBack and
// clicks in onDialogButtonClick, and each starts the next step. ActionInfo carries the state
// between steps, so it must be filled before isPaytoDialog runs. The cap itself already refuses:
// 199 points may buy, 200 may not.
constexpr int kActionCap = 200;

const char* payText(const char* key) {
    return KvTextManage::instance()->get("payaction_CN.json", key);
}

void badData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
}

// The price text: the table's one "%d" filled by hand, so a text from the table is never a format.
std::string withNumber(const std::string& text, int number) {
    // With "Pay %d now" and 20, at is 4 and the rest resumes at 6, giving "Pay 20 now". A text
    // without the mark comes back unchanged.
    const std::size_t at = text.find("%d");
    if (at == std::string::npos) return text;
    return text.substr(0, at) + std::to_string(number) + text.substr(at + 2);
}

} // namespace

PayforAction* PayforAction::instance() {
    static PayforAction* s_instance = new PayforAction();
    return s_instance;
}

void PayforAction::isPayforActionOk(bool go) {
    if (!go) return;
    if (UserData::instance()->getAction() >= kActionCap) {
        onPackageWithDialog(payText("payaciton_1"), commonText("Ok"), nullptr, kCapTag);
        return;
    }
    // This path skips the price dialog and the check of purchases left.
    if (SetFile::instance()->bnobuy) return postBuy();
    // A gold value of 0 counts as state not loaded yet, so it is requested and the dialog waits
    // for the reply.
    if (ActionInfo::instance()->getGold() != 0) return isPaytoDialog();
    KvHttpPost1::instance()->postToUrl(this, KvCommand::WarGetBuyActionNeed, "", nullptr,
                                       commonText("Post_getbuyactionneed"));
}

void PayforAction::postBuy() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::WarDoBuyAction, "", nullptr,
                                       commonText("Post_dobuyaction"));
}

void PayforAction::isPaytoDialog() {
    ActionInfo* state = ActionInfo::instance();
    if (state->getUse_num() < state->getMax_num()) {
        // The price depends on the purchases already made. The count is raised to at least 0
        // before the cast, since -1 would turn into a huge unsigned number.
        const int price =
            Formula::buy_action_need_gold(static_cast<unsigned>(std::max(state->getUse_num(), 0)));
        const std::string text = withNumber(payText("payaciton_2"), price);
        onPackageWithDialog(text.c_str(), commonText("Ok"), commonText("Cancel"), kPriceTag);
        return;
    }
    onPackageWithDialog(payText("payaciton_3"), commonText("Ok"), nullptr, kNoneLeftTag);
}

KvDialog* PayforAction::onPackageWithDialog(const char* text, const char* okTitle, const char* cancelTitle,
                                            int tag) {
    KvDialog* dialog = cancelTitle ? KvDialog::dialogWithText(text, okTitle, cancelTitle, nullptr)
                                   : KvDialog::dialogWithText(text, okTitle, nullptr);
    if (!dialog) return nullptr;
    dialog->setDelegate(this);
    dialog->setTag(tag);
    dialog->setModal(true);
    dialog->show(KvDialog::kMessageBoxZOrder);
    return dialog;
}

void PayforAction::onDialogButtonClick(KvDialog* dialog, int index) {
    // The tag is tested because the other dialogs have a first button too, and only the price
    // dialog may lead to a purchase.
    if (dialog && dialog->getTag() == kPriceTag && index == 0) postBuy();
}

void PayforAction::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    ActionInfo* state = ActionInfo::instance();
    if (info->cmdId == commandId(KvCommand::WarGetBuyActionNeed)) {
        eng::Dictionary* member = replyObject(reply, "war|getbuyactionneed");
        if (!member) return badData();
        // read() takes no argument, so the object has to be set first, and both come before the
        // dialog that uses the count and limit.
        state->setJsonObject(member);
        state->read();
        isPaytoDialog();
    } else if (info->cmdId == commandId(KvCommand::WarDoBuyAction)) {
        eng::Dictionary* member = replyObject(reply, "war|dobuyaction");
        int action = 0;
        // Refused before anything is stored, so a reply without a readable number leaves the
        // points and the count alone.
        if (!member || !replyInt(member, "action", action)) return badData();
        state->setAction(action);
        onPackageWithDialog(payText("payaciton_4"), commonText("Ok"), nullptr, kBoughtTag);
        UserData::instance()->setAction(action);
        // Counted here so that the next price is right without a new request: after a second
        // purchase, 1 becomes 2.
        state->setUse_num(state->getUse_num() + 1);
    }
}

} // namespace Korvane
