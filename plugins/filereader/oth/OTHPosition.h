#pragma once

#include <string>

class DateTime;

namespace OthLib
{

/// The position set (POS) of an OTH-Gold contact: a reported position with its time, course,
/// speed and uncertainty ellipse. Every field is kept as the text it had in the message; the
/// getters decode it on demand and the setters encode values into text of the same form. The
/// set's time carries no year: it counts in the current UTC year. Values cross in radians,
/// metres, metres per second and seconds. A plain value; position 13 of the set is not kept.
class OTHPosition
{
public:
  /// All fields empty.
  OTHPosition() = default;

  /// Reads "POS/" and at least four non-empty fields. Returns 0, 1 for an empty text or a missing
  /// field 1 to 4, 2 when the text is not a POS set; fields stored before a failure stay.
  int unpack(const std::string& text);
  /// "POS/" and the seventeen positions joined by "/" (position 13 empty), folded into network lines.
  std::string packToString() const;

  /// Sets the date-time group (with its check digit) and the month from seconds since 1 January
  /// 00:00:00 UTC of `referenceYear`; a time that cannot be broken down writes 010000Z1 and "JAN".
  void setTime(double seconds, int referenceYear);
  /// Seconds since 1 January 00:00:00 UTC of the current year; −1 wrong field lengths, −2 wrong check
  /// digit, −3 a date that does not exist or an unknown month (reported on the standard error stream).
  double getTime() const;
  /// The calendar time of the date-time group in the current year; the result codes of OthLib::getTime.
  int getTime(DateTime& output) const;

  /// Writes latitude and longitude (radians) and altitude (metres) of lla[0..2]; ignores a null pointer.
  void setPosition(const double* lla);
  /// Latitude, longitude (radians) and altitude (metres) into lla[0..2]; the codes of OthLib::getPositionLLA.
  int getPosition(double* lla) const;
  /// Writes the course (radians) as degrees with one decimal and "T".
  void setCourse(double course);
  /// The course in radians; 0 without a number.
  double getCourse() const;
  /// Writes the speed (metres per second) as knots with one decimal and "K"; 9999 knots or more are not written.
  void setSpeed(double speed);
  /// The speed in metres per second; 0 without the letter K or a number.
  double getSpeed() const;
  /// Major and minor axis (metres) and the major axis's bearing (radians) of the ellipse given in nautical
  /// miles. Returns 0 when written, 2 an axis missing, 3 or 4 the major or minor axis unreadable, 5 not a
  /// circle while the bearing is missing or unreadable.
  int getUncertaintyEllipse(double& majorAxis, double& minorAxis, double& bearing) const;

  std::string time;              ///< position 1: checksummed date-time group, 8 characters
  std::string month;             ///< position 2: three-letter month
  std::string latitude;          ///< position 3: latitude with check digit
  std::string longitude;         ///< position 4: longitude with check digit
  std::string field5;            ///< position 5
  std::string majorAxisBearing;  ///< position 6: degrees and T
  std::string majorAxis;         ///< position 7: nautical miles
  std::string minorAxis;         ///< position 8: nautical miles
  std::string course;            ///< position 9: degrees and T
  std::string speed;             ///< position 10: knots and K
  std::string altitude;          ///< position 11: ALT and hundreds of feet, or feet and FT
  std::string field12;           ///< position 12
  std::string field14;           ///< position 14
  std::string field15;           ///< position 15
  std::string field16;           ///< position 16
  std::string field17;           ///< position 17
};

}
