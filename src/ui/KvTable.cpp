// The grid table; see KvTable.h.
#include "ui/KvTable.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// The anchor of one axis from the first bit set of that axis, in the order given; -1 when none.
float axisAnchor(std::uint8_t flags, std::uint8_t low, std::uint8_t high, std::uint8_t centre) {
    // Tests run in argument order, so conflicting bits resolve to the first: flags 6 (kLeft and
    // kRight) give 0, the left edge. The -1 for no bit is outside the 0 to 1 range, and callers
    // test for it with >= 0.
    if (flags & low) return 0;
    if (flags & high) return 1;
    if (flags & centre) return 0.5f;
    return -1;
}

float horizontalAnchor(std::uint8_t flags) {
    return axisAnchor(flags, KvTableCell::kLeft, KvTableCell::kRight, KvTableCell::kHCenter);
}

// Top is the node's top edge: anchor 1.
float verticalAnchor(std::uint8_t flags) {
    // Written out rather than passed to axisAnchor, which gives its first-tested bit 0, while here
    // the bit that wins has to give 1. With kTop and kBottom both set (48) the result is 1.
    if (flags & KvTableCell::kTop) return 1;
    if (flags & KvTableCell::kBottom) return 0;
    if (flags & KvTableCell::kVCenter) return 0.5f;
    return -1;
}

} // namespace

KvTable* KvTable::create() {
    auto* table = new KvTable();
    return eng::finishCreate(table, table->init());
}

KvTable::KvTable() {
    setAnchorPoint(eng::Point(0, 0));
    ignoreAnchorPointForPosition(false);
}

KvTable::~KvTable() = default;

void KvTable::initWithColumnsRows(unsigned columns, unsigned rows, float cellWidth, float cellHeight,
                                  float spacing) {
    m_columnCount = columns;
    m_rowCount = rows;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_spacing = spacing;
    // Spacing surrounds the cells as well as separating them. Two columns of width 100 with
    // spacing 10 give 10 + 110 * 2 = 230.
    setContentSize(
        eng::Size(spacing + (spacing + cellWidth) * columns, spacing + (spacing + cellHeight) * rows));
    // Must come before clearCells: the override writes through the indices in m_cellOf into
    // m_cells, so both still have to describe the old grid here.
    removeAllChildrenWithCleanup(true);
    clearCells();
    m_cells.resize(std::size_t(rows) * columns);
    // Rows count from the top while y grows upwards, hence rows - r - 1. With 3 rows of height 40
    // and spacing 10, row 0 starts at y = 10 + 50 * 2 = 110 and row 2 at y = 10.
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned c = 0; c < columns; ++c)
            m_cells[std::size_t(r) * columns + c].origin = eng::Point(
                spacing + (spacing + cellWidth) * c, spacing + (spacing + cellHeight) * (rows - r - 1));
}

KvTableCell* KvTable::cellAt(int row, int column) {
    if (row < 0 || column < 0 || unsigned(row) >= m_rowCount || unsigned(column) >= m_columnCount)
        return nullptr;
    const std::size_t index = std::size_t(row) * m_columnCount + unsigned(column);
    // The counts outlive clearCells, which empties only the vector, so an index within the counts
    // can still lie past the end of m_cells.
    return index < m_cells.size() ? &m_cells[index] : nullptr;
}

void KvTable::emptyCellOf(const eng::Node* node) {
    auto found = m_cellOf.find(node);
    if (found == m_cellOf.end()) return;
    KvTableCell& cell = m_cells[found->second];
    // placeNode can put a new node over an occupant, which stays mapped to the same cell. When
    // that older node is removed later, the cell already points to the newer one and must keep it.
    if (cell.node == node) cell.node = nullptr;
    m_cellOf.erase(found);
}

const KvTableCell* KvTable::cellAt(int row, int column) const {
    return const_cast<KvTable*>(this)->cellAt(row, column);
}

eng::Point KvTable::alignedPoint(const KvTableCell& cell, std::uint8_t flags) const {
    eng::Point p;
    const float h = horizontalAnchor(flags);
    const float v = verticalAnchor(flags);
    // The anchor fraction doubles as the position within the cell: with origin x 10 and width 100,
    // kHCenter gives 60 and kRight gives 110. An axis without a bit keeps the point's default.
    if (h >= 0) p.x = cell.origin.x + m_cellWidth * h;
    if (v >= 0) p.y = cell.origin.y + m_cellHeight * v;
    return p;
}

void KvTable::anchorPointByAlign(eng::Node* node, KvTableCell& cell) {
    node->ignoreAnchorPointForPosition(false);
    const float h = horizontalAnchor(cell.flags);
    const float v = verticalAnchor(cell.flags);
    const eng::Point& anchor = node->getAnchorPoint();
    // Giving the node the same fraction as its anchor makes matching edges meet: a right-aligned
    // node has its right edge on the cell's right edge, whatever its width. An axis without a bit
    // keeps the node's own anchor, and its own position below.
    node->setAnchorPoint(eng::Point(h >= 0 ? h : anchor.x, v >= 0 ? v : anchor.y));
    const eng::Point p = alignedPoint(cell, cell.flags);
    node->setPosition(h >= 0 ? p.x : node->getPositionX(), v >= 0 ? p.y : node->getPositionY());
}

void KvTable::putNode(eng::Node* node, KvTableCell& cell, std::uint8_t flags) {
    // A node already in another cell moves: one node, one cell, so no cell keeps a stale pointer.
    emptyCellOf(node);
    cell.flags = flags;
    cell.node = node;
    // The index comes from the cell's address, so the cell must be an element of m_cells, not a
    // copy. Indices stay valid because the vector is resized only in initWithColumnsRows, after
    // the map has been cleared.
    m_cellOf[node] = std::size_t(&cell - m_cells.data());
    anchorPointByAlign(node, cell);
    addChild(node);
}

void KvTable::appendNode(eng::Node* node, std::uint8_t flags) {
    if (!node) return;
    for (KvTableCell& cell : m_cells)
        if (!cell.node) {
            putNode(node, cell, flags);
            return;
        }
}

void KvTable::placeNode(eng::Node* node, int row, int column, std::uint8_t flags) {
    if (!node) return;
    KvTableCell* cell = cellAt(row, column);
    if (!cell) {
        eng::logWarning("KvTable", "no cell at row %d, column %d", row, column);
        return;
    }
    putNode(node, *cell, flags);
}

void KvTable::placeNodeByIndex(eng::Node* node, int index, std::uint8_t flags) {
    // The column test prevents a division by zero before initWithColumnsRows. Such calls end
    // silently, whereas an index past the last cell reaches placeNode and logs a warning. With 3
    // columns, index 7 is row 2, column 1.
    if (m_columnCount == 0 || index < 0) return;
    placeNode(node, int(unsigned(index) / m_columnCount), int(unsigned(index) % m_columnCount), flags);
}

void KvTable::replaceNode(eng::Node* node, int row, int column) {
    KvTableCell* cell = cellAt(row, column);
    if (!cell || !node) return;
    // Goes through the override, which empties the cell and its map entry but leaves cell.flags
    // alone, so the new node inherits the alignment.
    if (cell->node) removeChild(cell->node, true);
    putNode(node, *cell, cell->flags);
}

eng::Node* KvTable::getNodeByColumnsRows(int column, int row) const {
    const KvTableCell* cell = cellAt(row, column);
    return cell ? cell->node : nullptr;
}

eng::Node* KvTable::getNodeByIndex(int index) const {
    if (m_columnCount == 0 || index < 0) return nullptr;
    return getNodeByColumnsRows(int(unsigned(index) % m_columnCount), int(unsigned(index) / m_columnCount));
}

eng::Point KvTable::getCellPosition(int index, std::uint8_t flags) const {
    if (m_columnCount == 0 || index < 0) return eng::Point();
    const KvTableCell* cell =
        cellAt(int(unsigned(index) / m_columnCount), int(unsigned(index) % m_columnCount));
    return cell ? alignedPoint(*cell, flags) : eng::Point();
}

void KvTable::removeChild(eng::Node* child, bool cleanup) {
    if (!child) return;
    // Without this the cell and the map would keep the address of a node that the base call may
    // release. Children that sit in no cell pass through unchanged.
    emptyCellOf(child);
    eng::Node::removeChild(child, cleanup);
}

void KvTable::removeAllChildrenWithCleanup(bool cleanup) {
    // Walks the placed nodes instead of the grid, so a large, mostly empty table costs little
    // here.
    for (const auto& placed : m_cellOf)
        m_cells[placed.second].node = nullptr;
    m_cellOf.clear();
    eng::Node::removeAllChildrenWithCleanup(cleanup);
}

void KvTable::removeAllCellContent() {
    // In cell order, as the grid is read: the occupants leave the tree in the order they sit.
    for (KvTableCell& cell : m_cells)
        if (eng::Node* node = cell.node) {
            // The cell and map are updated first, so the base removeChild can be called directly
            // without a second lookup. Children that no cell points to stay attached, unlike with
            // removeAllChildrenWithCleanup.
            cell.node = nullptr;
            m_cellOf.erase(node);
            eng::Node::removeChild(node, true);
        }
}

// Detaches nothing: the children stay in the tree and the row and column counts remain, but cellAt
// finds no cell until the grid is initialised again.
void KvTable::clearCells() {
    m_cells.clear();
    m_cellOf.clear();
}

} // namespace Korvane
