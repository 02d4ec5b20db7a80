/*
 * Makes the core's unit types known to Qt by name at run time, through a static initialiser that
 * runs once however often the function is called.
 */
#include "qttoolkit/helpers/UnitTypes.h"

namespace kelQt
{

void registerUnitMetaTypes()
{
  static const bool registered = [] {
    qRegisterMetaType<kelCore::Units>("kelCore::Units");
    qRegisterMetaType<kelCore::TimeFormat>("kelCore::TimeFormat");
    qRegisterMetaType<kelCore::CoordinateSystem>("kelCore::CoordinateSystem");
    qRegisterMetaType<kelCore::VerticalDatum>("kelCore::VerticalDatum");
    qRegisterMetaType<kelCore::MagneticVariance>("kelCore::MagneticVariance");
    qRegisterMetaType<kelCore::GeodeticFormat>("kelCore::GeodeticFormat");
    return true;
  }();
  (void)registered;
}

}
