// The demo world's union answers as the union windows meet them: the own union for the owner, a
// member and an outsider; founding with a taken name refused; paged members with logins days
// apart and an absent owner; an owner who may not leave and an unknown heir refused; the
// applications accepted; contributions raising the signet's experience and the count.
#include "DemoUnion.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Form = std::map<std::string, std::string>;

// The role is given with each call, so one world can be asked as owner, member and outsider in
// turn. It is passed by reference because the changes must last from call to call.
std::string body(devserver::DemoUnion& world, const std::string& action, const Form& form, int role) {
    std::optional<devserver::GameReply> answer = world.answer("union/" + action, form, role);
    return answer ? answer->body : "(none)";
}

TEST(DemoUnionTest, OwnerMemberAndOutsiderSeeTheirOwnUnion) {
    devserver::DemoUnion world;
    EXPECT_NE(body(world, "getSelfUnionInfo", {}, 101).find("\"owner_uid\":101"), std::string::npos);
    EXPECT_NE(body(world, "getSelfUnionInfo", {}, 201).find("\"name\":\"Red Cliff\""), std::string::npos);
    // A player without a union gets a reply of a different shape: union_info is the number 0
    // instead of an object, and the list of unions comes along with it.
    const std::string outsider = body(world, "getSelfUnionInfo", {}, 202);
    EXPECT_NE(outsider.find("\"union_info\":0"), std::string::npos);
    EXPECT_NE(outsider.find("\"union|getunionlist\""), std::string::npos);
    // A path outside "union/" is left unanswered, so whoever asks can try elsewhere.
    EXPECT_FALSE(world.answer("main/getInterface", {}, 101).has_value());
}

TEST(DemoUnionTest, ApplyingFoundingAndTheApplications) {
    devserver::DemoUnion world;
    // Union 32 refuses the application and 31 takes it, and only the accepted one shows up among
    // the player's own applications.
    EXPECT_NE(body(world, "applyAddUnion", {{"union_id", "32"}}, 202).find("\"is_ok\":0"), std::string::npos);
    EXPECT_NE(body(world, "applyAddUnion", {{"union_id", "31"}}, 202).find("\"is_ok\":1"), std::string::npos);
    EXPECT_NE(body(world, "getUserApply", {}, 202).find("\"union_id\":31"), std::string::npos);
    EXPECT_NE(
        body(world, "addNewUnion", {{"name", "Red Cliff"}, {"s_name", "R"}}, 111).find("\"state\":\"0\""),
        std::string::npos);
    EXPECT_NE(
        body(world, "addNewUnion", {{"name", "New&Co"}, {"s_name", "N"}}, 111).find("union|addnewunion"),
        std::string::npos);
    // Fatal before the pointer is used. The founder belongs to the new union at once, and the "&"
    // in its name is kept, as the form arrives here already split into fields.
    ASSERT_NE(world.unionOf(111), nullptr);
    EXPECT_EQ(world.unionOf(111)->name, "New&Co");
    const std::string applies = body(world, "getUnionApply", {{"c_page", "1"}, {"page_num", "7"}}, 101);
    EXPECT_NE(applies.find("\"count_num\":3"), std::string::npos) << applies;
    // The application is accepted by its own id, 401, and the union's log then names the player
    // who joined.
    EXPECT_NE(body(world, "agreeApply", {{"id", "401"}}, 101).find("\"is_ok\":1"), std::string::npos);
    EXPECT_NE(body(world, "getUnionLog", {}, 101).find("Pang joined"), std::string::npos);
}

TEST(DemoUnionTest, MembersRanksLeavingAndHandingOver) {
    devserver::DemoUnion world;
    // Role 201 is an ordinary member here and 101 the owner. With 6 members a page there are 2
    // pages, so the union has 7 to 12 members.
    const std::string first = body(world, "getMembers", {{"c_page", "1"}, {"page_num", "6"}}, 201);
    EXPECT_NE(first.find("\"count_page\":2"), std::string::npos);
    // kNow is a fixed clock, so this login of ten days ago, 864000 seconds before it, is the same
    // number in every run.
    EXPECT_NE(first.find(std::to_string(devserver::DemoUnion::kNow - 10 * 24 * 3600)), std::string::npos);
    EXPECT_NE(body(world, "getMembers", {{"c_page", "0"}, {"page_num", "6"}}, 201).find("\"c_page\":1"),
              std::string::npos);
    // An owner removing himself means leaving, which is refused while he owns the union. Member
    // 201 may not remove 301 either, so 301 is still there for the owner to remove in the third
    // request.
    EXPECT_NE(body(world, "fireMem", {{"f_uid", "101"}}, 101).find("\"is_ok\":0"), std::string::npos);
    EXPECT_NE(body(world, "fireMem", {{"f_uid", "301"}}, 201).find("\"is_ok\":0"), std::string::npos);
    EXPECT_NE(body(world, "fireMem", {{"f_uid", "301"}}, 101).find("\"is_ok\":1"), std::string::npos);
    // A member can be named by id with an empty name, as here, or by name with id 0, as in the
    // next two requests.
    EXPECT_NE(body(world, "changeMemRank", {{"m_uid", "302"}, {"m_uname", ""}, {"rank", "9"}}, 101)
                  .find("\"is_ok\":1"),
              std::string::npos);
    // The unknown heir fails with state "0" for the whole reply, not with is_ok 0, and the
    // ownership stays with 101 for the next request.
    EXPECT_NE(body(world, "changeMemRank", {{"m_uid", "0"}, {"m_uname", "Nobody"}, {"rank", "10"}}, 101)
                  .find("\"state\":\"0\""),
              std::string::npos);
    EXPECT_NE(body(world, "changeMemRank", {{"m_uid", "0"}, {"m_uname", "Wei"}, {"rank", "10"}}, 101)
                  .find("\"is_ok\":1"),
              std::string::npos);
    // Rank 10 handed the union to Wei, who is 201. Now 101 is no longer the owner, so the request
    // to leave that was refused above goes through.
    EXPECT_NE(body(world, "getSelfUnionInfo", {}, 101).find("\"owner_uid\":201"), std::string::npos);
    EXPECT_NE(body(world, "fireMem", {{"f_uid", "101"}}, 101).find("\"is_ok\":1"), std::string::npos);
    EXPECT_EQ(world.unionOf(101), nullptr);
}

TEST(DemoUnionTest, ContributionsRaiseTheSignetAndTheCount) {
    devserver::DemoUnion world;
    // Read before the first contribution to show that the count starts at 0 and that asking does
    // not raise it.
    EXPECT_NE(body(world, "getUserUpVipNum", {}, 101).find("\"use_num\":0"), std::string::npos);
    EXPECT_NE(body(world, "contributeGold", {{"id", "3"}}, 101).find("\"is_ok\":1"), std::string::npos);
    EXPECT_EQ(world.useNum(101), 1);
    EXPECT_EQ(world.unionOf(101)->vipExp, 250);
    // One contribution and these twelve make 13, enough to bring the signet to level 2.
    for (int i = 0; i < 12; ++i)
        body(world, "contributeGold", {{"id", "3"}}, 101);
    EXPECT_EQ(world.unionOf(101)->vipLv, 2);
    // An unknown contribution is refused and must not be counted: the use_num at the end of the
    // test is 13, not 14.
    EXPECT_NE(body(world, "contributeGold", {{"id", "9"}}, 101).find("\"is_ok\":0"), std::string::npos);
    EXPECT_NE(body(world, "upUnionDesc", {{"desc", "a&b"}}, 101).find("union|upuniondesc"),
              std::string::npos);
    EXPECT_EQ(world.unionOf(101)->desc, "a&b");
    EXPECT_NE(body(world, "upUnionSimpleName", {{"s_name", "Q"}}, 101).find("union|upunionsimplename"),
              std::string::npos);
    EXPECT_NE(body(world, "getUserUpVipNum", {}, 101).find("\"use_num\":13"), std::string::npos);
}

} // namespace
