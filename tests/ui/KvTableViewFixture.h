// A row source for table views: a number of rows of one height, each row a node tagged with its
// row index; it takes a node from the offered detached rows (unless told to ignore them) and
// counts the nodes it made and the rows it was asked for.
#pragma once

#include "ui/KvTableView.h"
#include "ui/KvTableViewDelegate.h"

#include "engine/Array.h"
#include "engine/Node.h"

#include <vector>

namespace KvUiTest {

struct RowSource : Korvane::KvTableViewDelegate {
    float tableViewRowHeight(Korvane::KvTableView*) override { return height; }
    int tableViewRowCount(Korvane::KvTableView*) override { return count; }
    eng::Node* tableViewGetRow(Korvane::KvTableView*, eng::Array* reusable, unsigned row) override {
        asked.push_back(row);
        eng::Node* node = nullptr;
        if (reusable && !ignoreReusable) node = static_cast<eng::Node*>(reusable->lastObject());
        if (!node) {
            node = eng::Node::create();
            node->setContentSize(eng::Size(width, height));
            ++made;
        }
        node->setTag(row);
        return node;
    }

    int count = 0;
    float height = 30;
    float width = 200;
    bool ignoreReusable = false;
    int made = 0;
    std::vector<int> asked;
};

} // namespace KvUiTest
