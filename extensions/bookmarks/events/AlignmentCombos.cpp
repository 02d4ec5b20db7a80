/*
 * Fills the alignment boxes through one helper and selects an entry by its item data, not by its
 * text, so translated labels do not affect which alignment is chosen.
 */
#include "extensions/bookmarks/events/AlignmentCombos.h"

#include <initializer_list>
#include <utility>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>

namespace Orvane { namespace BookmarkEvents {

namespace {

void addAlignments(QComboBox& combo, std::initializer_list<std::pair<const char*, const char*>> items)
{
  // The list order sets the data: in the horizontal box "H. Left" gets 0, "H. Center" 1 and "H.
  // Right" 2, so reordering changes what a value means.
  int value = 0;
  for (const auto& item : items)
    combo.addItem(QIcon(QStringLiteral(":/BookmarksExt/images/%1.png").arg(item.second)),
      QCoreApplication::translate("Alignment", item.first), value++);
}

}

void addHorizontalAlignments(QComboBox& combo)
{
  addAlignments(combo, {{"H. Left", "Align_Left"}, {"H. Center", "Align_Center"}, {"H. Right", "Align_Right"}});
}

void addVerticalAlignments(QComboBox& combo)
{
  addAlignments(combo, {{"V. Top", "Align_Top"}, {"V. Center", "Align_Middle"}, {"V. Bottom", "Align_Bottom"}});
}

void selectAlignment(QComboBox& combo, int alignment)
{
  const int index = combo.findData(alignment);
  if (index >= 0)
    combo.setCurrentIndex(index);
}

} }
