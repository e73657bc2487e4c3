// The shared pieces of the event and reward windows.
#include "quest/RewardParts.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/ItemHelpers.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace RewardParts {

// Turns table keys, picture names and reply texts into the strings, nodes and item lists that
// reward windows are built from. Text lookups pass through safe(), so a missing entry becomes an
// empty text, and patterns are filled by plain search and replace. Reward lists are parsed in two
// steps: itemTriples() splits the outer array and itemTriple() parses each entry, after which
// gainLines() can turn the items into text. Nothing here keeps state between calls.
const char* const kActivityTable = "activity_CN.json";
const char* const kLoginGiftTable = "logingift_CN.json";

namespace {

// Building a std::string from a null pointer is undefined, so a null becomes an empty text first.
const char* safe(const char* text) {
    return text ? text : "";
}

// Both marks in use, "%d" and "%s", are two characters long, which is the 2 given to replace(); a
// longer mark would leave its tail behind. "Day %d of %d" with 3 gives "Day 3 of %d", and "Day"
// without a mark gives "Day3".
std::string replaced(const char* pattern, const char* mark, const std::string& value) {
    std::string out = safe(pattern);
    const std::size_t at = out.find(mark);
    if (at == std::string::npos) return out + value;
    return out.replace(at, 2, value);
}

} // namespace

const char* activityText(const char* key) {
    return safe(KvTextManage::instance()->get(kActivityTable, key));
}

const char* loginGiftText(const char* key) {
    return safe(KvTextManage::instance()->get(kLoginGiftTable, key));
}

const char* common(const char* key) {
    return safe(commonText(key));
}

KvSprite* frameSprite(const char* frameName) {
    if (KvSprite* sprite = KvSprite::spriteWithFrameName(frameName)) return sprite;
    return KvSprite::createSpriteInit();
}

KvSprite* pictureSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    // The frame cache is asked first, and a name it does not hold is then loaded as a file.
    if (eng::SpriteFrameCache::instance()->spriteFrameByName(name))
        return KvSprite::spriteWithFrameName(name.c_str());
    return KvSprite::spriteWithFile(name.c_str());
}

eng::Node* box(const char* frameName, const eng::Size& size, const eng::Point& anchor) {
    eng::Node* node = KvStretchableImage::boxOfFrame(frameName, size);
    // With the anchor ignored, a position would place the lower left corner; turned off, it places
    // the anchor point set below.
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(anchor);
    return node;
}

eng::LabelTTF* label(const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& anchor) {
    eng::LabelTTF* made = eng::LabelTTF::create(text, "Arial", size);
    made->setColor(color);
    made->setAnchorPoint(anchor);
    return made;
}

std::string withNumber(const char* pattern, int value) {
    return replaced(pattern, "%d", std::to_string(value));
}

std::string withText(const char* pattern, const std::string& value) {
    return replaced(pattern, "%s", value);
}

// Entries reading 4, 100 and 5 give type 4, id 100 and count 5. Elements past the third are
// ignored, and one that is not a string object reads as 0. When false is returned, out is left
// untouched.
bool itemTriple(const KvString* text, ItemInfo& out) {
    eng::Array* numbers = text ? KvJsonParser::readJsonArray(text->getCString()) : nullptr;
    if (!numbers || numbers->count() < 3) return false;
    int values[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* number = dynamic_cast<KvString*>(numbers->objectAtIndex(i));
        values[i] = number ? replyToInt(number->getCString()) : 0;
    }
    out.type = values[0];
    out.id = values[1];
    out.num = values[2];
    out.extra = 0;
    return true;
}

std::vector<ItemInfo> itemTriples(const KvString* text) {
    std::vector<ItemInfo> items;
    eng::Array* entries = text ? KvJsonParser::readJsonArray(text->getCString()) : nullptr;
    if (!entries) return items;
    for (std::size_t i = 0; i < entries->count(); ++i) {
        ItemInfo item;
        // An entry that is not a string object casts to null, which itemTriple() rejects, so it is
        // skipped like a short one.
        if (itemTriple(dynamic_cast<KvString*>(entries->objectAtIndex(i)), item))
            items.push_back(item);
        else
            eng::logWarning("RewardParts", "reward entry %zu is not [type, id, count]", i);
    }
    return items;
}

std::string gainLines(const std::vector<ItemInfo>& items) {
    std::string text;
    for (const ItemInfo& item : items) {
        // The line break goes before each item but the first, so the text has none at its end:
        // counts 5 and 2 give "5A\n2B".
        if (!text.empty()) text += "\n";
        text += std::to_string(item.num) + getItemName(item);
    }
    return text;
}

void showBadDataDialog() {
    KvDialog* dialog = KvDialog::dialogWithText(common("CURLE_BADDATA"), common("Ok"), nullptr);
    if (!dialog) return;
    dialog->addTitle(common("tip"));
    dialog->show(KvDialog::kMessageBoxZOrder);
}

void showBadDataBox() {
    KvDialog::showMessageBox(common("CURLE_BADDATA"), common("OpErr"), nullptr);
}

} // namespace RewardParts

} // namespace Korvane
