#pragma once

#include <memory>
#include <string>
#include <vector>
#include <QMetaType>
#include "core/extras/DatumConvert.h"
#include "core/geodesy/Vec3.h"
#include "core/time/TimeStamp.h"

namespace UTILS
{

/// Converts bearings between magnetic references and altitudes between vertical
/// datums (as the core library's converter), and answers atmosphere questions,
/// for the unit contexts. Held by DatumConvertPtr; implementations are installed
/// by extensions.
class DatumConvertInterface : public kelCore::DatumConvert
{
public:
  ~DatumConvertInterface() override;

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
