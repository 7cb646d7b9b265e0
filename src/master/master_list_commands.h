// The list commands of the master-data screens 202-209: delete, move up or
// down, sort by a heading, with the questions, cascades and flags they take.
#pragma once

namespace kvr {

// Deletes the record a row stands for (1-based table position), after the
// span check and the question. True when a record went.
// byKey: asked by the Delete key, whose question some lists caption apart.
bool DeleteMasterRecord(int screenType, int record, bool byKey = false);

// Moves the record one place up or down past its neighbour row's record
// (other is that row's record). True when it moved. For 209, record is the
// selected subject row; *moved receives the new position of the moved row.
bool MoveMasterRecord(int screenType, int record, int other, bool up, int* moved);

// Sorts the kind by a heading (order 1 descending, 0 ascending) and sets
// its flags.
void SortMasterRecords(int screenType, int column, int order);

}  // namespace kvr
