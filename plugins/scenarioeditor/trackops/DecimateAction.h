#pragma once

#include <memory>
#include <vector>
#include "plugins/scenarioeditor/trackops/PlatformAction.h"

class QWidget;

namespace QtSep
{

class DecimateAlgorithm;
class DecimateDialog;

/**
 * "Decimate..." in both menus, offered when every clicked entity is a platform: the dialog chooses the
 * algorithm and its settings, kept in the plug-in registry, and each selected platform gets a thinned
 * copy with an audit entry naming the algorithm, behind a cancellable progress dialog. A static platform
 * is skipped with a warning, and so is one whose decimation failed, which leaves the scenario as it was.
 */
class DecimateAction : public PlatformAction
{
  Q_OBJECT

public:
  explicit DecimateAction(QWidget* parentWidget);

  int weight() const override;

protected:
  void run_(const std::vector<EntityInfo>& platforms) override;

private:
  void loadFromRegistry_(DecimateDialog& dialog) const;
  void saveToRegistry_(const DecimateDialog& dialog) const;
  /// The algorithm the dialog describes; null for a type outside the five.
  std::unique_ptr<DecimateAlgorithm> getAlgorithm_(const DecimateDialog& dialog) const;
};

}
