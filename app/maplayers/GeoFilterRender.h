#pragma once

#include <map>
#include <memory>

namespace PIServer
{
class BaseScenario;
class PluginApiContext;
class ServiceManager;
}
namespace UTILS
{
class GeoFilter;
class GeoFilter2DPolygon;
class GeoFilter3DVolume;
class GeoFilterCircle;
}

namespace Orvane::Plugin
{

/**
 * Draws the visible geo-filters in the scene with the plug-in API's lines and circles, and keeps the drawing in
 * step with the geo-filter service: added, removed, replaced and changed filters are drawn anew, and everything
 * is drawn again when a scenario is created. The drawn objects belong to the drawn-object manager behind the
 * API context; this class only remembers their ids. GUI thread only; it must go before the service manager and
 * the scenario that it was given.
 */
class GeoFilterRender
{
public:
  GeoFilterRender(PIServer::PluginApiContext& context, PIServer::ServiceManager& services,
                  PIServer::BaseScenario& scenario);
  virtual ~GeoFilterRender();
  GeoFilterRender(const GeoFilterRender&) = delete;
  GeoFilterRender& operator=(const GeoFilterRender&) = delete;

private:
  class Client;
  class Listener;
  class ModeChangeObserver;

  void filterAdded_(UTILS::GeoFilter* filter);
  void filterRemoved_(UTILS::GeoFilter* filter);
  void clearedAll_();
  /// filterAdded_ for every filter of the connected service, in its order; nothing without a service.
  void drawAllFilters_();
  void drawCircleInORVANE_(UTILS::GeoFilterCircle* circle);
  void drawPolygonInORVANE_(UTILS::GeoFilter2DPolygon* polygon);
  void drawVolumeInORVANE_(UTILS::GeoFilter3DVolume* volume);
  /// One solid line of the filter's colour and width from one geodetic point to another (radians, metres).
  void drawLine_(UTILS::GeoFilter* filter, double beginLat, double beginLon, double beginAlt, double endLat,
                 double endLon, double endAlt);
  /// Remembers the id of an object drawn for the filter, unless nothing was drawn.
  void record_(UTILS::GeoFilter* filter, int id);

  PIServer::PluginApiContext& context_;
  PIServer::ServiceManager& services_;
  PIServer::BaseScenario& scenario_;
  std::unique_ptr<Client> client_;
  std::shared_ptr<ModeChangeObserver> modeObserver_;
  std::multimap<UTILS::GeoFilter*, int> drawnObjects_;
};

}
