#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/geodesy/CoordinateConverter.h"
#include "kelNotify/Notify.h"

// Converts arbitrary values between arbitrary systems: any bit pattern, NaN and infinity
// included, must end with 0 or 1 and never crash or hang. The bytes are read as a system
// pair, flags, then doubles for the origin, the tangent-plane settings and the coordinate;
// whatever follows is also read as a coordinate-system name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool quiet = [] {
    kelNotify::setNotifyLevel(kelNotify::NOTIFY_FATAL);
    return true;
  }();
  (void)quiet;

  constexpr size_t doubles = 3 + 3 + 3 * 4 + 1;
  if (size < 3 + doubles * sizeof(double))
    return 0;
  double v[doubles];
  std::memcpy(v, data + 3, sizeof(v));
  const auto from = static_cast<kelCore::CoordinateSystem>(data[0] % 10);
  const auto to = static_cast<kelCore::CoordinateSystem>(data[1] % 10);
  const uint8_t flags = data[2];

  kelCore::CoordinateConverter converter;
  if (flags & 1)
    converter.setReferenceOrigin(v[0], v[1], v[2]);
  converter.setTangentPlaneOffsets(v[3], v[4], v[5]);

  kelCore::Coordinate input(from, kelCore::Vec3(v[6], v[7], v[8]), v[18]);
  if (flags & 2)
    input.setVelocity(v[9], v[10], v[11]);
  if (flags & 4)
    input.setOrientation(v[12], v[13], v[14]);
  if (flags & 8)
    input.setAcceleration(v[15], v[16], v[17]);

  kelCore::Coordinate output;
  const int rc = converter.convert(input, output, to);
  if (rc != 0 && rc != 1)
    std::abort();

  const size_t used = 3 + sizeof(v);
  kelCore::CoordinateSystem named = kelCore::COORD_SYS_NONE;
  const std::string name(reinterpret_cast<const char*>(data + used), size - used);
  if (kelCore::coordinateSystemFromString(name, named) == 1 && named != kelCore::COORD_SYS_LLA)
    std::abort();
  return 0;
}
