#pragma once

#include <string>
#include <vector>
#include "pluginapi/PIColor.h"

/**
 * Typed values in the host's settings. A key is a path with "/" between its
 * levels, used exactly as given: a plug-in's keys share the key space of the
 * host's own settings, so a plug-in can read a host setting. Values persist
 * with the host's settings file. The setters answer 0 when the host stored
 * the value and 1 otherwise; the getters answer the default when the key
 * holds no value of a convertible type or the request is not served.
 */
namespace ZADezuri
{

/// Stores a text under the key; 0 stored, 1 not.
int setSettingsValueStr(const std::string& key, const std::string& value);
/// Stores an integer under the key; 0 stored, 1 not.
int setSettingsValueInt(const std::string& key, int value);
/// Stores a number under the key; 0 stored, 1 not.
int setSettingsValueDouble(const std::string& key, double value);
/// Stores a yes/no value under the key; 0 stored, 1 not.
int setSettingsValueBool(const std::string& key, bool value);
/// Stores a colour under the key (the host holds it as 0xAARRGGBB); 0 stored, 1 not.
int setSettingsValueColor(const std::string& key, PIColor_t value);
/// Stores the texts under the key as one list; 0 stored, 1 not.
int setSettingsValueStringVec(const std::string& key, const std::vector<std::string>& values);

/// The value of the key as text, or the default.
std::string getSettingsValueStr(const std::string& key, const std::string& defaultValue = "");
/// The value of the key as an integer (0 for a text that is no number), or the default.
int getSettingsValueInt(const std::string& key, int defaultValue = 0);
/// The value of the key as a number, or the default.
double getSettingsValueDouble(const std::string& key, double defaultValue = 0.0);
/// The value of the key as yes/no, or the default.
bool getSettingsValueBool(const std::string& key, bool defaultValue);
/// The colour of the key; a missing key is created with the default, which is answered.
PIColor_t getSettingsValueColor(const std::string& key, PIColor_t defaultValue = 0);
/// The list of the key, or a copy of the default values; empty when the request is not served.
std::vector<std::string> getSettingsValueStringVec(const std::string& key,
                                                   const std::vector<std::string>& defaultValues = {});
/// Whether the key holds a value; false when not served.
bool doesSettingExist(const std::string& key);

}
