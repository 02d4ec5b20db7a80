#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

namespace kelCore
{
namespace LUT
{

/// One axis of a look-up table: `count` samples from `min` to `max`, `step` apart. A single
/// sample, or a step of 0, makes an axis that covers its minimum only.
struct LUTAxis
{
  double min = 0.0;
  double max = 0.0;
  double step = 0.0;
  unsigned int count = 0;

  /// Throws std::invalid_argument with `context` when there are no samples or the minimum lies above the maximum.
  void check(const std::string& context) const
  {
    if (count == 0 || min > max)
      throw std::invalid_argument(context);
  }

  /// The value of sample `index`.
  double valueAt(unsigned int index) const { return min + step * index; }

  /// Finds the sample at or below `x` and the fraction of a step from it towards the next one.
  /// False when `x` lies outside [min, max]; a fraction of 0 never needs the next sample.
  bool locate(double x, unsigned int& index, double& fraction) const
  {
    if (!(x >= min && x <= max))
      return false;
    index = 0;
    fraction = 0.0;
    if (count < 2 || step <= 0.0)
      return x == min;
    const double position = (x - min) / step;
    if (position >= count - 1)
    {
      index = count - 1;
      return true;
    }
    index = static_cast<unsigned int>(std::floor(position));
    fraction = position - index;
    return true;
  }
};

}
}
