/*
 * Flattens the line counts of all entities into one page-to-entity table and reads it back by page
 * number. An entity's pages go in as one unbroken run, and PageWithinEntity relies on that when it
 * walks back.
 */
#include "display/list_page_tables.h"

namespace kvr {

int EntityPageCount(int lines, int rowsPerPage, bool atLeastOne) {
    if (rowsPerPage <= 0) return 0;
    if (lines <= 0) return atLeastOne ? 1 : 0;
    // Rounds up: 41 lines at 20 rows give (41 + 19) / 20 = 3 pages.
    return (lines + rowsPerPage - 1) / rowsPerPage;
}

std::vector<int> BuildEntityPageTable(const std::vector<int>& linesPerEntity, int rowsPerPage,
                                      bool atLeastOne) {
    std::vector<int> table;
    for (std::size_t i = 0; i < linesPerEntity.size(); ++i) {
        const int pages = EntityPageCount(linesPerEntity[i], rowsPerPage, atLeastOne);
        table.insert(table.end(), static_cast<std::size_t>(pages), static_cast<int>(i) + 1);
    }
    return table;
}

int PageEntity(const std::vector<int>& table, int page) {
    if (page < 1 || page > static_cast<int>(table.size())) return 0;
    return table[static_cast<std::size_t>(page - 1)];
}

int PageWithinEntity(const std::vector<int>& table, int page) {
    const int entity = PageEntity(table, page);
    if (entity == 0) return 0;
    int before = 0;
    // In the table 1, 1, 2, page 2 steps back once and gives 1, while page 3 stops at once and
    // gives 0.
    for (int p = page - 1; p >= 1 && table[static_cast<std::size_t>(p - 1)] == entity; --p) {
        ++before;
    }
    return before;
}

}  // namespace kvr
