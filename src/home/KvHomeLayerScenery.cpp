// The home city's scenery: how many walkers the city's people bring and the four clouds' seeding.
// Pure presentation: nothing here is sent or changes the model.
#include "home/KvHomeLayer.h"

#include "home/KvCloud.h"
#include "home/KvHomeLayerParts.h"
#include "home/KvWalkMan.h"
#include "model/KvHomeInfo.h"
#include "model/UserData.h"

#include "engine/SpriteBatchNode.h"

#include <algorithm>
#include <cstdlib>

namespace Korvane {

using namespace HomeLayerParts;

namespace {

// The cap is reached when getCivy() is 600, since 600 / 10 = 60.
constexpr int kMaxWalkers = 60;
constexpr int kMaxWorkers = 120;

} // namespace

// Appends to m_walkers without clearing it, so a second call adds to the crowd already there.
// Nothing is made without a random road or the build sheet, and a walker that ManWithKind can't
// supply is skipped.
void KvHomeLayer::createWalkMan() {
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    if (!home->getRandRoad() || !m_buildSheet) return;
    UserData* user = UserData::instance();
    // A negative count is raised to 0 first, so the loop doesn't run. A count of 57 gives 5
    // walkers, and 900 gives 90, cut to 60.
    const int n = std::min(std::max(user->getCivy(), 0) / 10, kMaxWalkers);
    const bool rich = home->have8House();
    for (int i = 0; i < n; ++i) {
        // The divisors 8 and 5 are written out by hand, so they must not exceed the lengths of the
        // kind tables.
        const int kind = rich ? KvWalkMan::WalkKind0[lrand48() % 8] : KvWalkMan::WalkKind1[lrand48() % 5];
        if (KvWalkMan* w = KvWalkMan::ManWithKind(m_buildSheet, kind, rich ? 0 : 1)) m_walkers.push_back(w);
    }
    if (!home->haveProduct()) return;
    const int m = std::min(std::max(user->getUseCivy(), 0) / 5, kMaxWorkers);
    for (int i = 0; i < m; ++i) {
        const int kind = KvWalkMan::WalkKind2[lrand48() % 3];
        if (KvWalkMan* w = KvWalkMan::ManWithKind(m_buildSheet, kind, 2)) m_walkers.push_back(w);
    }
}

// Cloud 0 is placed first, because the positions of the others are worked out from its x0 and, in
// one layout, its y0.
void KvHomeLayer::makeCload(bool first) {
    if (m_clouds.size() < 4) return;
    const float W = MAP_SIZE.width;
    const float H = MAP_SIZE.height;
    // The random factor runs from 0 to 0.999 in steps of a thousandth. With a draw of 500,
    // between(10, 50) gives 30.
    auto between = [](float a, float b) {
        const float r = static_cast<float>(lrand48() % 1000) * 0.001f;
        return a + (b - a) * r;
    };
    auto width = [this](int i) { return m_clouds[i]->getContentSize().width; };
    auto height = [this](int i) { return m_clouds[i]->getContentSize().height; };
    KvCloud* c[4] = {m_clouds[0], m_clouds[1], m_clouds[2], m_clouds[3]};
    const float h0 = height(0);
    if (first) {
        c[0]->setPositionY(between(H / 2 - h0, H / 2 + h0));
        c[0]->setPositionX(W / 2);
    } else {
        c[0]->setPositionY(between(H / 2 - 3 * h0, H / 2 + 3 * h0));
        // Half its width past the map's right edge, so with a centred anchor the cloud starts just
        // out of view.
        c[0]->setPositionX(W + width(0) / 2);
    }
    const float x0 = c[0]->getPositionX();
    const float y0 = c[0]->getPositionY();
    if (lrand48() % 2 == 0) {
        c[1]->setPositionY(between(4 * H / 5 - 20, 4 * H / 5 + 20));
        c[1]->setPositionX(x0 + (lrand48() % 3 + 2) * width(1));
        // Cloud 2 trails cloud 1 in this layout, so cloud 1 must be fully placed before this line
        // reads it.
        c[2]->setPositionX(c[1]->getPositionX() + width(1) / 2 + width(2));
        c[2]->setPositionY(between(c[1]->getPositionY() - 20, c[1]->getPositionY() + 20));
        c[3]->setPositionY(between(H / 5 - 20, H / 5 + 20));
        c[3]->setPositionX(x0 + (lrand48() % 3 + 2) * width(3));
    } else {
        c[1]->setPositionY(between(H / 5 - 20, H / 5 + 20));
        c[1]->setPositionX(x0 + (lrand48() % 3 + 2) * width(1));
        c[2]->setPositionX(x0 + width(0) / 2 + width(2));
        c[2]->setPositionY(between(y0 - 20, y0 + 20));
        c[3]->setPositionY(between(4 * H / 5 - 20, 4 * H / 5 + 20));
        c[3]->setPositionX(x0 + (lrand48() % 3 + 1) * width(3));
    }
    // Released only after all four positions are set, so no cloud starts from an old place.
    for (KvCloud* cloud : m_clouds)
        cloud->setCanMove();
}

} // namespace Korvane
