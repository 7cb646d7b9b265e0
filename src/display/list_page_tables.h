// Page tables of the lists that give each entity (a course, a teacher, a
// class, a room) pages of its own: entry p - 1 names the entity that page p
// prints, and the pages of one entity stand together.
#pragma once

#include <vector>

namespace kvr {

// Pages of an entity with this many lines; an entity without lines gets
// one (empty) page when atLeastOne is set, none otherwise.
int EntityPageCount(int lines, int rowsPerPage, bool atLeastOne);
// linesPerEntity[i] are the lines of entity i + 1.
std::vector<int> BuildEntityPageTable(const std::vector<int>& linesPerEntity, int rowsPerPage,
                                      bool atLeastOne);
// The entity of page p (from 1); 0 for a page outside the table.
int PageEntity(const std::vector<int>& table, int page);
// How many directly preceding pages print the same entity.
int PageWithinEntity(const std::vector<int>& table, int page);

}  // namespace kvr
