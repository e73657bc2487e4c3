/*
 * Stateless helpers for the forging screens: each call reads its singleton or table afresh. Bad
 * indexes and missing frames get a usable substitute, while piece can return null and its callers
 * must test for that.
 */
#include "item/EquipForgeText.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvTextManage.h"
#include "model/EquipList.h"
#include "model/PackColorConfig.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace EquipForgeText {

const char* text(const char* key) {
    return KvTextManage::instance()->get(kTable, key);
}

eng::Color3B rgb(int color) {
    // Each shift brings one byte to the bottom and the mask drops the rest: 0xF0A728 gives 240,
    // 167, 40.
    return eng::Color3B(static_cast<unsigned char>((color >> 16) & 0xFF),
                        static_cast<unsigned char>((color >> 8) & 0xFF),
                        static_cast<unsigned char>(color & 0xFF));
}

eng::Color3B qualityColor(int quality) {
    // The range test comes before the index, so a quality of -1 or one past the table's end never
    // reads outside the array.
    const bool in = quality >= 0 && quality < PackColorConfig::kQualityColorCount;
    return rgb(PackColorConfig::QUALITY_COLOR[in ? quality : 0]);
}

eng::Color3B generalColor(int quality) {
    const bool in = quality >= 0 && quality < PackColorConfig::kGeneralColorCount;
    return rgb(PackColorConfig::general[in ? quality : 0]);
}

eng::Node* sprite(eng::Node* parent, const char* frame, const eng::Point& at) {
    KvSprite* s = KvSprite::spriteWithFrameName(frame);
    eng::Node* node = s ? static_cast<eng::Node*>(s) : eng::Node::create();
    node->setPosition(at);
    if (parent) parent->addChild(node);
    return node;
}

void showBadData(const char* tag, const char* member, const char* titleKey) {
    eng::logWarning(tag, "reply lacks %s", member);
    const char* title = titleKey ? text(titleKey) : commonText("tip");
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), title, nullptr);
}

Equip* piece(int pieceId) {
    // Id 0 is how the tabs store "no piece", so it is answered here without asking the model.
    return pieceId > 0 ? EquipList::instance()->getEquipByEid(pieceId) : nullptr;
}

} // namespace EquipForgeText

} // namespace Korvane
