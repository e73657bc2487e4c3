// A fixed grid of equal cells that places nodes in cells with an alignment; row 0 is the top row.
// Nodes placed in cells are children of the table; removing one empties its cell in constant time,
// whatever the size of the grid. Positioned by its lower-left corner. Main thread only.
#pragma once

#include "ui/KvTableCell.h"

#include "engine/Node.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Korvane {

class KvTable : public eng::Node {
public:
    static KvTable* create();

    KvTable();
    ~KvTable() override;

    // Removes every child and rebuilds the cells, all empty with the default alignment.
    void initWithColumnsRows(unsigned columns, unsigned rows, float cellWidth, float cellHeight,
                             float spacing);
    // Into the first empty cell in row-major order; nothing when every cell is taken.
    void appendNode(eng::Node* node, std::uint8_t flags);
    // An occupant is not removed; a cell outside the grid places nothing.
    void placeNode(eng::Node* node, int row, int column, std::uint8_t flags);
    void placeNodeByIndex(eng::Node* node, int index, std::uint8_t flags);
    // Removes the occupant (with clean-up) and places the node with the cell's alignment.
    void replaceNode(eng::Node* node, int row, int column);
    // Note the order: column first. Null when empty or outside the grid.
    eng::Node* getNodeByColumnsRows(int column, int row) const;
    eng::Node* getNodeByIndex(int index) const;
    // The aligned point of a cell; an axis with no bit set gives 0.
    eng::Point getCellPosition(int index, std::uint8_t flags) const;
    // Also empties the cell that held the child.
    void removeChild(eng::Node* child, bool cleanup) override;
    using eng::Node::removeChild;
    // Also empties every cell.
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeAllCellContent();
    void clearCells();

    unsigned getRowCount() const { return m_rowCount; }
    unsigned getColumnCount() const { return m_columnCount; }
    float getCellWidth() const { return m_cellWidth; }
    float getCellHeight() const { return m_cellHeight; }

private:
    KvTableCell* cellAt(int row, int column);
    const KvTableCell* cellAt(int row, int column) const;
    // Forgets the cell that holds the node, if any, and empties it.
    void emptyCellOf(const eng::Node* node);
    eng::Point alignedPoint(const KvTableCell& cell, std::uint8_t flags) const;
    void anchorPointByAlign(eng::Node* node, KvTableCell& cell);
    void putNode(eng::Node* node, KvTableCell& cell, std::uint8_t flags);

    float m_cellWidth = 0;
    float m_cellHeight = 0;
    float m_spacing = 0;
    // 32-bit: a list of more than 65,535 rows keeps all of them.
    unsigned m_rowCount = 0;
    unsigned m_columnCount = 0;
    // Row-major, one block: a list of a million rows costs one allocation, not one per row.
    std::vector<KvTableCell> m_cells;
    // The cell of every placed node, so that recycling a row never scans the grid.
    std::unordered_map<const eng::Node*, std::size_t> m_cellOf;
};

} // namespace Korvane
