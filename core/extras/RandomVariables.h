#pragma once

// Reproducible pseudo-random generators. Every generator owns its seed (a whole number held in a
// double; 0 means "not drawn yet"), so one object's draws are reproducible and independent of every
// other object's; there is no global random state. The uniform draw is the Park-Miller minimal
// standard generator (multiplier 16807, modulus 2^31 - 1), exact in double precision; the
// distributions transform its draws. One object serves one thread at a time.

#include <complex>

namespace kelCore
{

/// Advances the seed and returns a uniform draw in (0, 1); a seed of 0 first becomes 172423013.
double basicUniformVariable(double* seed);

/// A generator of real draws.
class RandomVariable
{
public:
  virtual double operator()() = 0;
  virtual ~RandomVariable() = default;

protected:
  double seed_ = 0.0;
};

/// A generator of complex draws.
class ComplexRandomVariable
{
public:
  virtual std::complex<double> operator()() = 0;
  virtual ~ComplexRandomVariable() = default;

protected:
  double seed_ = 0.0;
};

/// A generator of integer draws.
class DiscreteRandomVariable
{
public:
  virtual int operator()() = 0;
  virtual ~DiscreteRandomVariable() = default;

protected:
  double seed_ = 0.0;
};

/// Normal deviates by the polar method; every other draw returns the stored partner of a pair.
class NormalVariable : public RandomVariable
{
public:
  NormalVariable(double mean, double standardDeviation);
  double operator()() override;

private:
  double mean_;
  double standardDeviation_;
  double storedDeviate_ = 0.0;
  bool generateNext_ = true;
};

/// Pairs of normal deviates by the Box-Muller method, as the real and imaginary parts.
class GaussianVariable : public ComplexRandomVariable
{
public:
  GaussianVariable(double mean, double standardDeviation);
  std::complex<double> operator()() override;

private:
  double mean_;
  double standardDeviation_;
};

/// Uniform draws on [lower, lower + width).
class UniformVariable : public RandomVariable
{
public:
  UniformVariable(double lower, double width);
  double operator()() override;

private:
  double lower_;
  double width_;
};

/// Exponential draws of the given mean.
class ExponentialVariable : public RandomVariable
{
public:
  explicit ExponentialVariable(double mean);
  double operator()() override;

private:
  double mean_;
};

/// Poisson draws by the multiplication method.
class PoissonVariable : public DiscreteRandomVariable
{
public:
  explicit PoissonVariable(double mean);
  /// A new mean; the seed stays.
  void setMean(double mean);
  int operator()() override;

private:
  double expMinusMean_;
};

/// The number of trials up to and including the first success (at least 1); a success
/// probability of exactly 0 or 1 behaves as 0.5.
class GeometricVariable : public DiscreteRandomVariable
{
public:
  explicit GeometricVariable(double beta);
  /// A new success probability; the seed stays.
  void setBeta(double beta);
  int operator()() override;

private:
  double inverseLogQ_;
};

/// The number of successes in a number of trials.
class BinomialVariable : public DiscreteRandomVariable
{
public:
  BinomialVariable(int trials, double probability);
  int operator()() override;

private:
  int trials_;
  double probability_;
};

/// Whole numbers from lower to lower + width.
class DiscreteUniformVariable : public DiscreteRandomVariable
{
public:
  DiscreteUniformVariable(int lower, int width);
  int operator()() override;

private:
  int lower_;
  int width_;
};

}
