#pragma once

#include <string>

class DateTime;

namespace OthLib
{

/// The expanded position set (XPOS) of an OTH-Gold contact: a position report with its time to a
/// tenth of a second, its month and two-digit year (the set's own reference year: 00 to 89 are
/// 2000 to 2089, 90 to 99 are 1990 to 1999), latitude and longitude to hundredths of an arc second,
/// course, speed in knots or kilometres per hour, altitude or depth, and an uncertainty ellipse in
/// any axis unit. Every field is kept as the text it had in the message and decoded on demand;
/// values cross in radians, metres, metres per second and seconds. A plain value.
class OTHExpandedPosition
{
public:
  /// Sixteen empty fields.
  OTHExpandedPosition() = default;

  /// Reads "XPOS/" and at least three non-empty fields, the first two followed by more text. Returns 0,
  /// or 1 for any failure; fields stored before stay.
  int unpack(const std::string& text);
  /// "XPOS/" and the sixteen fields joined by "/", folded into network lines.
  std::string packToString() const;

  /// Sets the date-time group DDHHMMSS.tZ with its check digit and the month-year field from seconds since
  /// 1 January 00:00:00 of `referenceYear`; a time that cannot be broken down writes 01000000.0Z1.
  void setTime(double seconds, int referenceYear);
  /// Seconds since the start of the reference year; −1 wrong field lengths, −2 wrong check digit, −3 a date
  /// that does not exist or an unknown month (reported on the standard error stream).
  double getTime() const;
  /// The calendar time of the set. Returns 0, 1 wrong lengths, 2 wrong check digit, 3 day, month or hour out
  /// of range, 4 no digit after the seconds' point, 5 a date that does not exist or an unknown month.
  int getTime(DateTime& output) const;
  /// The four-digit year of the month-year field; −1 when the field is not 5 characters.
  int getReferenceYear() const;

  /// Writes latitude, longitude (radians) and altitude (metres; a negative one as a depth) of lla[0..2];
  /// ignores a null pointer.
  void setPosition(const double* lla);
  /// Latitude, longitude (radians) and height (metres, negative below sea level) into lla[0..2], all set to 0
  /// first. Returns 0, or 1 for a null pointer or an unreadable latitude-longitude field.
  int getPosition(double* lla) const;
  /// Writes the course (radians) as degrees with one decimal and "T".
  void setCourse(double course);
  /// The course in radians; 0 without a number.
  double getCourse() const;
  /// Writes the speed (metres per second) as knots with one decimal and "KTS"; 9999 knots or more are not written.
  void setSpeed(double speed);
  /// The speed in metres per second from knots ("KTS") or kilometres per hour ("KPH", or no unit).
  double getSpeed() const;
  /// Major and minor axis (metres) and the major axis's bearing (radians). Returns 0 when written, 2 an axis
  /// missing, 3 or 4 the major or minor axis unreadable, 5 not a circle while the bearing is missing or unreadable.
  int getUncertaintyEllipse(double& majorAxis, double& minorAxis, double& bearing) const;

  std::string dateTimeGroup;     ///< field 1: DDHHMMSS.tZ and check digit
  std::string monthYear;         ///< field 2: month and two-digit year (JAN24)
  std::string latLon;            ///< field 3: "LL:", latitude, "-", longitude
  std::string field4;            ///< field 4
  std::string majorAxisBearing;  ///< field 5: degrees and T
  std::string majorAxis;         ///< field 6: length and unit
  std::string minorAxis;         ///< field 7: length and unit
  std::string course;            ///< field 8: degrees and T
  std::string speed;             ///< field 9: knots and KTS, or kilometres per hour and KPH
  std::string altitude;          ///< field 10: height above sea level
  std::string depth;             ///< field 11: depth below sea level
  std::string field12;           ///< field 12
  std::string field13;           ///< field 13
  std::string field14;           ///< field 14
  std::string field15;           ///< field 15
  std::string field16;           ///< field 16
};

}
