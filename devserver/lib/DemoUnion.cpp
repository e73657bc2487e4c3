#include "DemoUnion.h"

namespace devserver {

namespace {

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

} // namespace

std::optional<GameReply> DemoUnion::answer(const std::string& route,
                                           const std::map<std::string, std::string>&, int roleId) {
    if (route != "union/getSelfUnionInfo") return std::nullopt;
    if (roleId == kUnionRole) {
        return ok("\"union|getselfunioninfo\":{\"union_info\":{\"id\":" + std::to_string(kUnionId) +
                  ",\"name\":\"Red Cliff\",\"simple_name\":\"R\",\"desc\":\"Hold the river\",\"lv\":3,"
                  "\"honor\":120,\"vip_lv\":1,\"vip_exp\":600,\"member_num\":2,\"member_max\":30,"
                  "\"owner_uid\":101,\"owner_name\":\"Liang\",\"create_uid\":101,\"create_name\":\"Liang\","
                  "\"rank\":4,\"wealth\":900,\"country\":1},"
                  "\"eft_info\":[{\"u_e_id\":1,\"value\":4},{\"u_e_id\":2,\"value\":2}],"
                  "\"log_info\":[{\"content\":\"Liang founded the union\",\"log_time\":\"1699990000\"},"
                  "{\"content\":\"Wei joined\",\"log_time\":\"1699995000\"}]}");
    }
    return ok(
        "\"union|getselfunioninfo\":{\"union_info\":0,\"eft_info\":[],\"log_info\":[]},"
        "\"union|getunionlist\":{\"info\":[{\"id\":31,\"name\":\"Red Cliff\",\"simple_name\":\"R\","
        "\"lv\":3,\"vip_lv\":1,\"member_num\":2,\"member_max\":30,\"owner_uid\":101,"
        "\"owner_name\":\"Liang\",\"country\":1},{\"id\":32,\"name\":\"Green Hill\",\"simple_name\":\"G\","
        "\"lv\":1,\"vip_lv\":0,\"member_num\":1,\"member_max\":20,\"owner_uid\":202,"
        "\"owner_name\":\"Shu\",\"country\":2}]}");
}

} // namespace devserver
