#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "plugins/filereader/engine/CommandParser.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "core/time/Angle.h"
#include "core/text/NumberUtils.h"

namespace AsiInterface
{

/**
 * The common part of every scenario-file keyword command: the keyword name,
 * the error and warning flags, the line number and the message manager, one
 * way to report a problem ("Line <n> <keyword>: <text>"), and the checks and
 * conversions that the keyword commands share. The helpers report through
 * setMessage and return true when they fail. Stage 1 (executeStage1) parses a
 * line; stage 2 (transmit) and clone belong to the reader's subclasses.
 */
class BaseParser : public FileReaderPlugin::CommandParser
{
public:
  /// How radianConvert_ brings an angle into range.
  enum AngleFix
  {
    NO_FIX = 0,                   ///< the angle as given
    ZERO_TO_TWO_PI = 1,           ///< [0, 2 pi)
    ZERO_TO_TWO_PI_INCLUSIVE = 2, ///< (0, 2 pi]: whole turns become 2 pi
    MINUS_PI_TO_PI = 3            ///< [-pi, pi]
  };

  explicit BaseParser(const std::string& name);

  std::string name() const override;
  void setName(const std::string& name) override;
  void setMessageManager(FileReaderPlugin::MessageManager* messages) override;
  /// True; the commands whose stage 1 later lines depend on answer false.
  bool canDelayStage1() const override;
  // Final and inline: the second stage of every line asks both.
  bool hasError() final { return error_; }
  bool hasWarning() final { return warning_; }
  uint64_t lineNumber() const override;
  void setLineNumber(uint64_t line) override;
  /// Reports "Line <n> <keyword>: " + text with the command's line number.
  void setMessage(ZADezuri::NotifySeverity severity, const std::string& text) override;
  /// Sets the error flag (fatal, error) or warning flag (warning), then hands the text to the manager, if any.
  void setMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line) override;

protected:
  /// Counts include the keyword; warns "Expecting <n> argument(s)" unless actual equals expected.
  bool validateNumberOfTokens_(size_t expected, size_t actual);
  /// Warns "Expecting at least <n> argument(s)" when fewer than minimum tokens are given.
  bool validateAtLeastTokens_(size_t minimum, size_t actual);
  /// Warns for too few tokens; "Expecting less than <maximum - 1> argument(s)" as an error for too many.
  bool validateRangeTokens_(size_t minimum, size_t maximum, size_t actual);

  /// Seconds since the start of the reference year; -1 passes only with allowMinusOne, other negatives are
  /// "Invalid time"; a time text that cannot be read reports its reason.
  bool parseTimeString_(std::string_view text, int referenceYear, uint64_t unused, bool allowMinusOne,
                        double& result);
  /// A plain number in degrees (converted) or radians brought into the fix's range; reports nothing. Inline, and
  /// only an angle out of range takes a call: the angles of every data line pass here.
  bool radianConvert_(bool inDegrees, AngleFix fix, std::string_view token, double& result) const
  {
    if (!kelCore::isValidNumber(token, result, true))
    {
      result = 0.0;
      return true;
    }
    const double x = inDegrees ? result * kelCore::DEG2RAD : result;
    result = isInRange_(x, fix) ? x : fixAngle_(x, fix);
    return false;
  }
  /// WGS84, MSL or a user offset in metres; otherwise "Unknown argument".
  bool setVerticalDatum_(std::string_view token, DOVeri::PICoordReferenceFrame& frame);
  /// WMM, TRUE or a user variance angle; otherwise "Unknown argument".
  bool setMagneticVariance_(std::string_view token, DOVeri::PICoordReferenceFrame& frame);
  /// A system name or a number up to 9; otherwise "Unrecognized argument for the CoordSystem".
  bool setCoordinateSystem_(std::string_view token, DOVeri::PICoordReferenceFrame& frame);
  /// A colour name (half transparent), "0x" hexadecimal or decimal value of a line as red-green-blue-alpha.
  static PIColor_t readColor_(std::string_view token);

private:
  /// Whether the fix leaves the angle as it is.
  static bool isInRange_(double x, AngleFix fix)
  {
    switch (fix)
    {
    case NO_FIX:
      return true;
    case ZERO_TO_TWO_PI:
      return x >= 0.0 && x < kelCore::TWO_PI;
    case MINUS_PI_TO_PI:
      return std::fabs(x) <= kelCore::PI;
    default:
      return false;
    }
  }
  /// The angle brought into the fix's range.
  static double fixAngle_(double x, AngleFix fix);
  /// Reports "<prefix><count> argument(s)" at the severity.
  void reportArguments_(ZADezuri::NotifySeverity severity, const std::string& prefix, size_t tokens);

  /// The keyword name, kept once for the process (keptName): a copy of a command, one per line read, copies no text.
  std::string_view name_;
  bool error_ = false;
  bool warning_ = false;
  uint64_t line_ = 0;
  FileReaderPlugin::MessageManager* messages_ = nullptr;
};

}
