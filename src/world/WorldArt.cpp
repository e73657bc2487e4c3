// The world panels' shared makers.
#include "world/WorldArt.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/PostInfo.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"
#include "world/WorldConfigRows.h"

#include "engine/Dictionary.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>

namespace Korvane {

eng::Sprite* WorldArt::sprite(const std::string& frame) {
    if (eng::SpriteFrameCache::instance()->hasSpriteFrame(frame))
        return eng::Sprite::createWithSpriteFrameName(frame);
    eng::logWarning("WorldArt", "no picture \"%s\"", frame.c_str());
    return eng::Sprite::create();
}

eng::LabelTTF* WorldArt::label(const std::string& text, float size, const eng::Color3B& color) {
    eng::LabelTTF* label = eng::LabelTTF::create(text, "Arial", size);
    if (label) label->setColor(color);
    return label;
}

const char* WorldArt::text(const char* key) {
    const char* found = KvTextManage::instance()->get("world_CN.json", key);
    return found ? found : "";
}

std::string WorldArt::regeneration(const CityInfoFromLocal& row) {
    const long long percent = replyToInt(GlobalConfig::getValueByName("get_city_hp").c_str());
    // Whole numbers: 29 % of 100 is 29, where 0.29 * 100 in floating point truncates to 28.
    const long long perInterval = percent * row.hp / 100;
    return kvFormatText(text("world_124"), {GlobalConfig::getValueByName("city_hp_interval_add_num"),
                                            std::to_string(perInterval)});
}

bool WorldArt::cityHpText(PostInfo* info, int fullHp, std::string& out) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(KvCommand::CountryGetCityHp))
        return false;
    static constexpr const char* kMember = "country|getcityhp";
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), kMember);
    if (!member) {
        eng::logWarning("WorldArt", "reply %d without \"%s\"", info->cmdId, kMember);
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        return false;
    }
    int hp = 0;
    replyInt(member, "hp", hp);
    out = std::to_string(hp) + "/" + std::to_string(fullHp);
    return true;
}

std::string WorldArt::clock(int seconds) {
    if (seconds < 0) seconds = 0;
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return out;
}

} // namespace Korvane
