/*
 * Shapes the draws of one uniform generator into normal, exponential and discrete distributions.
 * Each call advances the object's own seed through basicUniformVariable, except when a normal
 * deviate is already stored. Seeds start at 0, so new objects of one class with equal parameters
 * repeat the same sequence.
 */
#include "core/extras/RandomVariables.h"

#include <cmath>
#include "core/time/Angle.h"

namespace kelCore
{

namespace
{
const double MODULUS = 2147483647.0;
const double MULTIPLIER = 16807.0;
const double FIRST_SEED = 172423013.0;

double inverseLogQ(double beta)
{
  // A beta of 0 would divide by log(1) = 0, and 1 would take the logarithm of 0.
  const double q = (beta == 0.0 || beta == 1.0) ? 0.5 : 1.0 - beta;
  return 1.0 / std::log(q);
}
}

double basicUniformVariable(double* seed)
{
  if (*seed == 0.0)
  {
    *seed = FIRST_SEED;
    return FIRST_SEED / MODULUS;
  }
  // The product stays below 2^53, so the double holds it exactly. A seed of 200000 gives
  // 3361400000, k = 1 and the new seed 1213916353.
  const double product = MULTIPLIER * *seed;
  const double k = std::floor(product / MODULUS);
  *seed = product - k * MODULUS;
  return *seed / MODULUS;
}

NormalVariable::NormalVariable(double mean, double standardDeviation)
  : mean_(mean),
    standardDeviation_(standardDeviation)
{
}

double NormalVariable::operator()()
{
  double deviate = storedDeviate_;
  if (generateNext_)
  {
    double x = 0.0;
    double y = 0.0;
    double s = 0.0;
    do
    {
      x = 2.0 * basicUniformVariable(&seed_) - 1.0;
      y = 2.0 * basicUniformVariable(&seed_) - 1.0;
      // Points outside the unit circle are redrawn, so the number of seed steps per pair varies.
      s = x * x + y * y;
    } while (s >= 1.0);
    // Guards the logarithm and the division at the circle's centre.
    const double f = s == 0.0 ? 0.0 : std::sqrt(-2.0 * std::log(s) / s);
    deviate = x * f;
    storedDeviate_ = y * f;
  }
  generateNext_ = !generateNext_;
  return standardDeviation_ * deviate + mean_;
}

GaussianVariable::GaussianVariable(double mean, double standardDeviation)
  : mean_(mean),
    standardDeviation_(standardDeviation)
{
}

std::complex<double> GaussianVariable::operator()()
{
  const double u1 = basicUniformVariable(&seed_);
  const double u2 = basicUniformVariable(&seed_);
  const double r = u1 == 1.0 ? 0.0 : standardDeviation_ * std::sqrt(-2.0 * std::log(1.0 - u1));
  const double theta = TWO_PI * u2;
  return {mean_ + r * std::cos(theta), mean_ + r * std::sin(theta)};
}

UniformVariable::UniformVariable(double lower, double width)
  : lower_(lower),
    width_(width)
{
}

double UniformVariable::operator()()
{
  return lower_ + width_ * basicUniformVariable(&seed_);
}

ExponentialVariable::ExponentialVariable(double mean)
  : mean_(mean)
{
}

double ExponentialVariable::operator()()
{
  double u = basicUniformVariable(&seed_);
  // Keeps the logarithm finite.
  if (u == 0.0)
    u = 0.1;
  return -mean_ * std::log(u);
}

PoissonVariable::PoissonVariable(double mean)
  : expMinusMean_(std::exp(-mean))
{
}

void PoissonVariable::setMean(double mean)
{
  expMinusMean_ = std::exp(-mean);
}

int PoissonVariable::operator()()
{
  // Each factor is a fresh draw.
  double p = basicUniformVariable(&seed_);
  // With mean 1 the threshold is about 0.368: draws of 0.6, 0.7 and 0.5 give products 0.6, 0.42
  // and 0.21, so the result is 2.
  if (p < expMinusMean_)
    return 0;
  int n = 0;
  do
  {
    ++n;
    p *= basicUniformVariable(&seed_);
  } while (p >= expMinusMean_);
  return n;
}

GeometricVariable::GeometricVariable(double beta)
  : inverseLogQ_(inverseLogQ(beta))
{
}

void GeometricVariable::setBeta(double beta)
{
  inverseLogQ_ = inverseLogQ(beta);
}

int GeometricVariable::operator()()
{
  double u = basicUniformVariable(&seed_);
  if (u == 0.0)
    u = 0.1;
  // For beta 0.5 and u = 0.3, -1.443 * -1.204 is about 1.74, truncated to 1, giving 2.
  return static_cast<int>(inverseLogQ_ * std::log(u)) + 1;
}

BinomialVariable::BinomialVariable(int trials, double probability)
  : trials_(trials),
    probability_(probability)
{
}

int BinomialVariable::operator()()
{
  int count = 0;
  // Takes one draw per trial; zero or negative trials give 0.
  for (int trial = 0; trial < trials_; ++trial)
    if (probability_ >= basicUniformVariable(&seed_))
      ++count;
  return count;
}

DiscreteUniformVariable::DiscreteUniformVariable(int lower, int width)
  : lower_(lower),
    width_(width)
{
}

int DiscreteUniformVariable::operator()()
{
  // Adding 0.5 before truncation makes the upper end reachable: with lower 0 and width 2, a draw
  // of 0.9 gives 2.3 and so 2.
  return static_cast<int>(lower_ + width_ * basicUniformVariable(&seed_) + 0.5);
}

}
