/*
 * Converts radar cross sections between square metres and decibels, and angles from degrees to
 * radians.
 */
#include "core/extras/RcsUnits.h"

#include <cmath>
#include "core/time/Angle.h"

namespace kelCore
{

float rcsDecibels(float squareMetres)
{
  // The test keeps zero and negative values away from log10; 100 square metres gives 20.
  return squareMetres > 0.0f ? 10.0f * std::log10(squareMetres) : NO_RCS_DB;
}

float rcsSquareMetres(double decibels)
{
  return static_cast<float>(std::pow(10.0, 0.1 * decibels));
}

float rcsRadians(double degrees)
{
  return static_cast<float>(degrees * DEG2RAD);
}

}
