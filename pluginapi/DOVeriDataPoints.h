#pragma once

#include <cstdint>
#include <string>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIColor.h"

/**
 * The time-tagged states of beams, gates, lines of bearing, lasers and
 * projectors, the draw style of a line-of-bearing group, and the generic and
 * category data points. Angles are radians, lengths metres, times seconds;
 * every double is unset unless given. Several constructors take the time
 * first while the field comes last.
 */
namespace DOVeri
{

struct PIBeamPoint
{
  double azimuth;
  double elevation;
  double length; ///< metres
  double time;

  PIBeamPoint(double pointTime = PI_INVALID_DOUBLE, double az = PI_INVALID_DOUBLE, double elev = PI_INVALID_DOUBLE,
              double len = PI_INVALID_DOUBLE)
    : azimuth(az), elevation(elev), length(len), time(pointTime)
  {
  }
};

struct PIGatePoint
{
  double time;
  double azimuth;
  double elevation;
  double width;
  double height;
  double minRange; ///< metres
  double maxRange; ///< metres
  double centroid; ///< metres

  PIGatePoint(double dataTime = PI_INVALID_DOUBLE, double azim = PI_INVALID_DOUBLE, double elev = PI_INVALID_DOUBLE,
              double wid = PI_INVALID_DOUBLE, double hght = PI_INVALID_DOUBLE, double minRng = PI_INVALID_DOUBLE,
              double maxRng = PI_INVALID_DOUBLE, double cntroid = PI_INVALID_DOUBLE)
    : time(dataTime),
      azimuth(azim),
      elevation(elev),
      width(wid),
      height(hght),
      minRange(minRng),
      maxRange(maxRng),
      centroid(cntroid)
  {
  }
};

struct PILobPoint
{
  double time;
  double azimuth;
  double elevation;
  double range; ///< metres

  PILobPoint(double t = PI_INVALID_DOUBLE, double az = PI_INVALID_DOUBLE, double el = PI_INVALID_DOUBLE,
             double rng = PI_INVALID_DOUBLE)
    : time(t), azimuth(az), elevation(el), range(rng)
  {
  }
};

/// A laser's orientation.
struct PILaserPoint
{
  double azimuth;
  double elevation;
  double roll;
  double time;

  PILaserPoint(double pointTime = PI_INVALID_DOUBLE, double pointAz = PI_INVALID_DOUBLE,
               double pointElev = PI_INVALID_DOUBLE, double pointRoll = PI_INVALID_DOUBLE)
    : azimuth(pointAz), elevation(pointElev), roll(pointRoll), time(pointTime)
  {
  }
};

/// A laser's position offset, metres.
struct PILaserOffset
{
  double x;
  double y;
  double z;
  double time;

  PILaserOffset(double pointTime = PI_INVALID_DOUBLE, double pointX = PI_INVALID_DOUBLE,
                double pointY = PI_INVALID_DOUBLE, double pointZ = PI_INVALID_DOUBLE)
    : x(pointX), y(pointY), z(pointZ), time(pointTime)
  {
  }
};

struct PIProjectorPoint
{
  double time;
  double fov; ///< field of view, radians

  PIProjectorPoint(double inTime = PI_INVALID_DOUBLE, double inFov = PI_INVALID_DOUBLE) : time(inTime), fov(inFov) {}
};

/// How a line-of-bearing group is drawn from a time on: two colours, two stipple patterns and a line width.
struct PILobDrawStyle
{
  double time;
  PIColor_t color1;
  PIColor_t color2;
  uint16_t stipple1;
  uint16_t stipple2;
  uint32_t pixelWidth;

  PILobDrawStyle(double t = PI_INVALID_DOUBLE, PIColor_t c1 = PIRGBA(255, 0, 0, 255),
                 PIColor_t c2 = PIRGBA(0, 0, 255, 255), uint16_t s1 = 0xff00, uint16_t s2 = 0x00ff, uint32_t width = 2)
    : time(t), color1(c1), color2(c2), stipple1(s1), stipple2(s2), pixelWidth(width)
  {
  }
};

/// A key and value of an entity or of the scenario from a time on, current for expireTime seconds (-1: always).
struct PIGenericDataPoint
{
  double time;
  double expireTime;
  std::string tag;
  std::string data;

  PIGenericDataPoint(double pointTime = PI_INVALID_DOUBLE, double pointExpireTime = -1.0,
                     const std::string& tagString = "UNKNOWN", const std::string& dataString = "UNKNOWN")
    : time(pointTime), expireTime(pointExpireTime), tag(tagString), data(dataString)
  {
  }
};

/// The value of one category of an entity from a time on. A default point carries time -1, not the unset marker.
struct PICategoryDataPoint
{
  double time;
  std::string category;
  std::string value;

  PICategoryDataPoint(double timeVal = -1.0, const std::string& categoryString = "",
                      const std::string& valueString = "")
    : time(timeVal), category(categoryString), value(valueString)
  {
  }
};

}
