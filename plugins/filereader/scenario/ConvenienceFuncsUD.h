#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "utils/files/DirectoryRecurse.h"

class BaseMotionStateUD;

// The token, time and angle helpers that every record's Load and every keyword handler of the
// scenario model use. Angles are radians; their messages go to the model's error stream.

/// The time of a state that was never set.
inline constexpr double UD_BOGUS_TIME = -987654321.0;

/// True, after writing its message, when the number of tokens (the keyword included) lies outside
/// [minimum, maximum].
bool udCheckNumTokens(const std::string& fileName, uint64_t numTokens, uint64_t minimum, uint64_t maximum,
  uint64_t lineNumber);
/// Reads a time token in the reference year into `time`: 53 when the text is no time, 54 for a
/// negative time (except -1 when accepted), else 0. The output holds whatever the text gave.
ErrorCodesUD udParseTimeString(const std::string& token, int referenceYear, uint64_t lineNumber, bool acceptMinusOne,
  double& time);
/// Reads a number token as an angle in radians (converting from degrees when asked), wrapped by mode
/// 1 into [0, 2pi) or by mode 2 into (-pi, pi]; false, with 0 in the output, when it is no number.
bool udRadianConvert(bool degrees, int wrapMode, const std::string& token, double& angle);

/// True when the value is neither infinite nor a NaN.
bool udIsFinite(double value);
/// True when all three values are finite.
bool udIsFinite(const double* triple);
/// True when the magnitude exceeds 2pi + 0.0001.
bool udIsBadAngle(double value);
/// True when one of the three values is a bad angle.
bool udIsBadAngle(const double* triple);
/// True when the magnitude exceeds pi/2 + 0.0001.
bool udIsBadElevAngle(double value);
/// True when one of the three values is a bad elevation.
bool udIsBadElevAngle(const double* triple);
/// True when the magnitude exceeds the largest single-precision value.
bool udIsFltMax(double value);
/// True when one of the three values exceeds the largest single-precision value.
bool udIsFltMax(const double* triple);

/// Wraps yaw into [0, 2pi) and pitch and roll into (-pi, pi]; nothing for a null pointer.
void udFixOrientationAngles(double* orientation);
/// Gives the state the bogus time (when asked and given) and clears the active flag (when given).
void udSetBogusTimeAndActiveFalse(bool setTime, BaseMotionStateUD* state, bool* active);
/// Reads an entity id token: a whole unsigned decimal number that fits 64 bits and is not 0 unless
/// zero is allowed. The output holds the number read (0 when none).
bool udGetObjectID(const std::string& token, uint64_t& id, bool allowZero);

/// The value of an on/off command token: on for "true", "on" or "yes" in any case and for a
/// token whose leading decimal integer is 1; off otherwise (the empty token included).
bool udOnOffToken(const std::string& token);

/// A directory-walk callback that collects the names of the files it is handed.
class ListRecurseExecute : public UTILS::DirectoryRecurse::RecurseExecute
{
public:
  /// Appends the name; always 0, so the walk goes on.
  int processFile(const std::string& fileName) override;
  /// The names in the order they came, duplicates included.
  std::vector<std::string> filesList() const { return files_; }

private:
  std::vector<std::string> files_;
};
