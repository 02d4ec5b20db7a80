#pragma once

#include "plugins/common/bookmarks/ActionEvent.h"

namespace kelQt { class ActionRegistry; }

namespace Orvane { namespace BookmarkEvents {

/**
 * The execute-action bookmark in the program: triggers the host action registered under its
 * name, as its menu entry or hot key would, and is valid while the registry knows the name. Its
 * editor is an ExecuteActionWidget.
 */
class KelActionEvent : public Ternelo2::BookmarkEvents::ActionEvent
{
public:
  /// The registry is not owned; it outlives every event.
  explicit KelActionEvent(kelQt::ActionRegistry& registry);

  BMEvent* clone() const override;
  bool isEventValid() const override;
  /// "Execute: " and the name, then " (Action does not exist)" for a name the registry lacks.
  std::string userTextString() const override;
  void constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  /// True when the editor names an action, registered or not.
  bool isGuiValid(QWidget* parent) const override;
  /// Triggers the action of that name; an unregistered name does nothing.
  void executeAction(const std::string& actionName) override;

private:
  kelQt::ActionRegistry& registry_;
};

} }
