#pragma once

#include <memory>
#include <vector>
#include "plugins/scenarioeditor/trackops/PlatformAction.h"

class QWidget;

namespace QtSep
{

class Filter;
class VelocityDialog;

/**
 * "Velocity Filtering..." in both menus, offered when every clicked entity is a platform: the dialog
 * sets the speed window, kept in the plug-in registry, and each platform loses the points from time 0
 * on whose speed lies outside it. A platform whose points changed gets an audit entry naming the
 * filter and its limits; a filter that would leave a platform no point leaves it unchanged with a
 * warning. The selected platforms are announced as modified.
 */
class VelocityAction : public PlatformAction
{
  Q_OBJECT

public:
  explicit VelocityAction(QWidget* parentWidget);

  int weight() const override;

protected:
  void run_(const std::vector<EntityInfo>& platforms) override;

private:
  void loadFromRegistry_(VelocityDialog& dialog) const;
  void saveToRegistry_(const VelocityDialog& dialog) const;
  std::unique_ptr<Filter> getFilter_(const VelocityDialog& dialog) const;
  /// Filters one platform's track; whether its points changed.
  bool filterPlatform_(const EntityInfo& platform, const Filter& filter) const;
};

}
