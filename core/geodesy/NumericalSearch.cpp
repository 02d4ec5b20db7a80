/*
 * Searches for a zero of a function that the caller evaluates. The caller starts with
 * SEARCH_BEGIN, evaluates at the x handed back, and passes that value in with the returned state
 * until found, stuck or out of steps. BisectionSearch halves a bracket, while LinearSearch follows
 * secants from the caller's x. Points and counters live in the object, so it serves one search at
 * a time.
 */
#include "core/geodesy/NumericalSearch.h"

#include <cmath>

namespace kelCore
{

BisectionSearch::BisectionSearch(int maxIterations, double tolerance)
  : maxIterations_(maxIterations), tolerance_(tolerance)
{
}

NumericalSearchType BisectionSearch::searchX(double& x, double fx, double& lowerBound, double& upperBound,
                                             NumericalSearchType state)
{
  if (state == SEARCH_BEGIN)
  {
    count_ = 1;
    x1_ = x2_ = f1_ = f2_ = 0.0;
    x = lowerBound;
    return SEARCH_EVAL_FIRST;
  }
  if (tolerance_ > std::fabs(fx))
    return SEARCH_FOUND;
  ++count_;
  if (state == SEARCH_EVAL_FIRST)
  {
    x1_ = x;
    f1_ = fx;
    x = upperBound;
    return SEARCH_EVAL_SECOND;
  }
  if (state == SEARCH_EVAL_SECOND)
  {
    x2_ = x;
    f2_ = fx;
    x = (x1_ + x2_) / 2.0;
    return SEARCH_EVAL_NEXT;
  }
  // count_ runs one ahead of the evaluations: with a limit of 10, the tenth value ends the search
  // unless it is within tolerance.
  if (count_ > maxIterations_)
    return SEARCH_OUT_OF_STEPS;
  if (fx * f1_ < 0.0)
  {
    x2_ = x;
    f2_ = fx;
    upperBound = x;
  }
  else if (fx * f2_ < 0.0)
  {
    x1_ = x;
    f1_ = fx;
    lowerBound = x;
  }
  else
  {
    // No sign change left in the bracket: settle on the better end point.
    if (std::fabs(fx) > std::fabs(f1_) && std::fabs(f1_) < std::fabs(f2_))
      x = x1_;
    else if (std::fabs(fx) > std::fabs(f2_) && std::fabs(f1_) > std::fabs(f2_))
      x = x2_;
    return SEARCH_STUCK;
  }
  x = (x1_ + x2_) / 2.0;
  return SEARCH_EVAL_NEXT;
}

LinearSearch::LinearSearch(int maxIterations, double tolerance)
  : maxIterations_(maxIterations), tolerance_(tolerance)
{
}

NumericalSearchType LinearSearch::searchX(double& x, double fx, double lowerBound, double upperBound, double step,
                                          NumericalSearchType state)
{
  if (state == SEARCH_BEGIN)
  {
    count_ = 1;
    lowerClamps_ = upperClamps_ = 0;
    x1_ = x2_ = f1_ = f2_ = 0.0;
    return SEARCH_EVAL_FIRST;
  }
  if (tolerance_ > std::fabs(fx))
    return SEARCH_FOUND;
  ++count_;
  if (state == SEARCH_EVAL_FIRST)
  {
    x1_ = x;
    f1_ = fx;
    // The added step keeps the move nonzero at x = 0; x = 2 with step 0.01 gives 2.03.
    x = x + (std::fabs(x) * step + step);
    return SEARCH_EVAL_SECOND;
  }
  if (count_ > maxIterations_)
    return SEARCH_OUT_OF_STEPS;
  // Three clamps at one bound with no in-range estimate between them end the search.
  if (lowerClamps_ > 2 || upperClamps_ > 2)
    return SEARCH_STUCK;
  // The newest point replaces the two stored points in turn.
  if (state == SEARCH_EVAL_SECOND)
  {
    x2_ = x;
    f2_ = fx;
  }
  else
  {
    x1_ = x;
    f1_ = fx;
  }
  // Equal values would make the secant below divide by zero.
  if (f1_ == f2_)
    return SEARCH_STUCK;
  x = x1_ - (x2_ - x1_) * f1_ / (f2_ - f1_);
  if (x < lowerBound)
  {
    x = lowerBound;
    ++lowerClamps_;
  }
  else if (x > upperBound)
  {
    x = upperBound;
    ++upperClamps_;
  }
  else
  {
    lowerClamps_ = upperClamps_ = 0;
  }
  return state == SEARCH_EVAL_SECOND ? SEARCH_EVAL_NEXT : SEARCH_EVAL_SECOND;
}

}
