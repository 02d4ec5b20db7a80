#include "plugins/common/pluginutils/PURegistry.h"

#include <cstdio>
#include <cstdlib>
#include <locale>
#include <locale.h>
#include <sstream>
#include "pluginapi/PIRegistry.h"

namespace PURegistry
{

namespace
{

const char TAG_KEY[] = "COORD_REFERENCE_FRAME_TAG";
const char SYSTEM_KEY[] = "COORD_REFERENCE_FRAME_SYSTEM";
const char LAT_KEY[] = "COORD_REFERENCE_FRAME_LAT";
const char LON_KEY[] = "COORD_REFERENCE_FRAME_LON";
const char ALT_KEY[] = "COORD_REFERENCE_FRAME_ALT";
const char VERT_DATUM_KEY[] = "COORD_REFERENCE_FRAME_VERT_DATUM";
const char VERT_OFFSET_KEY[] = "COORD_REFERENCE_FRAME_VERT_OFFSET_VALUE";
const char MAG_VAR_KEY[] = "COORD_REFERENCE_FRAME_MAG_VAR";
const char MAG_VAR_VALUE_KEY[] = "COORD_REFERENCE_FRAME_MAG_VAR_VALUE";
const char TP_X_OFFSET_KEY[] = "COORD_REFERENCE_FRAME_TP_X_OFFSET";
const char TP_Y_OFFSET_KEY[] = "COORD_REFERENCE_FRAME_TP_Y_OFFSET";
const char TP_ANGLE_KEY[] = "COORD_REFERENCE_FRAME_TP_ANGLE";
const char REF_TIME_ECI_KEY[] = "COORD_REFERENCE_FRAME_REF_TIME_ECI";

/// The registry's text under the key; empty for an empty key, which names no entry.
std::string stored(const std::string& key)
{
  return key.empty() ? std::string() : PIGUI::PIRegistry::getValue(key);
}

/// The "C" locale, so that doubles read with the decimal point '.' whatever the process locale.
locale_t cLocale()
{
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

/// Reads an enumeration stored as an int, the field's value as the default.
template <typename Enumeration>
void loadEnumeration(Enumeration& field, const char* key)
{
  field = static_cast<Enumeration>(loadReg(static_cast<int>(field), key));
}

}

void saveReg(const std::string& key, const std::string& value)
{
  if (!key.empty())
    PIGUI::PIRegistry::setValue(key, value);
}

void saveReg(const std::string& key, const char* value)
{
  saveReg(key, std::string(value ? value : ""));
}

void saveReg(const std::string& key, bool value)
{
  saveReg(key, std::string(value ? "1" : "0"));
}

void saveReg(const std::string& key, int value)
{
  saveReg(key, std::to_string(value));
}

void saveReg(const std::string& key, double value)
{
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  saveReg(key, text.str());
}

void saveReg(const std::string& key, unsigned int value, bool hex)
{
  if (!hex)
  {
    saveReg(key, std::to_string(value));
    return;
  }
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08x", value);
  saveReg(key, std::string(text));
}

std::string loadReg(const std::string& defaultValue, const std::string& key)
{
  const std::string text = stored(key);
  return text.empty() ? defaultValue : text;
}

std::string loadReg(const char* defaultValue, const std::string& key)
{
  return loadReg(std::string(defaultValue ? defaultValue : ""), key);
}

bool loadReg(const bool& defaultValue, const std::string& key)
{
  const std::string text = stored(key);
  return text.empty() ? defaultValue : std::strtol(text.c_str(), nullptr, 10) != 0;
}

int loadReg(const int& defaultValue, const std::string& key)
{
  const std::string text = stored(key);
  return text.empty() ? defaultValue : static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

double loadReg(const double& defaultValue, const std::string& key)
{
  const std::string text = stored(key);
  return text.empty() ? defaultValue : strtod_l(text.c_str(), nullptr, cLocale());
}

int loadReg(const int& defaultValue, const std::string& key, int min, int max)
{
  const int value = loadReg(defaultValue, key);
  if (value < min)
    return min;
  return value > max ? max : value;
}

unsigned int loadReg(const unsigned int& defaultValue, const std::string& key, bool hex)
{
  const std::string text = stored(key);
  return text.empty() ? defaultValue : static_cast<unsigned int>(std::strtoul(text.c_str(), nullptr, hex ? 16 : 10));
}

PURegistryCoordReferenceFrame::PURegistryCoordReferenceFrame(const DOVeri::PICoordReferenceFrame& frame)
  : frame_(frame)
{
}

void PURegistryCoordReferenceFrame::getCoordReferenceFrame(DOVeri::PICoordReferenceFrame* frame) const
{
  *frame = frame_;
}

void PURegistryCoordReferenceFrame::setCoordReferenceFrame(const DOVeri::PICoordReferenceFrame& frame)
{
  frame_ = frame;
}

bool PURegistryCoordReferenceFrame::operator==(const PURegistryCoordReferenceFrame& other) const
{
  const DOVeri::PICoordReferenceFrame& a = frame_;
  const DOVeri::PICoordReferenceFrame& b = other.frame_;
  return a.coordSystem == b.coordSystem && a.verticalDatum == b.verticalDatum &&
         a.magneticVariance == b.magneticVariance && a.originLLA.x == b.originLLA.x &&
         a.originLLA.y == b.originLLA.y && a.originLLA.z == b.originLLA.z &&
         a.userVertOffsetValue == b.userVertOffsetValue && a.userMagVarValue == b.userMagVarValue &&
         a.tpXOffset == b.tpXOffset && a.tpYOffset == b.tpYOffset && a.tpAngle == b.tpAngle &&
         a.referenceTimeECI == b.referenceTimeECI;
}

void PURegistryCoordReferenceFrame::saveValues(const std::string& tag) const
{
  saveReg(TAG_KEY, tag);
  saveReg(SYSTEM_KEY, static_cast<int>(frame_.coordSystem));
  saveReg(LAT_KEY, frame_.originLLA.x);
  saveReg(LON_KEY, frame_.originLLA.y);
  saveReg(ALT_KEY, frame_.originLLA.z);
  saveReg(VERT_DATUM_KEY, static_cast<int>(frame_.verticalDatum));
  saveReg(VERT_OFFSET_KEY, frame_.userVertOffsetValue);
  saveReg(MAG_VAR_KEY, static_cast<int>(frame_.magneticVariance));
  saveReg(MAG_VAR_VALUE_KEY, frame_.userMagVarValue);
  saveReg(TP_X_OFFSET_KEY, frame_.tpXOffset);
  saveReg(TP_Y_OFFSET_KEY, frame_.tpYOffset);
  saveReg(TP_ANGLE_KEY, frame_.tpAngle);
  saveReg(REF_TIME_ECI_KEY, frame_.referenceTimeECI);
}

std::string PURegistryCoordReferenceFrame::loadValues()
{
  const std::string tag = loadReg(std::string(), TAG_KEY);
  loadEnumeration(frame_.coordSystem, SYSTEM_KEY);
  loadEnumeration(frame_.verticalDatum, VERT_DATUM_KEY);
  loadEnumeration(frame_.magneticVariance, MAG_VAR_KEY);
  frame_.originLLA.x = loadReg(frame_.originLLA.x, LAT_KEY);
  frame_.originLLA.y = loadReg(frame_.originLLA.y, LON_KEY);
  frame_.originLLA.z = loadReg(frame_.originLLA.z, ALT_KEY);
  frame_.userVertOffsetValue = loadReg(frame_.userVertOffsetValue, VERT_OFFSET_KEY);
  frame_.userMagVarValue = loadReg(frame_.userMagVarValue, MAG_VAR_VALUE_KEY);
  frame_.tpXOffset = loadReg(frame_.tpXOffset, TP_X_OFFSET_KEY);
  frame_.tpYOffset = loadReg(frame_.tpYOffset, TP_Y_OFFSET_KEY);
  frame_.tpAngle = loadReg(frame_.tpAngle, TP_ANGLE_KEY);
  frame_.referenceTimeECI = loadReg(frame_.referenceTimeECI, REF_TIME_ECI_KEY);
  return tag;
}

}
