// What a recycling list asks of its owner: the row height, a node for a row (taken from the
// offered detached rows and refilled, or new; null for no row) and the number of rows.
#pragma once

namespace eng {
class Array;
class Node;
} // namespace eng

namespace Korvane {

class KvTableView;

class KvTableViewDelegate {
public:
    virtual ~KvTableViewDelegate() = default;
    virtual float tableViewRowHeight(KvTableView* view) = 0;
    // `reusable` holds detached row nodes of this view, or is null when there are none.
    virtual eng::Node* tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) = 0;
    virtual int tableViewRowCount(KvTableView* view) = 0;
};

} // namespace Korvane
