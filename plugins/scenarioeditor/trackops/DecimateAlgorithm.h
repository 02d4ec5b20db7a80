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

  /**
   * Makes the decimated copy of the platform: a new platform holding a full copy of the source's children
   * and data, whose track is every point of the source's at the times execute_ keeps of the points the host
   * draws (PUDrawnPoints), and the points it makes between them. The source's data stay; under
   * append-to-source the copy takes the source's call sign and the source gets "_orig" appended. 0 on
   * success, with the copy's id in newId when given (0 there otherwise); 1 when a step of its own fails,
   * or the non-zero result of execute_ or of the host's add. After a failure the scenario is as it was:
   * a copy already made is removed and the source's call sign restored. mergeSourceCategory also records
   * on the copy that the source supplies its data.
   */
  virtual int execute(unsigned long id, unsigned long* newId, bool mergeSourceCategory);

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

  /// The call signs of the copy and of the source under the naming rule.
  void chooseCallSigns_(const std::string& callSign, std::string& copy, std::string& source) const;
  /// Steps 5 to 9 of execute on the new, empty copy.
  int fillCopy_(unsigned long copy, unsigned long source, double first, double last, bool mergeSourceCategory);

  kelCore::Vec3 pointToVec_(const DOVeri::PIPoint& point) const;
  /// The name without its final "_orig" under append-to-source when it is longer than that; else unchanged.
  std::string cleanName_(const std::string& name) const;
  /// Whether the name ends with "_orig" and is longer than that.
  static bool endsWithExtension_(const std::string& name);
  /// A double in the general notation with six significant digits: 10, 0.1, 1.23457e+06.
  static std::string formatValue_(double value);

private:
  bool appendToSource_ = false;
};

}
