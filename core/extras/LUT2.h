#pragma once

#include <vector>
#include "core/extras/LUTAxis.h"

namespace kelCore
{
namespace LUT
{

/// A look-up table of values over two axes, held as `x().count` rows of `y().count` values.
template <typename T>
class LUT2
{
public:
  /// Sets both axes and sizes the table, all T(); throws std::invalid_argument
  /// "kelCore::LUT::LUT2::initialize" when an axis has no samples or its minimum lies above its maximum.
  void initialize(double minX, double maxX, double stepX, unsigned int numX,
    double minY, double maxY, double stepY, unsigned int numY)
  {
    const LUTAxis x{minX, maxX, stepX, numX};
    const LUTAxis y{minY, maxY, stepY, numY};
    x.check("kelCore::LUT::LUT2::initialize");
    y.check("kelCore::LUT::LUT2::initialize");
    x_ = x;
    y_ = y;
    values_.assign(static_cast<size_t>(numX) * numY, T());
  }

  const LUTAxis& x() const { return x_; }
  const LUTAxis& y() const { return y_; }
  T& operator()(unsigned int i, unsigned int j) { return values_.at(index_(i, j)); }
  const T& operator()(unsigned int i, unsigned int j) const { return values_.at(index_(i, j)); }

private:
  size_t index_(unsigned int i, unsigned int j) const
  {
    if (j >= y_.count)
      throw std::out_of_range("kelCore::LUT::LUT2: column out of range");
    return static_cast<size_t>(i) * y_.count + j;
  }

  LUTAxis x_;
  LUTAxis y_;
  std::vector<T> values_;
};

}
}
