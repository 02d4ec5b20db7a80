/*
 * Checks the random number classes against values that can be computed from their uniform
 * generator. That generator keeps its state in a double owned by the caller. The distribution
 * objects start from the same state, which makes their first draws predictable and lets two
 * objects run in step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "core/extras/RandomVariables.h"

namespace
{

using namespace kelCore;

TEST(RandomVariablesTest, UniformDrawsFollowTheMinimalStandard)
{
  // Each step multiplies the state by 16807 modulo 2147483647 and returns the state divided by
  // that modulus. A state of 0 would stay 0 under this rule, yet the first draw from it yields a
  // usable state.
  double seed = 0.0;
  EXPECT_EQ(0.08029072223244735, basicUniformVariable(&seed));
  EXPECT_EQ(172423013.0, seed);
  const double next = std::fmod(16807.0 * 172423013.0, 2147483647.0);
  EXPECT_EQ(next / 2147483647.0, basicUniformVariable(&seed));
  EXPECT_EQ(next, seed);
  seed = 1.0;
  basicUniformVariable(&seed);
  EXPECT_EQ(16807.0, seed);
}

TEST(RandomVariablesTest, NormalDrawsAreReproducibleAndAlternate)
{
  NormalVariable a(0.0, 1.0);
  NormalVariable b(0.0, 1.0);
  // The first pair from seed 0, computed by the polar method by hand.
  double seed = 0.0;
  double x = 0.0;
  double y = 0.0;
  double s = 0.0;
  // Points outside the unit circle are drawn again. An accepted point gives two normal values,
  // which successive calls hand out in turn.
  do
  {
    x = 2.0 * basicUniformVariable(&seed) - 1.0;
    y = 2.0 * basicUniformVariable(&seed) - 1.0;
    s = x * x + y * y;
  } while (s >= 1.0);
  const double f = std::sqrt(-2.0 * std::log(s) / s);
  EXPECT_EQ(x * f, a());
  EXPECT_EQ(y * f, a());
  // Two draws bring b level with a, which has used up its first pair.
  b();
  b();
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(a(), b()) << i;
  NormalVariable scaled(5.0, 2.0);
  NormalVariable unit(0.0, 1.0);
  EXPECT_DOUBLE_EQ(5.0 + 2.0 * unit(), scaled());
}

TEST(RandomVariablesTest, DistributionEdgeCases)
{
  PoissonVariable poisson(0.0);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(0, poisson());
  GeometricVariable zero(0.0);
  GeometricVariable one(1.0);
  GeometricVariable half(0.5);
  for (int i = 0; i < 20; ++i)
  {
    // The parameters 0 and 1 give the same draws as 0.5; the three objects have to be called
    // equally often to stay in step.
    const int h = half();
    EXPECT_EQ(h, zero());
    EXPECT_EQ(h, one());
    EXPECT_GE(h, 1);
  }
  BinomialVariable none(0, 0.5);
  EXPECT_EQ(0, none());
  BinomialVariable certain(7, 1.0);
  EXPECT_EQ(7, certain());
  DiscreteUniformVariable fixed(4, 0);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(4, fixed());
  UniformVariable uniform(10.0, 2.0);
  // The second argument is a width, not an upper limit: 10 + 2 * 0.0803 is about 10.16.
  EXPECT_DOUBLE_EQ(10.0 + 2.0 * 0.08029072223244735, uniform());
  ExponentialVariable exponential(3.0);
  EXPECT_DOUBLE_EQ(-3.0 * std::log(0.08029072223244735), exponential());
  GaussianVariable gaussian(1.0, 0.0);
  EXPECT_EQ(std::complex<double>(1.0, 1.0), gaussian());
}

TEST(RandomVariablesTest, PoissonDrawsHaveTheirMean)
{
  PoissonVariable poisson(3.0);
  double sum = 0.0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i)
    sum += poisson();
  // The standard deviation of this average is sqrt(3 / 20000), about 0.012, so the tolerance spans
  // about four of them.
  EXPECT_NEAR(3.0, sum / draws, 0.05);
}

}
