// The route table and the shared percent-encoder.
#include "frame/net/KvHttpRoute.h"
#include "frame/net/KvUrlEncoder.h"

#include <gtest/gtest.h>

namespace Korvane {
namespace {

// Checks the pieces a request is built from: the table from command id to path, the zone address
// put in front of it, and the encoder for values in a query. The calls are static and the tests
// keep no state, so each row stands alone. Expected paths are spelled out in full because letter
// case matters: 102 and 324 differ only in user against User.
TEST(HttpPostRoutes, IrregularNamesAreSpelledAsTheServerExpects) {
    const std::pair<int, const char*> table[] = {
        {0, "/index.php?c=user&a=doPassportLogin"},      {1, "/index.php?c=user&a=doLogin"},
        {56, "/index.php?c=build&a=upBuildLv"},          {76, "/index.php?c=user&a=doActivation"},
        {102, "/index.php?c=user&a=doGetPerson"},        {106, "/index.php?c=signIn&a=getGiftBag"},
        {163, "/index.php?c=best_user&a=doBetUser"},     {225, "/index.php?c=giftBag&a=receiveGiftBag"},
        {262, "/index.php?c=best_union&a=doBetUnion"},   {285, "/index.php?c=team_pve&a=addTeam"},
        {305, "/index.php?c=user&a=doPassportRegister"}, {307, "/index.php?c=api_app&a=getToken"},
        {321, "/index.php?c=activity&a=useonepaynum"},   {322, "/index.php?c=General&a=getGeneralInfo"},
        {323, "/index.php?c=Soldier&a=getSolWarInfo"},   {324, "/index.php?c=User&a=doGetPerson"},
    };
    for (auto& [id, path] : table)
        EXPECT_STREQ(path, KvHttpRoute::path(id)) << id;
}

TEST(HttpPostRoutes, AZoneKeepsItsSchemeAndGetsHttpOnlyWithoutOne) {
    const std::pair<const char*, const char*> table[] = {
        {"127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://zone.example:80", "http://zone.example:80"},
        {"https://zone.example", "https://zone.example"},
        {"HTTPS://zone.example", "HTTPS://zone.example"},
        {"zone.example/x?back=http://y", "http://zone.example/x?back=http://y"},
        {"", "http://"},
    };
    for (auto& [address, base] : table)
        EXPECT_EQ(base, KvHttpRoute::zoneBase(address)) << address;
}

TEST(HttpPostRoutes, OnlyListedIdsHaveARoute) {
    EXPECT_EQ(nullptr, KvHttpRoute::path(306));
    EXPECT_EQ(nullptr, KvHttpRoute::path(-1));
    EXPECT_EQ(nullptr, KvHttpRoute::path(325));
    // Ids 0 to 324 are 325 numbers; without 306 that leaves 324 routed ones. Adding a route means
    // changing this count too.
    int routed = 0;
    for (int id = 0; id < KvHttpRoute::kCommandCount; ++id) {
        const char* path = KvHttpRoute::path(id);
        if (!path) continue;
        ++routed;
        EXPECT_EQ(0, std::string(path).rfind("/index.php?c=", 0)) << id;
        EXPECT_NE(std::string::npos, std::string(path).find("&a=")) << id;
    }
    EXPECT_EQ(324, routed);
}

// A raw & in a value would open another pair, so a&u=1 becomes a%26u%3D1 and stays one value. A
// space becomes %20 and a plus %2B, which keeps the two apart, and UTF-8 text is encoded byte by
// byte.
TEST(HttpPostEncoder, TextCannotSplitOrAddPairs) {
    const std::pair<const char*, const char*> table[] = {
        {"Lu Bu", "Lu%20Bu"},
        {"a&u=1", "a%26u%3D1"},
        {"100%", "100%25"},
        {"x+y", "x%2By"},
        {"\xe5\x90\x95", "%E5%90%95"},
        {"safe-_.~09AZaz", "safe-_.~09AZaz"},
        {"", ""},
    };
    for (auto& [text, encoded] : table)
        EXPECT_EQ(encoded, KvUrlEncoder::encode(text)) << text;
    // A null pointer is accepted and gives an empty text; the cast picks the char pointer form.
    EXPECT_EQ("", KvUrlEncoder::encode(static_cast<const char*>(nullptr)));
}

} // namespace
} // namespace Korvane
