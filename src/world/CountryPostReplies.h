// The country posts' replies decoded: every country's post holders (command 142) and one holder's
// standing (command 144). Plain values; absent members keep their defaults.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct CountryPostInfo {
    int country = 0;
    std::string name;
    // 1 to 5 on the posts' picture.
    int post = 0;
    int uid = 0;
    void decode(const eng::Dictionary* dict);
};

struct RspCountryPost {
    static constexpr const char* kMember = "country|getcountrypost";
    using Posts = std::map<int, std::vector<CountryPostInfo>>;
    // The holders by country in reply order; none without "info". Entries that are not objects are
    // skipped.
    static std::optional<Posts> decode(const eng::Dictionary* dict);
};

struct RspPostUserInfo {
    static constexpr const char* kMember = "country|getpostuserinfo";
    int id = 0;
    std::string name;
    int country = 0;
    std::string union_name;
    int officer = 0;
    int prestige = 0;
    int medal = 0;
    int war_score = 0;
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
