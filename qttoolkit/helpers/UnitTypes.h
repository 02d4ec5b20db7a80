#pragma once

// The core's unit and enumeration types as Qt meta types, so that item data and properties hold
// them by value. Each is registered with Qt on its first use through unitMetaTypeIds().

#include <QMetaType>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/DatumTypes.h"
#include "core/geodesy/Units.h"
#include "core/time/TimeFormatter.h"

Q_DECLARE_METATYPE(kelCore::Units)
Q_DECLARE_METATYPE(kelCore::TimeFormat)
Q_DECLARE_METATYPE(kelCore::CoordinateSystem)
Q_DECLARE_METATYPE(kelCore::VerticalDatum)
Q_DECLARE_METATYPE(kelCore::MagneticVariance)
Q_DECLARE_METATYPE(kelCore::GeodeticFormat)

namespace kelQt
{

/// Registers the six types under their qualified names ("kelCore::Units" and so on) on the first call.
void registerUnitMetaTypes();

}
