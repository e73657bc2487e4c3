// A prop in the bag: its bag id, slot, count and sheet row.
#pragma once

#include "model/IPackItem.h"
#include "model/PropInfo.h"

namespace Korvane {

// A bag item that answers the IPackItem calls from two sources: its id, slot and count are its own
// and can be set, while picture, name and item id are read from the sheet row.
class Prop : public IPackItem {
public:
    static constexpr int kItemType = 3;

    int pid() const override { return m_pid; }
    void setPid(int pid) override { m_pid = pid; }
    void setPos(int pos) override { m_pos = pos; }
    int pos() const override { return m_pos; }
    int num() const override { return m_num; }
    void setNum(int num) override { m_num = num; }
    std::string pic() const override { return info.pic; }
    std::string name() const override { return info.name; }
    int itemType() const override { return kItemType; }
    int itemID() const override { return info.id; }

    // Until a row is assigned, itemID() gives 0.
    PropInfo info;

private:
    int m_pid = 0;
    int m_pos = 0;
    int m_num = 0;
};

} // namespace Korvane
