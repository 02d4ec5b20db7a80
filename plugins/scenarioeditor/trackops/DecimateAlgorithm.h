#pragma once

#include <string>
#include <vector>
#include "core/geodesy/Vec3.h"
#include "pluginapi/PIPlatformPoint.h"

namespace QtSep
{

/// The call-sign extension of a source platform whose decimated copy takes its call sign.
inline constexpr char ORIGINAL_EXTENSION[] = "_orig";

/**
 * The base of the decimation algorithms, which thin a platform's track: each keeps a subset of a
 * time-ordered point list in earth-centred metres, and names its result (the suffix of the decimated
 * platform and the text of its audit entry) from its parameters.
 */
class DecimateAlgorithm
{
public:
  virtual ~DecimateAlgorithm() = default;

  /// Whether the source platform takes the "_orig" call sign and its copy the source's.
  virtual void setAppendToSource(bool appendToSource);

  /// The audit text of the decimated platform of the name.
  virtual std::string auditText(const std::string& name) const = 0;

  /**
   * Appends the points to keep, in input order, to the output, which callers pass empty; 0 on success.
   * The input is never changed.
   */
  virtual int execute_(const std::vector<DOVeri::PIPlatformPoint>& input,
    std::vector<DOVeri::PIPlatformPoint>& output) = 0;

protected:
  /// The name suffix of the decimated platform.
  virtual std::string algoSuffix_() const = 0;

  kelCore::Vec3 pointToVec_(const DOVeri::PIPoint& point) const;
  /// The name without its final "_orig" under append-to-source when it is longer than that; else unchanged.
  std::string cleanName_(const std::string& name) const;
  /// A double in the general notation with six significant digits: 10, 0.1, 1.23457e+06.
  static std::string formatValue_(double value);

private:
  bool appendToSource_ = false;
};

}
