// What a bag item is to the bag: its bag id, slot, count, picture, name, item type and sheet id.
#pragma once

#include <string>

namespace Korvane {

class IPackItem {
public:
    virtual ~IPackItem() = default;
    virtual int pid() const = 0;
    virtual void setPid(int pid) = 0;
    virtual void setPos(int pos) = 0;
    virtual int pos() const = 0;
    virtual int num() const = 0;
    virtual void setNum(int num) = 0;
    virtual std::string pic() const = 0;
    virtual std::string name() const = 0;
    virtual int itemType() const = 0;
    virtual int itemID() const = 0;
};

} // namespace Korvane
