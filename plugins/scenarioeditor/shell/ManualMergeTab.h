#pragma once

#include "plugins/scenarioeditor/shell/TabWidget.h"

namespace QtSep
{

/// The tab that "Manual Merge..." opens: its merge list is emptied and then filled from the platforms
/// selected in the editor's entity list.
class ManualMergeTab : public TabWidget
{
  Q_OBJECT

public:
  using TabWidget::TabWidget;

public slots:
  /// Empties the merge list.
  virtual void clearAll() = 0;
  /// Appends the platforms selected in the entity list to the merge list.
  virtual void addSelectedPlatforms() = 0;
};

}
