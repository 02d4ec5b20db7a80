#pragma once

#include <memory>
#include <QWidget>
#include <osg/observer_ptr>

namespace kelQt { class Settings; }
namespace osgEarth { class Map; }

namespace Orvane { namespace MapEditor {

class NetworkTimeouts;
class Ui_MapSettings;

/**
 * The details panel of the map itself: its name, the network time-outs of the map library (stored
 * settings, applied as they change) and, read only, the map's cache, reference systems, named
 * profile and elevation interpolation. The coordinate system type is shown empty.
 */
class MapSettings : public QWidget
{
  Q_OBJECT

public:
  MapSettings(QWidget* parent, kelQt::Settings& settings);
  ~MapSettings() override;

  /// Shows the map (observed); a null map leaves the fields as they are.
  void setMap(osgEarth::Map* map);

private slots:
  void setName_(const QString& name);

private:
  std::unique_ptr<Ui_MapSettings> ui_;
  std::unique_ptr<NetworkTimeouts> timeouts_;
  osg::observer_ptr<osgEarth::Map> map_;
};

} }
