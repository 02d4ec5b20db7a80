#pragma once

#include <cstdint>
#include <QList>
#include <QObject>
#include "kelVis/BoxMouseHandler.h"

namespace Orvane::Extensions { class ServiceProvider; }

namespace Orvane::PrefsTool
{

/**
 * Fence selection: while enabled, a box dragged in a view selects the platforms whose screen
 * positions lie inside it, edges included. Only active, visible platforms with a scene node that
 * are in front of the camera, on screen and above the horizon count. Disabled at start; a
 * `kelUtil::MouseManipulatorExclusiveAdapter` switches it with the mouse dispatcher's exclusive
 * mode. GUI thread only.
 */
class FenceSelectEventHandler : public QObject, public kelVis::BoxMouseHandler
{
  Q_OBJECT

public:
  explicit FenceSelectEventHandler(Orvane::Extensions::ServiceProvider& provider);

  const char* libraryName() const override { return "PrefsTool"; }
  const char* className() const override { return "FenceSelectEventHandler"; }

  /// Turns fence selection on or off; turning it off ends a drag in progress and emits disabled.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  /// Follows drags while enabled; while disabled leaves every event to others.
  bool handle(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;

signals:
  /// Fence selection went from on to off.
  void disabled();
  /// The platforms inside a finished box, in the data store's order; never empty.
  void selectedIds(QList<uint64_t> ids);

protected:
  ~FenceSelectEventHandler() override;

  void processGeometry_(double x, double y, double width, double height) override;

private:
  Orvane::Extensions::ServiceProvider& provider_;
  bool enabled_ = false;
};

}
