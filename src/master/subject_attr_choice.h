// The subject-attribute choice: a row of the kinds list and a strength,
// 考慮 (1) or 絶対 (2), packed into the one value a subject keeps.
#pragma once

namespace kvr {

// The row a value opens on.
int SubjectAttrRow(int value);
// The strength a value opens with: 絶対 for none and for absolute values.
int SubjectAttrStrength(int value);
// The value registered for a row and strength.
int SubjectAttrValue(int row, int strength);

}  // namespace kvr
