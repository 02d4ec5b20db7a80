// The loader's handlers of the keywords that set scenario-wide values.
#include "core/extras/AngleStrings.h"
#include "core/text/NumberUtils.h"
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "utils/asilines/AsiTextChecks.h"
#include "utils/color/ColorHelpers.h"

namespace
{

bool readNumber(const std::string& token, double& value)
{
  return kelCore::isValidNumber(token, value, true);
}

// The parser reports success as 0, which is turned into true here so that both helpers read alike
// in the handlers' conditions.
bool readAngle(const std::string& token, double& radians)
{
  return kelCore::getAngleFromDegreeString(token, true, radians) == 0;
}

}

// Later lines depend on the version: asiPlatformType_ compares it with 3.0 and asiClassification_
// with 5.0, so it must be set before them. Whether a readable number is acceptable is for
// setVersion to say.
ErrorCodesUD ScenarioUD::asiVersion_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double value = 0.0;
  if (!readNumber(tokens[1], value))
    return UD_BAD_NUMBER;
  return setVersion(value);
}

// Sets the whole reference origin from one line. All values are read before setLatLonAlt, so a bad
// one leaves the earlier origin untouched.
ErrorCodesUD ScenarioUD::asiRefLLA_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 3, 4, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double latitude = 0.0;
  double longitude = 0.0;
  double altitude = 0.0;
  if (!readAngle(tokens[1], latitude) || !readAngle(tokens[2], longitude))
    return UD_SCEN_BAD_REF_ORIGIN;
  // The altitude is optional: a line with three tokens skips this read and sets the altitude to 0,
  // even if another had been given before.
  if (tokens.size() == 4 && !readNumber(tokens[3], altitude))
    return UD_SCEN_BAD_REF_ORIGIN;
  setLatLonAlt(latitude, longitude, altitude, true);
  return UD_NO_ERROR;
}

// Replaces the latitude and passes the other two values back as held. The lines for latitude,
// longitude and altitude can thus come in any order without undoing one another.
ErrorCodesUD ScenarioUD::asiRefLat_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double latitude = 0.0;
  if (!readAngle(tokens[1], latitude))
    return UD_SCEN_BAD_REF_ORIGIN;
  setLatLonAlt(latitude, refOrigin.referenceLon(), refOrigin.referenceAlt(), true);
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiRefLon_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double longitude = 0.0;
  if (!readAngle(tokens[1], longitude))
    return UD_SCEN_BAD_REF_ORIGIN;
  setLatLonAlt(refOrigin.referenceLat(), longitude, refOrigin.referenceAlt(), true);
  return UD_NO_ERROR;
}

// The altitude is a plain number, not an angle, yet a bad one returns the same origin code as a
// bad latitude or longitude.
ErrorCodesUD ScenarioUD::asiRefAlt_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double altitude = 0.0;
  if (!readNumber(tokens[1], altitude))
    return UD_SCEN_BAD_REF_ORIGIN;
  setLatLonAlt(refOrigin.referenceLat(), refOrigin.referenceLon(), altitude, true);
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiCoordSystem_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  setCoordSystem(tokens[1]);
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiWindAngle_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double angle = 0.0;
  if (!readAngle(tokens[1], angle))
    return UD_SCEN_BAD_WIND_ANGLE;
  // Assigned only after a good read, so a refused line keeps the earlier angle.
  windAngle = angle;
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiWindSpeed_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double speed = 0.0;
  if (!readNumber(tokens[1], speed))
    return UD_SCEN_BAD_WIND_SPEED;
  windSpeed = speed;
  return UD_NO_ERROR;
}

// Exactly two tokens are accepted, so a description of several words has to arrive as a single
// token.
ErrorCodesUD ScenarioUD::asiScenarioInfo_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  return setDesc(tokens[1]);
}

ErrorCodesUD ScenarioUD::asiReferenceYear_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  int32_t year = 0;
  if (!kelCore::isValidNumber(tokens[1], year, true))
    return UD_BAD_NUMBER;
  // Takes effect for the time strings read after this line, since asiCategoryData_ and
  // asiReferenceTimeECI_ pass the year held at that moment.
  setReferenceYear(year);
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiClassification_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 3, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  // Before version 5 the token goes through checkClassification and a third token is ignored. From
  // version 5 on the text is kept as written with an optional color; without one, all 32 bits are
  // set.
  if (version < 5.0)
    setClassification(checkClassification(tokens[1]));
  else
    setClassification(tokens[1], tokens.size() == 3 ? UTILS::colorGetColorInt(tokens[2].c_str(), true) : 0xFFFFFFFFu);
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiDegreeAngles_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  dataFormat.degreeAngles = udOnOffToken(tokens[1]);
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiReferenceTimeECI_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double time = 0.0;
  // The range is tested only once the parse has succeeded. Both ends belong to it, from 0 to the
  // 86400 seconds of a day: 86400.0 is accepted and 86400.5 refused.
  if (udParseTimeString(tokens[1], dataFormat.referenceYear, lineNumber, false, time) != 0 || time < 0.0 ||
      time > 86400.0)
    return UD_BAD_ECI_REF_TIME;
  dataFormat.eciRefTime = time;
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiTangentPlaneOffset_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 4, 4, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double x = 0.0;
  double y = 0.0;
  double rotation = 0.0;
  // All three values must be readable before any is applied. The offsets are plain numbers, while
  // the rotation is read as an angle in degrees.
  if (!readNumber(tokens[1], x) || !readNumber(tokens[2], y) || !readAngle(tokens[3], rotation))
    return UD_SCEN_BAD_TANGENT_PLANE;
  setTangentPlaneOffsets(x, y, rotation);
  return UD_NO_ERROR;
}

// The token is not examined here; the setter's code is returned, so a refusal by it reaches the
// caller.
ErrorCodesUD ScenarioUD::asiVerticalDatum_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  return setVerticalDatum(tokens[1]);
}

// Works like asiVerticalDatum_: the setter judges the token and its code becomes the code of the
// line.
ErrorCodesUD ScenarioUD::asiMagneticVariance_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  return setMagneticVariance(tokens[1]);
}
