#pragma once

#include <string>

/**
 * Typed values in the host's plug-in registry, the plug-in's own store of texts by key. Each type has
 * one text form, shared with the other plug-ins and the Python bindings that read the same entries:
 * - texts as they are;
 * - bool as "1" or "0", read back as the leading decimal integer not being 0;
 * - int and unsigned int in decimal, or an unsigned int as "0x" and 8 lower-case hexadecimal digits
 *   (255 is 0x000000ff), read back as the leading integer of that base, cut to 32 bits;
 * - double in the standard stream's default form, which keeps 6 significant digits only (38.123456789
 *   is written as 38.1235, 1234567 as 1.23457e+06), read back as the leading floating-point number.
 *   Both directions use the decimal point '.' whatever the process locale.
 * A key that holds no text, or empty text, reads as the default given; text that does not begin with a
 * number reads as 0 (or false), not as the default. Nothing is reported: a write with an empty key
 * stores nothing.
 */
namespace PURegistry
{

void saveReg(const std::string& key, const std::string& value);
/// A null pointer writes empty text.
void saveReg(const std::string& key, const char* value);
void saveReg(const std::string& key, bool value);
void saveReg(const std::string& key, int value);
void saveReg(const std::string& key, double value);
/// In decimal, or in the "0x" form when `hex` is set.
void saveReg(const std::string& key, unsigned int value, bool hex);

/// The stored text, or the default when there is none.
std::string loadReg(const std::string& defaultValue, const std::string& key);
/// The stored text, or the default when there is none; a null default is empty text.
std::string loadReg(const char* defaultValue, const std::string& key);
bool loadReg(const bool& defaultValue, const std::string& key);
int loadReg(const int& defaultValue, const std::string& key);
double loadReg(const double& defaultValue, const std::string& key);
/// As the int form, then clamped into [min, max] (the default too).
int loadReg(const int& defaultValue, const std::string& key, int min, int max);
/// Read in base 16 (an "0x" prefix accepted) when `hex` is set, else in base 10.
unsigned int loadReg(const unsigned int& defaultValue, const std::string& key, bool hex);

}
