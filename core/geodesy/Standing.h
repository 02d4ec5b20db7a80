#pragma once

#include "core/geodesy/Vec3.h"

namespace kelCore
{

/// How a platform comes to a fix from the fix before it.
enum class Arrival
{
  STANDS,  ///< at the place of the fix before
  RESTS,   ///< elsewhere, but with a given velocity of zero
  MOVES
};

/// Where a platform stands, the one rule by which the scenario data works a platform's velocity and heading out at a
/// fix and by which what copies a platform's fixes tells where it stands on: it stands where its earth-fixed position
/// stays within STILL of the fix before in every axis, and rests where the fix gives a velocity of zero of its own,
/// wherever its position lies (a receiver's fixes at anchor wander by up to metres). A platform that stands or rests
/// at a fix keeps there the heading it came with; one that moves heads along its velocity.
class Standing
{
public:
  /// A position change below this in each earth-fixed axis (metres) means the platform stands still.
  static constexpr double STILL = 1e-5;

  /// Whether the platform stands between the two earth-fixed positions.
  static bool stands(const Vec3& from, const Vec3& to);
  /// Whether a fix says that the platform rests there: its velocity was given, not worked out, and is zero.
  static bool restsByItsVelocity(bool velocityGiven, const Vec3& velocity);
  /// How the platform comes from the earth-fixed position `from` to a fix at `to` whose velocity is as told.
  static Arrival arrival(const Vec3& from, const Vec3& to, bool velocityGiven, const Vec3& velocity);
};

}
