#pragma once

#include <cstdint>
#include <vector>
#include <QWidget>
#include "pluginapi/PIApplicationEvents.h"
#include "pluginapi/PIMouseEvent.h"

namespace QtSep
{

/// The base of every tool tab of the editor window.
class TabWidget : public QWidget
{
  Q_OBJECT

public:
  explicit TabWidget(QWidget* parent) : QWidget(parent) {}

  /// The tab becomes the shown tab (true) or stops being it (false).
  virtual void setTabActive(bool active) = 0;
  /// A host event.
  virtual void listenToEvents(PIApplicationEvents_t event, void* data) = 0;
  /// A host mouse event; non-zero when the tab consumed it.
  virtual int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) = 0;
  /// The user changed the display units.
  virtual void applyUnitsChange() = 0;
  /// Whether the tab holds edits not yet applied.
  virtual bool dirty() const = 0;
  /// Entities were announced as modified, by this editor or another tool; every tab hears it, shown or not.
  virtual void entitiesModified(const std::vector<uint64_t>&) {}
  /// Whether the scenario may go for the file about to be read in its place; a tab whose edits would go with it
  /// asks the user. True by default.
  virtual bool letsScenarioGo(const QString&) { return true; }
};

}
