#pragma once

#include <vector>
#include "core/extras/LUTAxis.h"

namespace kelCore
{
namespace LUT
{

/// A look-up table of values along one axis.
template <typename T>
class LUT1
{
public:
  /// Sets the axis and sizes the table to its samples, all T(); throws std::invalid_argument
  /// "kelCore::LUT::LUT1::initialize" when there are no samples or the minimum lies above the maximum.
  void initialize(double minX, double maxX, double stepX, unsigned int numX)
  {
    const LUTAxis axis{minX, maxX, stepX, numX};
    axis.check("kelCore::LUT::LUT1::initialize");
    x_ = axis;
    values_.assign(numX, T());
  }

  const LUTAxis& x() const { return x_; }
  T& operator()(unsigned int i) { return values_.at(i); }
  const T& operator()(unsigned int i) const { return values_.at(i); }

private:
  LUTAxis x_;
  std::vector<T> values_;
};

}
}
