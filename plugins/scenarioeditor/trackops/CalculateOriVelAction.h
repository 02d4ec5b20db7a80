#pragma once

#include <vector>
#include "plugins/scenarioeditor/trackops/PlatformAction.h"

class QWidget;

namespace QtSep
{

class CalculateOriVelDialog;

/**
 * "Calculate Ori / Vel..." in both menus, offered when every clicked entity is a platform: the dialog
 * picks the method and the fields, kept in the plug-in registry, and each platform's orientation and/or
 * velocity within the clock's span is recomputed from its positions. A recomputed platform gets an audit
 * entry naming the method and is announced as modified; a failed one is named in a warning with its
 * reason.
 */
class CalculateOriVelAction : public PlatformAction
{
  Q_OBJECT

public:
  explicit CalculateOriVelAction(QWidget* parentWidget);

  int weight() const override;

protected:
  void run_(const std::vector<EntityInfo>& platforms) override;

private:
  void loadFromRegistry_(CalculateOriVelDialog& dialog) const;
  void saveToRegistry_(const CalculateOriVelDialog& dialog) const;
};

}
