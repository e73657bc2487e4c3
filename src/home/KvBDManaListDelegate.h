// What the management list tells its window: a kind row selected or asked to collect, a building
// row's two buttons, and whether anything can be collected at all. The management panel implements it.
#pragma once

namespace Korvane {

class KvManaBuildItem;
class KvManaItem;

class KvBDManaListDelegate {
public:
    virtual ~KvBDManaListDelegate() = default;
    virtual void onManaListSel(KvManaItem* row) { (void)row; }
    virtual void onManaListGain(KvManaItem* row) { (void)row; }
    virtual void onManaBuildGain(KvManaBuildItem* row) { (void)row; }
    virtual void onManaBuildUpdate(KvManaBuildItem* row) { (void)row; }
    virtual void onManaListCanGain(bool can) { (void)can; }
};

} // namespace Korvane
