#pragma once

class QComboBox;

namespace Orvane { namespace BookmarkEvents {

/// Fills the editors' anchor boxes: three items with their images, whose data are the alignment
/// values 0, 1 and 2 (left, centre, right; top, centre, bottom).
void addHorizontalAlignments(QComboBox& combo);
void addVerticalAlignments(QComboBox& combo);
/// Selects the first item whose data is the value; none keeps the selection.
void selectAlignment(QComboBox& combo, int alignment);

} }
