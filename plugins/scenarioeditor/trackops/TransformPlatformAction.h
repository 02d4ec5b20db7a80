#pragma once

#include <cstdint>
#include <vector>
#include "plugins/scenarioeditor/trackops/PlatformAction.h"

class QWidget;

namespace QtSep
{

/**
 * "Transform Platform..." in the editor's menu, offered when every selected entity is a platform: the
 * dialog's ticked components of every point become value times multiplication plus addition, in the
 * coordinate system chosen there. A time transform also moves the times of the platforms' category data,
 * generic data and tables and of their attached entities, and brings the clock back within the scenario's
 * span; a platform that would then start or end before 0 is left alone. The rewritten entities are
 * announced as modified.
 */
class TransformPlatformAction : public PlatformAction
{
  Q_OBJECT

public:
  explicit TransformPlatformAction(QWidget* parentWidget);

  int weight() const override;

protected:
  void run_(const std::vector<EntityInfo>& platforms) override;

private:
  /// Transforms the times of the platform's attached entities and appends their ids to changed.
  void updateChildrenTimes_(uint64_t platform, double scale, double offset, std::vector<uint64_t>& changed) const;
};

}
