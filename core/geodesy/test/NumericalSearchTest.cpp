#include "core/geodesy/NumericalSearch.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

using namespace kelCore;

namespace
{

struct Outcome
{
  NumericalSearchType state;
  double x;
  int calls;
};

/// Drives a bisection of f over [lower, upper] until it ends.
Outcome bisect(const std::function<double(double)>& f, double lower, double upper, int maxIterations,
               double tolerance)
{
  BisectionSearch search(maxIterations, tolerance);
  double x = 0.0;
  NumericalSearchType state = search.searchX(x, 0.0, lower, upper, SEARCH_BEGIN);
  int calls = 1;
  while (state <= 5 && calls < 1000)
  {
    state = search.searchX(x, f(x), lower, upper, state);
    ++calls;
  }
  return {state, x, calls};
}

/// Drives a secant search of f from x over [lower, upper] until it ends.
Outcome secant(const std::function<double(double)>& f, double x, double lower, double upper, double step,
               int maxIterations, double tolerance)
{
  LinearSearch search(maxIterations, tolerance);
  NumericalSearchType state = search.searchX(x, 0.0, lower, upper, step, SEARCH_BEGIN);
  int calls = 1;
  while (state <= 5 && calls < 1000)
  {
    state = search.searchX(x, f(x), lower, upper, step, state);
    ++calls;
  }
  return {state, x, calls};
}

}

TEST(NumericalSearchTest, BisectionVisitsBoundsThenMidpoint)
{
  BisectionSearch search(50, 1e-9);
  double lower = 0.0;
  double upper = 3.0;
  double x = 17.0;
  EXPECT_EQ(SEARCH_EVAL_FIRST, search.searchX(x, 0.0, lower, upper, SEARCH_BEGIN));
  EXPECT_EQ(0.0, x);
  EXPECT_EQ(SEARCH_EVAL_SECOND, search.searchX(x, x - 1.0, lower, upper, SEARCH_EVAL_FIRST));
  EXPECT_EQ(3.0, x);
  EXPECT_EQ(SEARCH_EVAL_NEXT, search.searchX(x, x - 1.0, lower, upper, SEARCH_EVAL_SECOND));
  EXPECT_EQ(1.5, x);
  // f(1.5) > 0 with f(0) < 0: the upper bound moves down to 1.5.
  EXPECT_EQ(SEARCH_EVAL_NEXT, search.searchX(x, x - 1.0, lower, upper, SEARCH_EVAL_NEXT));
  EXPECT_EQ(1.5, upper);
  EXPECT_EQ(0.75, x);
}

TEST(NumericalSearchTest, BisectionEndStates)
{
  const Outcome found = bisect([](double x) { return x - 1.0; }, 0.0, 3.0, 60, 1e-9);
  EXPECT_EQ(SEARCH_FOUND, found.state);
  EXPECT_NEAR(1.0, found.x, 1e-9);

  const Outcome stuck = bisect([](double x) { return x * x + 1.0; }, 0.0, 3.0, 60, 1e-9);
  EXPECT_EQ(SEARCH_STUCK, stuck.state);
  EXPECT_EQ(0.0, stuck.x);  // the end point nearer a root

  const Outcome outOfSteps = bisect([](double x) { return x - 1.0; }, 0.0, 3.0, 5, 1e-12);
  EXPECT_EQ(SEARCH_OUT_OF_STEPS, outOfSteps.state);

  // A NaN function value has no sign change: the search ends stuck.
  const Outcome nan = bisect([](double) { return std::nan(""); }, 0.0, 3.0, 60, 1e-9);
  EXPECT_EQ(SEARCH_STUCK, nan.state);
}

TEST(NumericalSearchTest, SecantFindsRootAndStepsFromStart)
{
  LinearSearch search(50, 1e-9);
  double x = 2.0;
  EXPECT_EQ(SEARCH_EVAL_FIRST, search.searchX(x, 0.0, -10, 10, 0.5, SEARCH_BEGIN));
  EXPECT_EQ(2.0, x);
  EXPECT_EQ(SEARCH_EVAL_SECOND, search.searchX(x, x * 2 - 1, -10, 10, 0.5, SEARCH_EVAL_FIRST));
  EXPECT_EQ(3.5, x);  // 2 + (2 * 0.5 + 0.5)
  EXPECT_EQ(SEARCH_EVAL_NEXT, search.searchX(x, x * 2 - 1, -10, 10, 0.5, SEARCH_EVAL_SECOND));
  EXPECT_EQ(0.5, x);  // a line is solved in one secant step

  const Outcome found = secant([](double x) { return x * x - 2.0; }, 1.0, 0.0, 3.0, 0.1, 50, 1e-12);
  EXPECT_EQ(SEARCH_FOUND, found.state);
  EXPECT_NEAR(std::sqrt(2.0), found.x, 1e-12);
}

TEST(NumericalSearchTest, SecantStuckAfterThreeClampsToOneBound)
{
  LinearSearch search(50, 1e-9);
  double x = 1.0;
  EXPECT_EQ(SEARCH_EVAL_FIRST, search.searchX(x, 0.0, 0.0, 3.0, 0.1, SEARCH_BEGIN));
  EXPECT_EQ(SEARCH_EVAL_SECOND, search.searchX(x, 6.0, 0.0, 3.0, 0.1, SEARCH_EVAL_FIRST));
  EXPECT_EQ(SEARCH_EVAL_NEXT, search.searchX(x, 6.2, 0.0, 3.0, 0.1, SEARCH_EVAL_SECOND));
  EXPECT_EQ(0.0, x);  // clamped once
  EXPECT_EQ(SEARCH_EVAL_SECOND, search.searchX(x, 5.0, 0.0, 3.0, 0.1, SEARCH_EVAL_NEXT));
  EXPECT_EQ(0.0, x);  // twice
  x = 0.5;
  EXPECT_EQ(SEARCH_EVAL_NEXT, search.searchX(x, 5.5, 0.0, 3.0, 0.1, SEARCH_EVAL_SECOND));
  EXPECT_EQ(0.0, x);  // three times
  EXPECT_EQ(SEARCH_STUCK, search.searchX(x, 5.0, 0.0, 3.0, 0.1, SEARCH_EVAL_NEXT));
}

TEST(NumericalSearchTest, SecantEndStates)
{
  // Root below the lower bound: both stored points end on the bound with equal values.
  const Outcome clamped = secant([](double x) { return x + 5.0; }, 1.0, 0.0, 3.0, 0.1, 50, 1e-9);
  EXPECT_EQ(SEARCH_STUCK, clamped.state);
  EXPECT_EQ(0.0, clamped.x);

  const Outcome flat = secant([](double) { return 4.0; }, 1.0, 0.0, 3.0, 0.1, 50, 1e-9);
  EXPECT_EQ(SEARCH_STUCK, flat.state);

  const Outcome slow = secant([](double x) { return std::exp(x) - 1.0 - 1e-3; }, 2.5, -3.0, 3.0, 0.1, 3, 1e-15);
  EXPECT_EQ(SEARCH_OUT_OF_STEPS, slow.state);

  // NaN function values never settle and end on the step limit.
  const Outcome nan = secant([](double) { return std::nan(""); }, 1.0, 0.0, 3.0, 0.1, 20, 1e-9);
  EXPECT_EQ(SEARCH_OUT_OF_STEPS, nan.state);
}
