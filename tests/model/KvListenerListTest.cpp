// The models' listener list: told from a snapshot, so that leaving or joining while being told is
// safe; null entries and listeners gone meanwhile are skipped; registrations are taken back one or
// all at a time.
#include "model/KvListenerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Probe {
    explicit Probe(std::string name, std::vector<std::string>* heard) : name(std::move(name)), heard(heard) {}
    void onHeard() {
        heard->push_back(name);
        if (onTold) onTold();
    }
    std::string name;
    std::vector<std::string>* heard = nullptr;
    std::function<void()> onTold;
};

using List = Korvane::KvListenerList<Probe>;

void tell(List& list) {
    list.notify([](Probe* probe) { probe->onHeard(); });
}

TEST(KvListenerListTest, ListenerRemovedWhileTellingIsSkippedAndNewOneWaitsForTheNextRound) {
    std::vector<std::string> heard;
    Probe a("a", &heard), b("b", &heard), c("c", &heard), late("late", &heard);
    List list;
    list.push_back(&a);
    list.push_back(nullptr);
    list.push_back(&b);
    list.push_back(&c);
    // a drops b and joins late; b must not hear, late only from the next round on.
    a.onTold = [&] {
        list.removeOne(&b);
        list.push_back(&late);
        a.onTold = nullptr;
    };
    // c leaves while being told: the walk goes on without trouble.
    c.onTold = [&] { list.removeOne(&c); };
    tell(list);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));

    heard.clear();
    tell(list);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "late"}));
}

TEST(KvListenerListTest, RemoveOneTakesBackOneRegistrationAndRemoveAllEvery) {
    std::vector<std::string> heard;
    Probe a("a", &heard), b("b", &heard);
    List list;
    list.push_back(&a);
    list.push_back(&b);
    list.push_back(&a);
    list.push_back(&a);
    list.removeOne(nullptr);
    list.removeAll(nullptr);
    EXPECT_EQ(list.size(), 4u);

    list.removeOne(&a);
    tell(list);
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a", "a"}));

    heard.clear();
    list.removeAll(&a);
    tell(list);
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
    EXPECT_EQ(list.size(), 1u);
}

} // namespace
