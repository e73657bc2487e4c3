// Shared pieces of the union windows.
#include "union/UnionUi.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvStretchableImage.h"

#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace Korvane {

namespace {

// The text with its first "%d" (or "%s") replaced; any other '%' stays as it is.
std::string replaceFirst(const std::string& format, const char* mark, const std::string& value) {
    // Both marks are two characters long, hence the skip of 2 past the match. With "%d" and the
    // value 5, "Lv %d/%d" becomes "Lv 5/%d".
    const std::size_t at = format.find(mark);
    if (at == std::string::npos) return format;
    return format.substr(0, at) + value + format.substr(at + 2);
}

} // namespace

const char* UnionUi::text(const char* key) {
    const char* found = KvTextManage::instance()->get("union_CN.json", key);
    // The fallback is the caller's own pointer, so the key must live as long as the result is
    // used.
    return found ? found : key;
}

std::string UnionUi::withNumber(const char* key, int value) {
    return replaceFirst(text(key), "%d", std::to_string(value));
}

std::string UnionUi::withText(const char* key, const std::string& value) {
    return replaceFirst(text(key), "%s", value);
}

eng::LabelTTF* UnionUi::label(eng::Node* parent, const std::string& text, float size,
                              const eng::Color3B& color, const eng::Point& anchor, const eng::Point& at) {
    eng::LabelTTF* label = eng::LabelTTF::create(text, "Arial", size);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    // With no parent the label comes back unattached, and adding it is up to the caller.
    if (parent) parent->addChild(label);
    return label;
}

std::string UnionUi::countryName(int country) {
    if (country == 0) return text("union_26");
    // Country 2 is looked up as "country_n_2". Unlike text(), a missing name gives an empty
    // string, so the raw key never reaches the screen.
    const std::string key = "country_n_" + std::to_string(country);
    const char* name = KvTextManage::instance()->get("world_CN.json", key.c_str());
    return name ? name : "";
}

void UnionUi::blockTitle(eng::Node* block, const std::string& picture) {
    // Read from the block's present size, so the block must have its size before this call. The
    // heights below are fixed and do not follow the block's own.
    const float mid = block->getContentSize().width / 2;
    eng::Node* title = sprite(picture);
    title->setPosition(eng::Point(mid, 257));
    block->addChild(title);
    eng::Node* line = sprite("common_un_line.png");
    line->setScaleX(3);
    line->setPosition(eng::Point(mid, 247));
    block->addChild(line);
}

KvButton* UnionUi::pageArrow(bool next, float w) {
    KvButton* arrow = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", nullptr);
    // A negative scale mirrors the one picture, so both directions share it. For w = 468 the next
    // arrow stands at 456 and the other at 12. No delegate is set here; the caller has to do that
    // to hear clicks.
    if (next) arrow->setScaleX(-1);
    arrow->setPosition(eng::Point(next ? w - 12 : 12, 144));
    return arrow;
}

void UnionUi::badData(const char* titleKey) {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText(titleKey), nullptr);
}

float UnionUi::bar(eng::Node* fill, float fullWidth, int current, int need) {
    // The test of need also keeps the division from meeting a zero. With current 30, need 120 and
    // a full width of 200 the fraction is 0.25 and the target 50; a current of 150 is cut to 1 and
    // gives 200.
    float fraction = need > 0 ? static_cast<float>(current) / static_cast<float>(need) : 1.0f;
    fraction = std::min(1.0f, std::max(0.0f, fraction));
    const float target = fraction * fullWidth;
    if (!fill) return target;
    const float own = fill->getContentSize().width;
    // A stretchable image is widened through its content width when the target exceeds it. The
    // scale goes back to 1 because an earlier, smaller value may have left it shrunk.
    if (auto* image = dynamic_cast<KvStretchableImage*>(fill); image && target > own) {
        image->setContentWidth(target);
        image->setScaleX(1);
    } else if (own > 0) {
        // Other fills, and targets no wider than the image, are scaled: 50 out of an own width of
        // 80 gives 0.625. A fill of no width is left alone, as it would divide by zero.
        fill->setScaleX(target / own);
    }
    return target;
}

eng::Dictionary* UnionUi::member(const eng::Dictionary* reply, const char* key) {
    if (!reply || !key) return nullptr;
    // A member found under the key as given settles the result; the lower-cased key is not tried
    // after it.
    if (replyMember(reply, key)) return replyObject(reply, key);
    std::string lower(key);
    // The character goes through unsigned char because tolower() is undefined for negative values,
    // which bytes outside ASCII can have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower != key && replyMember(reply, lower.c_str())) return replyObject(reply, lower.c_str());
    return nullptr;
}

void UnionUi::placeRow(eng::Node* row, int i, float rowHeight) {
    if (!row) return;
    row->setAnchorPoint(eng::Point(0, 0));
    // With rows 40 high, row 0 lies at 0 and row 2 at 80.
    row->setPosition(eng::Point(0, rowHeight * static_cast<float>(i)));
}

eng::Node* UnionUi::sprite(const std::string& frame) {
    // The frame is looked up first so that a missing one yields an empty node; callers such as
    // blockTitle() use the result without a null test.
    if (!frame.empty() && eng::SpriteFrameCache::instance()->spriteFrameByName(frame))
        return eng::Sprite::createWithSpriteFrameName(frame);
    return eng::Node::create();
}

eng::Node* UnionUi::picture(void* owner, const std::string& file) {
    if (file.empty()) return eng::Node::create();
    // The picture is cached under owner, who has to release it under the same pointer, as
    // UnionPanel does in its destructor. The file name then serves as the frame name.
    KvRCManager::cacheResource(owner, file.c_str(), nullptr, nullptr);
    return sprite(file);
}

bool UnionUi::hasVipRow(int level, const UnionVipInfo& row) {
    // A missing row comes back as level 0; the sheet's own level-0 row has its picture.
    return row.lv == level && (level != 0 || !row.pic.empty());
}

std::string UnionUi::trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // A text of blanks alone must stop here, since substr() throws when started at npos. For "  ab
    // " the first kept index is 2 and the last 3, so two characters are copied.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace Korvane
