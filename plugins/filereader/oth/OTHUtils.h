#pragma once

#include <cstddef>
#include <string>
#include <vector>

class DateTime;

// Field codecs of OTH-Gold messages. The set classes keep every field as the text it had in
// the message; these free functions decode that text on demand and encode values back into
// it: token counts, month names, date-time groups with their check digit, latitude,
// longitude and altitude text, uncertainty-ellipse axes and bearings, and the folding of a
// set's text into network lines. Values handed out are in radians, metres and seconds; the
// text forms use degrees, minutes, feet, nautical miles and the other units of each field.
// The conversion factors are those of the format (feet to metres 0.30479999, kiloyards
// 914.39999861, yards 0.91439997), not the rounder textbook ones.
//
// Text helpers: text is cut by position (counted from 1 here) or at a character (the text
// before a missing character is the whole text, the text after it is empty); numbers are read
// in the decimal form of strtod and integers like base-10 strtol, in the "C" locale whatever the process locale,
// and text that holds no number reads 0.
//
// Everything is stateless and may run on any thread; only getTime writes, to the standard
// error stream, when a conversion throws.

namespace OthLib
{

/// Month names in calendar order, index 0 (January) to 11.
extern const char* const MONTHS[12];

/// Feet to metres, as the format converts them.
inline constexpr double FEET_TO_METRES = 0.30479999;
/// Hundreds of feet, the unit of an ALT height, to metres.
inline constexpr double HUNDREDS_OF_FEET_TO_METRES = 100.0 * FEET_TO_METRES;
/// Metres to feet, as altitudes are written.
inline constexpr double METRES_TO_FEET = 3.28084;
/// Metres per second to knots.
inline constexpr double MPS_TO_KNOTS = 1.9438445;
/// Knots to metres per second.
inline constexpr double KNOTS_TO_MPS = 0.51444444;
/// Kilometres per hour to metres per second.
inline constexpr double KPH_TO_MPS = 0.27777778;
/// Fathoms to metres.
inline constexpr double FATHOMS_TO_METRES = 1.82879994;
/// Speeds of this many knots or more are not written.
inline constexpr double MAX_WRITTEN_KNOTS = 9999.0;
/// Longest line of a folded set.
inline constexpr size_t NETWORK_LINE_LENGTH = 68;

// ---- text helpers shared by the set classes ----

/// A copy with the white space that isspace accepts removed at both ends.
std::string trimmed(const std::string& text);
/// The text before the first `c`; the whole text when `c` does not occur.
std::string textBefore(const std::string& text, char c);
/// The text after the first `c`; empty when `c` does not occur.
std::string textAfter(const std::string& text, char c);
/// `count` characters from the 1-based position `first` (what there is of them).
std::string textMid(const std::string& text, size_t first, size_t count);
/// The last `count` characters (the whole text when it is shorter).
std::string textRight(const std::string& text, size_t count);
/// Number of UTF-8 characters (bytes for ASCII text).
size_t characterCount(const std::string& text);
/// The maximal runs of characters that are not in `separators`, in order.
std::vector<std::string> tokens(const std::string& text, const char* separators);
/// The leading decimal number of the text (white space, sign, digits, point, exponent) in the "C" locale;
/// 0 when there is none. A hexadecimal number, an infinity, a NaN or a decimal past the range of a double is
/// not read: 0X10 and 1E999 read 0.
double readNumber(const std::string& text);
/// readNumber of the text times `factor`, the size of the text's unit in the units handed out; 0 where the
/// product is past the range of a double, as a decimal past it reads 0: ALT1E307 gives no height. Every
/// field read in a unit goes through here.
double readScaledNumber(const std::string& text, double factor);
/// The leading decimal integer of the text, as base-10 strtol reads it, clamped to int; 0 when there is none.
int readInteger(const std::string& text);
/// printf-style formatting in the "C" locale into a buffer of `bufferSize` bytes (terminator included);
/// text that does not fit is cut to the buffer.
std::string formatField(size_t bufferSize, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ---- decoding shared by the position sets ----

/// Catches the conversion failure in flight and writes its two lines to the standard error stream:
/// "Caught time exception while processing time from <setName>: " and the message of a
/// kelCore::TimeException (or "Caught unknown exception while processing time from <setName>."),
/// then "   MD=" with the month field and "  TIME=" with the date-time group. Call it in a catch block.
void reportTimeFailure(const std::string& setName, const std::string& month, const std::string& dateTimeGroup);
/// A course in radians, brought into [0, 2π), written as degrees with one decimal and "T".
std::string courseText(double course);
/// The course in radians of the number before the first "T"; 0 without one.
double courseOf(const std::string& field);
/// The speed in metres per second written as knots with one decimal and `unit` into `field`; left as it
/// was for 9999 knots or more, or a speed that is not a number.
void setSpeedText(double speed, const char* unit, std::string& field);
/// The uncertainty ellipse of the axis and bearing fields (OthLib::getAxisM with the flag given).
/// Returns 0 with the outputs written, 2 an axis empty, 3 or 4 the major or minor axis refused, 5 no
/// usable bearing and axes that differ by 0.0001 m or more.
int uncertaintyEllipse(const std::string& majorField, const std::string& minorField, const std::string& bearingField,
  bool nauticalMilesOnly, double& majorAxis, double& minorAxis, double& bearing);

// ---- field codecs ----

/// Number of maximal runs of characters other than "/" (empty fields are not counted).
size_t tokenCount(const std::string& text);
/// "JAN" for a month index of 0 or less, "DEC" for 11 or more, else MONTHS[month].
std::string getMonth(int month);
/// Date-time group DDHHMMZ and month name of `seconds` after 1 January 00:00:00 UTC of `referenceYear`;
/// seconds are dropped. Returns 0, or 1 after writing the fallback 010000Z and "JAN" when the seconds
/// cannot be broken down (negative, more than 1000 years) or the year is before 1900.
int setDateTimeGroup(double seconds, int referenceYear, std::string& dateTimeGroup, std::string& month);
/// setDateTimeGroup, then the check digit appended to the date-time group (010000Z1 for the fallback).
void setChecksummedDateTimeGroup(double seconds, int referenceYear, std::string& dateTimeGroup, std::string& month);
/// Sum of the decimal digits of the text, modulo 10.
int calcChecksum(const std::string& text);
/// True when the field ends in a decimal digit equal to calcChecksum of the characters before it.
bool verifyChecksummedField(const std::string& field);
/// Calendar time of a checksummed date-time group and a month name, in the current UTC year.
/// Returns 0 (output filled), 1 wrong field lengths, 2 wrong check digit, 3 unreadable (output unchanged).
int getTime(const std::string& dateTimeGroup, const std::string& month, DateTime& output);
/// Latitude, longitude (radians) and altitude (metres, negative for a depth) of the three fields into
/// lla[0..2]. Returns 0, 1 null array, 2 latitude or longitude field empty, 3 wrong check digit.
int getPositionLLA(double* lla, const std::string& latitude, const std::string& longitude,
  const std::string& altitude);
/// Axis length in metres of a field such as 5NM or 5NM5; −1 length outside 2 to 9, −2 wrong check digit,
/// −3 not nautical miles while `nauticalMilesOnly`, −4 no known unit.
double getAxisM(const std::string& axis, bool nauticalMilesOnly);
/// Bearing in radians of a field such as 045T; −1 length outside 4 to 6, −2 no letter T.
double getMajorAxisBearing(const std::string& bearing);
/// The set's text broken before a run of "/" into lines of at most 68 characters, each ended by "\n".
/// A rest with no such break within 68 characters is broken at the first run of "/" after that, or kept
/// whole, so that the lines always join back into the text.
std::string formatMessageForNetwork(const std::string& text);

}
