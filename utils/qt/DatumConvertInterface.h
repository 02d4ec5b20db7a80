#pragma once

#include <memory>
#include <string>
#include <vector>
#include <QMetaType>
#include "geodesy/CoordinateSystem.h"
#include "geodesy/DatumTypes.h"
#include "geodesy/Vec3.h"
#include "time/TimeStamp.h"

namespace UTILS
{

/// Converts bearings between magnetic references and altitudes between vertical
/// datums, and answers atmosphere questions, for the unit contexts. Held by
/// DatumConvertPtr; implementations are installed by extensions.
class DatumConvertInterface
{
public:
  virtual ~DatumConvertInterface();

  /// The bearing at the position (in `coordSys`) and time, converted from the input to the output reference;
  /// `userOffset` is the variance of the user-defined reference.
  virtual double convertMagneticDatum(const kelCore::Vec3& position, const kelCore::TimeStamp& time, double bearing,
    kelCore::CoordinateSystem coordSys, kelCore::MagneticVariance inputDatum, kelCore::MagneticVariance outputDatum,
    double userOffset) const = 0;
  /// The altitude (the position's third component) converted from the input to the output datum;
  /// `userOffset` is the offset of the user-defined datum.
  virtual double convertVerticalDatum(const kelCore::Vec3& position, const kelCore::TimeStamp& time,
    kelCore::CoordinateSystem coordSys, kelCore::VerticalDatum inputDatum, kelCore::VerticalDatum outputDatum,
    double userOffset) = 0;
  /// Appends the names of the atmosphere models that can be selected.
  virtual void getAtmosphereModelNames(std::vector<std::string>& names) = 0;
  /// Selects an atmosphere model; 0 on success.
  virtual int setAtmosphereModelName(const std::string& name) = 0;
  /// Writes the speed of sound at the place and time into `speedSound`; 0 on success.
  virtual int getSpeedSound(const kelCore::TimeStamp& time, double lat, double lon, double alt, double& speedSound) = 0;
  /// Writes the Mach number of the speed at the place and time into `mach`; 0 on success.
  virtual int getMach(const kelCore::TimeStamp& time, double lat, double lon, double alt, double speed,
    double& mach) = 0;
};

/// Shared ownership of a converter; the name under which signals and slots carry it.
typedef std::shared_ptr<DatumConvertInterface> DatumConvertPtr;

}

Q_DECLARE_METATYPE(UTILS::DatumConvertPtr)
