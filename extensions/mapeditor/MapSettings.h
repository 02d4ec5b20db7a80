#pragma once

#include <memory>
#include <QWidget>
#include <osg/observer_ptr>

class QLineEdit;
class QSpinBox;
namespace kelQt { class Settings; }
namespace osgEarth { class Map; }

namespace Orvane { namespace MapEditor {

class NetworkTimeouts;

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
  std::unique_ptr<NetworkTimeouts> timeouts_;
  osg::observer_ptr<osgEarth::Map> map_;
  QLineEdit* nameEdit_;
  QSpinBox* connectTimeoutSpin_;
  QSpinBox* dataTimeoutSpin_;
  QLineEdit* cachePathLabel_;
  QLineEdit* srsEdit_;
  QLineEdit* vsrsEdit_;
  QLineEdit* namedProfile_;
  QLineEdit* elevationInterpolation_;
  QLineEdit* coordSysType_;
};

} }
