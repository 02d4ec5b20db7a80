/*
 * Runs the SGP4 model on one element set and hands its result on in geodetic form. propagate reads
 * a new record, takes the model to the asked time, turns the inertial state earth-fixed and leaves
 * the rest to toGeodetic_ of the base class. Units change on the way: seconds to minutes for the
 * model, kilometres to metres after it.
 */
#include "plugins/filereader/orbit/PropagatorAIAA.h"

#include <cstring>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "kelNotify/Notify.h"
#include "plugins/filereader/orbit/sgp4io.h"

namespace
{

/// The size of the writable copy of an element line the reader repairs in place.
constexpr size_t LINE_BUFFER_SIZE = 130;

/// A writable, NUL-padded copy of at most LINE_BUFFER_SIZE - 1 characters of a line.
struct LineBuffer
{
  // The array is zeroed before this body runs and strncpy never reaches its last byte, so a longer
  // line is cut to 129 characters and still ends in NUL.
  explicit LineBuffer(const std::string& line) { std::strncpy(text, line.c_str(), LINE_BUFFER_SIZE - 1); }
  char text[LINE_BUFFER_SIZE] = {};
};

/// An element record read and initialised from the two lines.
AIAA::elsetrec readRecord(const std::string& line1, const std::string& line2)
{
  // The reader writes into its text, while the propagator's own lines must stay as given for the
  // next query.
  LineBuffer buffer1(line1);
  LineBuffer buffer2(line2);
  AIAA::elsetrec record;
  AIAA::twoline2rv(buffer1.text, buffer2.text, record);
  return record;
}

}

PropagatorAIAA::PropagatorAIAA(const std::string& name, const std::string& line1, const std::string& line2)
  : Propagator(name, line1, line2),
    errorMessages_{{1, "Mean elements, ecc >= 1.0 or ecc < -0.001"}, {2, "Mean motion less than 0.0"},
      {3, "Pert elements, ecc < 0.0  or  ecc > 1.0"}, {4, "Semi-latus rectum < 0.0"},
      {5, "Epoch elements are sub-orbital"}, {6, "Satellite has decayed"}}
{
}

PropagatorAIAA::~PropagatorAIAA() = default;

double PropagatorAIAA::epochGmst() const
{
  return AIAA::gstime(readRecord(line1(), line2()).jdsatepoch);
}

int PropagatorAIAA::propagate(double time, double* position, double* orientation, double* velocity) const
{
  AIAA::elsetrec record = readRecord(line1(), line2());
  double r[3];
  double v[3];
  // The model counts minutes from the epoch: 5400 s becomes 90. A failure returns before
  // toGeodetic_, so the caller's arrays stay untouched.
  if (!AIAA::sgp4(AIAA::wgs84, record, time / 60.0, r, v))
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    {
      std::ostream& out = kelNotify::notify(kelNotify::NOTIFY_ERROR);
      out << "Code [";
      // A code without an entry in the table is printed as its number.
      const auto message = errorMessages_.find(record.error);
      if (message != errorMessages_.end())
        out << message->second;
      else
        out << record.error;
      out << "] occurred with " << name() << " in AIAA::sgp4" << std::endl;
    }
    return record.error;
  }

  // The elapsed ECI time whose earth rotation is the sidereal angle of the instant.
  const double siderealAngle = AIAA::gstime(record.jdsatepoch + time / 86400.0);
  // Dividing the angle by the rotation rate gives seconds: a quarter turn, pi / 2, becomes about
  // 21541 s.
  const kelCore::Coordinate eci(kelCore::COORD_SYS_ECI, kelCore::Vec3(r[0] * 1000.0, r[1] * 1000.0, r[2] * 1000.0),
    kelCore::Vec3(0.0, 0.0, 0.0), kelCore::Vec3(v[0] * 1000.0, v[1] * 1000.0, v[2] * 1000.0),
    siderealAngle / kelCore::EARTH_ROTATION_RATE);
  kelCore::Coordinate ecef;
  kelCore::CoordinateConverter::convertEciToEcef(eci, ecef);
  const double ecefPosition[3] = {ecef.position()[0], ecef.position()[1], ecef.position()[2]};
  const double ecefVelocity[3] = {ecef.velocity()[0], ecef.velocity()[1], ecef.velocity()[2]};
  toGeodetic_(ecefPosition, ecefVelocity, position, orientation, velocity);
  return 0;
}
