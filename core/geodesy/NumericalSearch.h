#pragma once

namespace kelCore
{

// Root searches that the caller drives one step at a time: the caller passes
// the state the search last returned (SEARCH_BEGIN to start) together with
// f evaluated where the search left x, until a state above 5 comes back.
// BisectionSearch halves a bracketing interval (it needs a sign change
// between the bounds and narrows the bracket by a factor of two per step);
// LinearSearch takes secant steps clamped to the bounds (superlinear near a
// simple root, stuck after three clamps in a row to the same bound). Both
// end with SEARCH_FOUND once |f| is strictly below the tolerance.

/// State exchanged between a caller and a search.
enum NumericalSearchType : int
{
  SEARCH_BEGIN = 1,        ///< the caller starts a new search
  SEARCH_EVAL_FIRST = 2,   ///< evaluate f at the first point, then call again with this state
  SEARCH_EVAL_SECOND = 3,  ///< evaluate f at the second point, then call again with this state
  SEARCH_EVAL_NEXT = 4,    ///< evaluate f at the next point, then call again with this state
  SEARCH_FOUND = 6,        ///< |f| fell below the tolerance at the current x
  SEARCH_STUCK = 7,        ///< the search cannot continue
  SEARCH_OUT_OF_STEPS = 9  ///< more iterations than allowed
};

/// Bisection between a lower and an upper bound.
class BisectionSearch
{
public:
  /// A search allowed maxIterations steps that ends when |f| < tolerance.
  BisectionSearch(int maxIterations, double tolerance);

  /// One step: reads f at x, moves x (and narrows the bounds) and returns the next state.
  NumericalSearchType searchX(double& x, double fx, double& lowerBound, double& upperBound,
                              NumericalSearchType state);

private:
  double x1_ = 0.0;
  double x2_ = 0.0;
  double f1_ = 0.0;
  double f2_ = 0.0;
  int count_ = 0;
  int maxIterations_;
  double tolerance_;
};

/// Secant search clamped to a lower and an upper bound.
class LinearSearch
{
public:
  /// A search allowed maxIterations steps that ends when |f| < tolerance.
  LinearSearch(int maxIterations, double tolerance);

  /// One step: reads f at x, moves x within the bounds and returns the next state. The second
  /// point of a search lies at x + (|x| step + step).
  NumericalSearchType searchX(double& x, double fx, double lowerBound, double upperBound, double step,
                              NumericalSearchType state);

private:
  double x1_ = 0.0;
  double x2_ = 0.0;
  double f1_ = 0.0;
  double f2_ = 0.0;
  int count_ = 0;
  int lowerClamps_ = 0;
  int upperClamps_ = 0;
  int maxIterations_;
  double tolerance_;
};

}
