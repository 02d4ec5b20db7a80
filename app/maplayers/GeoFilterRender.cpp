/*
 * Mirrors the geo-filters of a service as lines and circles drawn through the plug-in API context.
 * When the service connects, the client registers its listener and draws the filters already
 * there; later announcements end in filterAdded_, filterRemoved_ or clearedAll_. Drawing goes
 * through record_, which files the id of each object under its filter's pointer, so that one
 * filter can own many objects and lose them together. When a scenario is created or closed, the
 * ids are only forgotten, because the drawn-object manager discards the objects itself.
 */
#include "app/maplayers/GeoFilterRender.h"

#include <vector>
#include "app/maplayers/DrawnObjectManager.h"
#include "pluginapi/GeoFilterClient.h"
#include "utils/geofilters/GeoFilter2DPolygon.h"
#include "utils/geofilters/GeoFilter3DVolume.h"
#include "utils/geofilters/GeoFilterCircle.h"
#include "utils/geofilters/GeoFilterServerListener.h"
#include "pluginapi/ServiceNames.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/qthost/BaseScenario.h"
#include "pluginserver/server/ServiceManager.h"

namespace Orvane::Plugin
{

namespace
{
/// What every drawn object of a filter shares: shown from time 0 without end, over everything else.
constexpr double BEGIN_TIME = 0.0;
// A negative end time is kept as the largest double, so the window never closes.
constexpr double END_TIME = -1.0;
constexpr bool DISABLE_DEPTH = true;
/// Lines are solid.
constexpr unsigned int SOLID_STIPPLE = 0xFFFF;
constexpr int ARC_SEGMENTS = 50;
constexpr double SHIFTS_PER_SECOND = 50.0;
/// A volume of fewer vertices is drawn as an open chain.
constexpr size_t MIN_VOLUME_VERTICES = 6;
}

/// Hands the service's announcements to the renderer.
class GeoFilterRender::Listener : public UTILS::GeoFilterServerListener
{
public:
  explicit Listener(GeoFilterRender& render) : render_(render) {}
  void filterAdded(UTILS::GeoFilter* filter) override { render_.filterAdded_(filter); }
  void filterRemoved(UTILS::GeoFilter* filter) override { render_.filterRemoved_(filter); }
  void clearedAll() override { render_.clearedAll_(); }
  void filterPointerChange(UTILS::GeoFilter* oldFilter, UTILS::GeoFilter* newFilter) override
  {
    render_.filterAdded_(newFilter);
    render_.filterRemoved_(oldFilter);
  }
  void filterUpdated(UTILS::GeoFilter* filter) override
  {
    // The removal must come first: both steps use the same key, so the other order would take the
    // new drawing away too. A filter that has just become invisible is removed and not drawn
    // again.
    render_.filterRemoved_(filter);
    render_.filterAdded_(filter);
  }

private:
  GeoFilterRender& render_;
};

/// The renderer's client of the geo-filter service; it owns the listener.
class GeoFilterRender::Client : public PluginUtils::GeoFilterClient
{
public:
  explicit Client(GeoFilterRender& render) : render_(render), listener_(render) {}

  void onServiceConnected(ZADezuri::BindableInterface* iface) override
  {
    // The base class stores the interface, so it has to run before getInterface() can answer; null
    // there means that the service is of another kind.
    PluginUtils::GeoFilterClient::onServiceConnected(iface);
    if (!getInterface())
      return;
    // The listener hears only of later changes, so the filters that already exist are drawn
    // separately right after.
    getInterface()->addListener(&listener_);
    render_.drawAllFilters_();
  }
  void onServiceDisconnected() override
  {
    // The listener must come off before the base class forgets the interface, since
    // removeListener() finds the service through it.
    render_.clearedAll_();
    removeListener();
    PluginUtils::GeoFilterClient::onServiceDisconnected();
  }

  /// Takes the listener off the connected service, if any.
  void removeListener()
  {
    if (UTILS::GeoFilterInterface* service = getInterface())
      service->removeListener(&listener_);
  }

private:
  GeoFilterRender& render_;
  Listener listener_;
};

/// Forgets the drawing when the scenario goes and draws anew when one is created.
class GeoFilterRender::ModeChangeObserver : public PIServer::BaseScenario::DataModeObserver
{
public:
  explicit ModeChangeObserver(GeoFilterRender& render) : render_(render) {}
  void onModeChange(PIServer::BaseScenario::DataMode mode, PIServer::BaseScenario::DataMode oldMode) override
  {
    const bool created = oldMode == PIServer::BaseScenario::NO_SCENARIO;
    // Only entering or leaving NO_SCENARIO matters; a switch between two modes with a scenario
    // keeps the drawing and its ids.
    if (mode == oldMode || (!created && mode != PIServer::BaseScenario::NO_SCENARIO))
      return;
    // The drawn-object manager throws its objects away itself on these changes, the drawing made before the first
    // scenario included, and hands their ids out again.
    render_.drawnObjects_.clear();
    // This relies on the manager having dropped its objects already; if it did so afterwards, the
    // new drawing would be lost with the old.
    if (created)
      render_.drawAllFilters_();
  }
  void onServerStatusChange(PIServer::BaseScenario::ServerStatus, uint32_t) override {}
  void onFilenameChange(const std::string&) override {}

private:
  GeoFilterRender& render_;
};

GeoFilterRender::GeoFilterRender(PIServer::PluginApiContext& context, PIServer::ServiceManager& services,
                                 PIServer::BaseScenario& scenario)
  : context_(context),
    services_(services),
    scenario_(scenario),
    client_(std::make_unique<Client>(*this))
{
  // Binding comes after client_ is set, because a connection leads to drawAllFilters_, which
  // reaches the service through client_.
  services_.bindToService(nullptr, PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME, client_.get());
  modeObserver_ = std::make_shared<ModeChangeObserver>(*this);
  scenario_.registerDataModeChangeCallback(modeObserver_);
}

GeoFilterRender::~GeoFilterRender()
{
  // The observer and the listener refer back to this object, so both are taken off before its
  // members go. After the unbinding, removeListener() does nothing if the client no longer has an
  // interface.
  scenario_.removeDataModeChangeCallback(modeObserver_);
  modeObserver_.reset();
  services_.unbindClient(PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME, client_.get());
  client_->removeListener();
  // The drawn objects belong to the drawn-object manager and stay.
}

void GeoFilterRender::filterAdded_(UTILS::GeoFilter* filter)
{
  // An invisible filter gets no entry in drawnObjects_, so removing it later finds nothing to do.
  if (!filter->isVisible())
    return;
  switch (filter->getType())
  {
  // The casts rely on getType() matching the filter's real class; a filter of another type is not
  // drawn.
  case UTILS::GeoFilter::CIRCLE:
    drawCircleInORVANE_(static_cast<UTILS::GeoFilterCircle*>(filter));
    break;
  case UTILS::GeoFilter::POLYGON_2D:
    drawPolygonInORVANE_(static_cast<UTILS::GeoFilter2DPolygon*>(filter));
    break;
  case UTILS::GeoFilter::VOLUME_3D:
    drawVolumeInORVANE_(static_cast<UTILS::GeoFilter3DVolume*>(filter));
    break;
  }
}

void GeoFilterRender::filterRemoved_(UTILS::GeoFilter* filter)
{
  // The pointer serves only as a key and is not dereferenced here. A polygon of four vertices has
  // four entries, all removed in this one pass; ids of circles go through the same call.
  const auto [first, last] = drawnObjects_.equal_range(filter);
  for (auto it = first; it != last; ++it)
    context_.removeAnimatedLine(it->second);
  drawnObjects_.erase(first, last);
}

void GeoFilterRender::clearedAll_()
{
  for (const auto& [filter, id] : drawnObjects_)
    context_.removeAnimatedLine(id);
  drawnObjects_.clear();
}

void GeoFilterRender::drawAllFilters_()
{
  UTILS::GeoFilterInterface* service = client_->getInterface();
  if (!service)
    return;
  for (UTILS::GeoFilter* filter : service->getGeoFilters())
    filterAdded_(filter);
}

void GeoFilterRender::drawCircleInORVANE_(UTILS::GeoFilterCircle* circle)
{
  record_(circle, context_.createCircle(circle->getRefLat(), circle->getRefLon(), circle->getRefAlt(),
    circle->getRadius(), circle->getColor(), circle->getWidth(), BEGIN_TIME, END_TIME, DISABLE_DEPTH));
}

void GeoFilterRender::drawPolygonInORVANE_(UTILS::GeoFilter2DPolygon* polygon)
{
  const std::vector<kelCore::Vec3> vertices = polygon->getVertices();
  // The whole outline lies at the reference altitude; the z of the vertices is not used.
  const double alt = polygon->getRefAlt();
  for (size_t i = 0; i < vertices.size(); ++i)
  {
    const kelCore::Vec3& from = vertices[i];
    // The modulo closes the outline: with four vertices the last line runs from 3 to 0. An empty
    // polygon draws nothing.
    const kelCore::Vec3& to = vertices[(i + 1) % vertices.size()];
    drawLine_(polygon, from.x(), from.y(), alt, to.x(), to.y(), alt);
  }
}

void GeoFilterRender::drawVolumeInORVANE_(UTILS::GeoFilter3DVolume* volume)
{
  const std::vector<kelCore::Vec3> vertices = volume->getVertices();
  const size_t count = vertices.size();
  // The first half of the vertices forms one ring and the rest the other, with vertex j paired
  // with half + j. Eight vertices give the rings 0 to 3 and 4 to 7 and the uprights 0-4, 1-5, 2-6
  // and 3-7, twelve lines in all.
  const size_t half = count / 2;
  const auto line = [&](size_t from, size_t to) {
    drawLine_(volume, vertices[from].x(), vertices[from].y(), vertices[from].z(), vertices[to].x(),
      vertices[to].y(), vertices[to].z());
  };
  if (count < MIN_VOLUME_VERTICES)
  {
    for (size_t k = 0; k < half; ++k)
      line(k, k + 1);
    return;
  }
  // Two rings, each closed, and the uprights between them.
  for (size_t k = 0; k < half; ++k)
    line(k, k + 1 < half ? k + 1 : 0);
  // Written as k + 1 < count, so that the last vertex is left for the closing line below.
  for (size_t k = half; k + 1 < count; ++k)
    line(k, k + 1);
  line(count - 1, half);
  for (size_t j = 0; j < half; ++j)
    line(j, half + j);
}

void GeoFilterRender::drawLine_(UTILS::GeoFilter* filter, double beginLat, double beginLon, double beginAlt,
                                double endLat, double endLon, double endAlt)
{
  // Both colours and both stipples are the same, so the line shows one plain colour along its
  // length.
  const unsigned int color = filter->getColor();
  record_(filter, context_.createAnimatedLine(beginLat, beginLon, beginAlt, endLat, endLon, endAlt, SOLID_STIPPLE,
    SOLID_STIPPLE, color, color, filter->getWidth(), ARC_SEGMENTS, SHIFTS_PER_SECOND, BEGIN_TIME, END_TIME,
    DISABLE_DEPTH));
}

void GeoFilterRender::record_(UTILS::GeoFilter* filter, int id)
{
  // A failed draw leaves no entry, so a later removal never passes FAILURE_ID to the context.
  if (id != DrawnObjectManager::FAILURE_ID)
    drawnObjects_.emplace(filter, id);
}

}
