#pragma once

#include "plugins/scenarioeditor/trackops/PlatformAction.h"

class QWidget;

namespace UTILS
{
class ConfirmDialogApi;
}

namespace QtSep
{

/// The setting that keeps a stationary platform's life span, shared with the Make Stationary tab.
inline constexpr char LIFE_SPAN_KEY[] = "Maintain Life Span";
inline constexpr bool LIFE_SPAN_DEFAULT = false;

/**
 * "Make Stationary" in both menus, offered when every clicked entity is a platform: after the
 * confirmation (while "ConfirmMakeStationary" is on) each platform's track becomes its first point,
 * static or over its life span as "Maintain Life Span" says. Each gets the audit entry "Made stationary",
 * and all are announced as modified.
 */
class MakeStationaryAction : public PlatformAction
{
  Q_OBJECT

public:
  explicit MakeStationaryAction(QWidget* parentWidget);
  /// Confirms through the given dialogs, for tests.
  MakeStationaryAction(QWidget* parentWidget, UTILS::ConfirmDialogApi& dialogs);

  int weight() const override;

protected:
  /// "Make Stationary", with "..." while the run asks first.
  std::string entryText_() const override;
  void run_(const std::vector<EntityInfo>& platforms) override;

private:
  UTILS::ConfirmDialogApi& dialogs_;
};

}
