#pragma once

// Fills a memory data store with the entities that the scene tests draw.

#include <string>
#include <osg/CoordinateSystemNode>
#include <osg/Math>
#include "core/geodesy/CoordinateConverter.h"
#include "kelData/MemoryDataStore.h"

namespace kelVisTest {

class StoreBuilder
{
public:
  explicit StoreBuilder(kelData::DataStore& store) : store_(store) {}

  /// A platform of that name and colour (0xRRGGBBAA).
  kelData::ObjectId addPlatform(const std::string& name, uint32_t color = 0xFFFFFFFF)
  {
    kelData::DataStore::Transaction txn;
    const kelData::ObjectId id = store_.addPlatform(&txn)->id();
    kelData::CommonPrefs* common = store_.mutable_commonPrefs(id, &txn);
    common->set_name(name);
    common->set_color(color);
    txn.commit();
    return id;
  }

  /// An update at `time`: latitude and longitude in degrees, altitude in metres, yaw in degrees.
  void addPlatformUpdate(kelData::ObjectId id, double time, double lat, double lon, double alt, double yaw = 0.0)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformUpdate* update = addPosition_(id, time, lat, lon, alt, txn);
    // Level flight at that heading, as ECEF Euler angles.
    kelCore::Vec3 ecefOrientation;
    kelCore::CoordinateConverter::convertGeodeticOriToEcef(
      kelCore::Vec3(osg::DegreesToRadians(lat), osg::DegreesToRadians(lon), alt),
      kelCore::Vec3(osg::DegreesToRadians(yaw), 0.0, 0.0), ecefOrientation);
    update->set_psi(static_cast<float>(ecefOrientation[0]));
    update->set_theta(static_cast<float>(ecefOrientation[1]));
    update->set_phi(static_cast<float>(ecefOrientation[2]));
    txn.commit();
  }

  /// An update at `time` of a position alone, without angles.
  void addPlatformPosition(kelData::ObjectId id, double time, double lat, double lon, double alt)
  {
    kelData::DataStore::Transaction txn;
    addPosition_(id, time, lat, lon, alt, txn);
    txn.commit();
  }

  /// A beam on `host` with full widths in degrees, in that colour.
  kelData::ObjectId addBeam(kelData::ObjectId host, double horizontalWidth, double verticalWidth, uint32_t color)
  {
    kelData::DataStore::Transaction txn;
    kelData::BeamProperties* properties = store_.addBeam(&txn);
    properties->set_hostid(host);
    const kelData::ObjectId id = properties->id();
    kelData::BeamPrefs* prefs = store_.mutable_beamPrefs(id, &txn);
    prefs->set_horizontalwidth(osg::DegreesToRadians(horizontalWidth));
    prefs->set_verticalwidth(osg::DegreesToRadians(verticalWidth));
    prefs->set_beamdrawmode(kelData::BeamPrefs::SOLID);
    prefs->mutable_commonprefs()->set_color(color);
    txn.commit();
    return id;
  }

  /// A beam update: azimuth and elevation in degrees, range in metres.
  void addBeamUpdate(kelData::ObjectId id, double time, double azimuth, double elevation, double range)
  {
    kelData::DataStore::Transaction txn;
    kelData::BeamUpdate* update = store_.addBeamUpdate(id, &txn);
    update->set_time(time);
    update->set_azimuth(osg::DegreesToRadians(azimuth));
    update->set_elevation(osg::DegreesToRadians(elevation));
    update->set_range(range);
    txn.commit();
  }

  /// A solid gate on `host` in that colour.
  kelData::ObjectId addGate(kelData::ObjectId host, uint32_t color)
  {
    kelData::DataStore::Transaction txn;
    kelData::GateProperties* properties = store_.addGate(&txn);
    properties->set_hostid(host);
    const kelData::ObjectId id = properties->id();
    kelData::GatePrefs* prefs = store_.mutable_gatePrefs(id, &txn);
    prefs->set_fillpattern(kelData::GatePrefs::SOLID);
    prefs->mutable_commonprefs()->set_color(color);
    txn.commit();
    return id;
  }

  /// A gate update: angles in degrees, ranges in metres.
  void addGateUpdate(kelData::ObjectId id, double time, double azimuth, double elevation, double width, double height,
    double minRange, double maxRange)
  {
    kelData::DataStore::Transaction txn;
    kelData::GateUpdate* update = store_.addGateUpdate(id, &txn);
    update->set_time(time);
    update->set_azimuth(osg::DegreesToRadians(azimuth));
    update->set_elevation(osg::DegreesToRadians(elevation));
    update->set_width(osg::DegreesToRadians(width));
    update->set_height(osg::DegreesToRadians(height));
    update->set_minrange(minRange);
    update->set_maxrange(maxRange);
    update->set_centroid((minRange + maxRange) / 2.0);
    txn.commit();
  }

  /// A laser on `host` in that colour, `width` pixels wide, reaching `maxRange` metres.
  kelData::ObjectId addLaser(kelData::ObjectId host, uint32_t color, int width, double maxRange)
  {
    kelData::DataStore::Transaction txn;
    kelData::LaserProperties* properties = store_.addLaser(&txn);
    properties->set_hostid(host);
    const kelData::ObjectId id = properties->id();
    kelData::LaserPrefs* prefs = store_.mutable_laserPrefs(id, &txn);
    prefs->set_laserwidth(width);
    prefs->set_maxrange(maxRange);
    prefs->mutable_commonprefs()->set_color(color);
    txn.commit();
    return id;
  }

  /// A laser update: its yaw in degrees from north, level.
  void addLaserUpdate(kelData::ObjectId id, double time, double yaw)
  {
    kelData::DataStore::Transaction txn;
    kelData::LaserUpdate* update = store_.addLaserUpdate(id, &txn);
    update->set_time(time);
    update->mutable_orientation()->set_yaw(osg::DegreesToRadians(yaw));
    txn.commit();
  }

  /// A line-of-bearing group on `host` drawn in `color` (its first colour), `width` pixels wide.
  kelData::ObjectId addLobGroup(kelData::ObjectId host, uint32_t color, int width)
  {
    kelData::DataStore::Transaction txn;
    kelData::LobGroupProperties* properties = store_.addLobGroup(&txn);
    properties->set_hostid(host);
    const kelData::ObjectId id = properties->id();
    kelData::LobGroupPrefs* prefs = store_.mutable_lobGroupPrefs(id, &txn);
    prefs->set_color1(color);
    prefs->set_lobwidth(width);
    txn.commit();
    return id;
  }

  /// A line-of-bearing update of one bearing: azimuth and elevation in degrees, range in metres.
  void addLobGroupUpdate(kelData::ObjectId id, double time, double azimuth, double elevation, double range)
  {
    kelData::DataStore::Transaction txn;
    kelData::LobGroupUpdate* update = store_.addLobGroupUpdate(id, &txn);
    update->set_time(time);
    kelData::LobGroupUpdatePoint* point = update->add_datapoints();
    point->set_time(time);
    point->set_azimuth(osg::DegreesToRadians(azimuth));
    point->set_elevation(osg::DegreesToRadians(elevation));
    point->set_range(range);
    txn.commit();
  }

  /// A projector on `host` showing its frustum in that colour.
  kelData::ObjectId addProjector(kelData::ObjectId host, uint32_t color)
  {
    kelData::DataStore::Transaction txn;
    kelData::ProjectorProperties* properties = store_.addProjector(&txn);
    properties->set_hostid(host);
    const kelData::ObjectId id = properties->id();
    kelData::ProjectorPrefs* prefs = store_.mutable_projectorPrefs(id, &txn);
    prefs->set_showfrustum(true);
    prefs->mutable_commonprefs()->set_color(color);
    txn.commit();
    return id;
  }

  /// A projector update: its field of view in degrees.
  void addProjectorUpdate(kelData::ObjectId id, double time, double fov)
  {
    kelData::DataStore::Transaction txn;
    kelData::ProjectorUpdate* update = store_.addProjectorUpdate(id, &txn);
    update->set_time(time);
    update->set_fov(osg::DegreesToRadians(fov));
    txn.commit();
  }

  /// A custom rendering on `host` (0: none) in that colour.
  kelData::ObjectId addCustomRendering(kelData::ObjectId host, uint32_t color)
  {
    kelData::DataStore::Transaction txn;
    kelData::CustomRenderingProperties* properties = store_.addCustomRendering(&txn);
    properties->set_hostid(host);
    const kelData::ObjectId id = properties->id();
    store_.mutable_customRenderingPrefs(id, &txn)->mutable_commonprefs()->set_color(color);
    txn.commit();
    return id;
  }

  /// Names an entity.
  void setName(kelData::ObjectId id, const std::string& name)
  {
    kelData::DataStore::Transaction txn;
    store_.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
  }

  /// Switches an entity's label on or off, drawn in that colour.
  void setLabel(kelData::ObjectId id, bool draw, uint32_t color)
  {
    kelData::DataStore::Transaction txn;
    kelData::LabelPrefs* label = store_.mutable_commonPrefs(id, &txn)->mutable_labelprefs();
    label->set_draw(draw);
    label->set_color(color);
    txn.commit();
  }

  /// Switches an entity's draw flag.
  void setDraw(kelData::ObjectId id, bool draw)
  {
    kelData::DataStore::Transaction txn;
    store_.mutable_commonPrefs(id, &txn)->set_draw(draw);
    txn.commit();
  }

  /// The ECEF position of a latitude, longitude (degrees) and altitude.
  static osg::Vec3d ecef(double lat, double lon, double alt)
  {
    osg::Vec3d out;
    wgs84_->convertLatLongHeightToXYZ(osg::DegreesToRadians(lat), osg::DegreesToRadians(lon), alt, out.x(), out.y(), out.z());
    return out;
  }

private:
  /// A new update of the platform at `time`, at that place, in the transaction.
  kelData::PlatformUpdate* addPosition_(kelData::ObjectId id, double time, double lat, double lon, double alt,
                                        kelData::DataStore::Transaction& txn)
  {
    const osg::Vec3d position = ecef(lat, lon, alt);
    kelData::PlatformUpdate* update = store_.addPlatformUpdate(id, &txn);
    update->set_time(time);
    update->set_x(position.x());
    update->set_y(position.y());
    update->set_z(position.z());
    return update;
  }

  kelData::DataStore& store_;
  static inline const osg::ref_ptr<osg::EllipsoidModel> wgs84_ = new osg::EllipsoidModel;
};

}
