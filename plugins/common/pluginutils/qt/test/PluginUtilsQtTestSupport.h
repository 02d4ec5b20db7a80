#pragma once

// Entities made through the client calls in the running test host, which announces each addition as the
// host does, and the host's application events handed to the entity model as the owning plug-in does.

#include <cstdint>
#include <string>
#include <QCoreApplication>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "testing/PluginHost.h"

namespace PluginUtilsQtTest
{

/// A platform at the time (-1: static) with one point.
inline uint64_t platform(const std::string& name, double time = 10.0, uint64_t originalId = 0)
{
  const DOVeri::PIPlatformHeader header(name, originalId, "aircraft");
  const DOVeri::PIPlatformPoint point(time, DOVeri::PIPoint(0.5, 0.25, 1000.0), DOVeri::PI_INVALID_POINT,
                                      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
                                      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  return DOVeri::createPlatform(&header, &point);
}

inline uint64_t beam(uint64_t host, const std::string& name, double time = 10.0)
{
  const DOVeri::PIBeamHeader header(name);
  const DOVeri::PIBeamPoint point(time, 0.1, 0.2, 1000.0);
  return DOVeri::createBeam(host, &header, &point);
}

inline uint64_t gate(uint64_t host, const std::string& name, double time = 10.0)
{
  const DOVeri::PIGateHeader header(name);
  const DOVeri::PIGatePoint point(time, 0.1, 0.2, 0.1, 0.1, 100.0, 200.0, 150.0);
  return DOVeri::createGate(host, &header, &point);
}

inline uint64_t laser(uint64_t host, const std::string& name)
{
  const DOVeri::PILaserHeader header(name, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  return DOVeri::createLaser(host, &header);
}

/// The host and an entity model that hears the host's application events.
class ModelFixture
{
public:
  ModelFixture() { hearEvents(true); }
  ~ModelFixture() { hearEvents(false); }

  /// Whether the model hears the host's application events from now on.
  void hearEvents(bool hear)
  {
    host.events.listener = nullptr;
    if (hear)
      host.events.listener = [this](PIApplicationEvents_t event, void* data) { model.listenToEvents(event, data); };
  }

  PluginHostTest::PluginHost host;
  PluginUtils::EntityTreeModel model;
};

/// The model's entity ids of the rows under the parent, in row order.
inline std::vector<uint64_t> rowIds(const PluginUtils::EntityTreeModel& model, const QModelIndex& parent = {})
{
  std::vector<uint64_t> ids;
  for (int row = 0; row < model.rowCount(parent); ++row)
    ids.push_back(model.uniqueId(model.index(row, 0, parent)));
  return ids;
}

}
