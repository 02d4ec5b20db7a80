#include "plugins/filereader/orbit/sgp4io.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include "core/time/Angle.h"
#include "plugins/filereader/orbit/sgp4ext.h"
#include "utils/text/CLocale.h"

namespace AIAA
{

namespace
{

/// Revolutions per day to radians per minute: 1440 / 2 pi.
constexpr double XPDOTP = 1440.0 / (2.0 * M_PI);

/// Makes the C library's conversions of this thread read '.' decimal points while it lives.
class ScopedCLocale
{
public:
  ScopedCLocale() : previous_(uselocale(UTILS::cLocale())) {}
  ~ScopedCLocale() { uselocale(previous_); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
  locale_t previous_;
};

/// Replaces a blank at the column by the character.
void fillBlank(char* line, int column, char with)
{
  if (line[column] == ' ')
    line[column] = with;
}

/// Marks the implied decimal point of a signed field whose sign column is `column`: the sign moves
/// one column left, and the point takes its place.
void markImpliedPoint(char* line, int column)
{
  if (line[column] != ' ')
    line[column - 1] = line[column];
  line[column] = '.';
}

}

int fullYear(int twoDigits)
{
  return twoDigits < 57 ? twoDigits + 2000 : twoDigits + 1900;
}

void twoline2rv(char* longstr1, char* longstr2, elsetrec& satrec)
{
  double tumin, mu, radiusearthkm, xke, j2, j3, j4, j3oj2;
  getgravconst(wgs84, tumin, mu, radiusearthkm, xke, j2, j3, j4, j3oj2);
  satrec.error = 0;

  // Repair the columns (counted from 0) so that a formatted read finds every field: the
  // international designator reads as one word and the fields with implied decimal points get one.
  for (int column = 10; column <= 15; ++column)
    fillBlank(longstr1, column, '_');
  markImpliedPoint(longstr1, 44);
  fillBlank(longstr1, 7, 'U');
  fillBlank(longstr1, 9, '.');
  for (int column = 45; column <= 49; ++column)
    fillBlank(longstr1, column, '0');
  fillBlank(longstr1, 51, '0');
  markImpliedPoint(longstr1, 53);
  longstr2[25] = '.';
  for (int column = 26; column <= 32; ++column)
    fillBlank(longstr2, column, '0');
  fillBlank(longstr1, 62, '0');
  fillBlank(longstr1, 68, '0');

  int cardnumb = 0;
  int nexp = 0;
  int ibexp = 0;
  int numb = 0;
  long revnum = 0;
  long elnum = 0;
  char classification = 'U';
  char intldesg[11] = {};
  double nddotMantissa = 0.0;
  double bstarMantissa = 0.0;
  double ignored = 0.0;
  {
    const ScopedCLocale cLocale;
    std::sscanf(longstr1, "%2d %5ld %1c %10s %2d %12lf %11lf %7lf %2d %7lf %2d %2d %6ld ", &cardnumb,
      &satrec.satnum, &classification, intldesg, &satrec.epochyr, &satrec.epochdays, &satrec.ndot,
      &nddotMantissa, &nexp, &bstarMantissa, &ibexp, &numb, &elnum);
    // A blank first mean-motion column leaves a field of ten characters, else of eleven.
    const char* format = longstr2[52] == ' ' ? "%2d %5ld %9lf %9lf %8lf %9lf %9lf %10lf %6ld %lf %lf %lf \n"
                                             : "%2d %5ld %9lf %9lf %8lf %9lf %9lf %11lf %6ld %lf %lf %lf \n";
    std::sscanf(longstr2, format, &cardnumb, &satrec.satnum, &satrec.inclo, &satrec.nodeo, &satrec.ecco,
      &satrec.argpo, &satrec.mo, &satrec.no, &revnum, &ignored, &ignored, &ignored);
  }

  // Units of the model: radians, minutes and earth radii.
  satrec.no = satrec.no / XPDOTP;
  satrec.nddot = nddotMantissa * std::pow(10.0, nexp);
  satrec.bstar = bstarMantissa * std::pow(10.0, ibexp);
  satrec.a = std::pow(satrec.no * tumin, -2.0 / 3.0);
  satrec.ndot = satrec.ndot / (XPDOTP * 1440.0);
  satrec.nddot = satrec.nddot / (XPDOTP * 1440.0 * 1440.0);
  satrec.inclo = satrec.inclo * kelCore::DEG2RAD;
  satrec.nodeo = satrec.nodeo * kelCore::DEG2RAD;
  satrec.argpo = satrec.argpo * kelCore::DEG2RAD;
  satrec.mo = satrec.mo * kelCore::DEG2RAD;
  satrec.alta = satrec.a * (1.0 + satrec.ecco) - 1.0;
  satrec.altp = satrec.a * (1.0 - satrec.ecco) - 1.0;

  const int year = fullYear(satrec.epochyr);
  int mon, day, hr, minute;
  double sec;
  days2mdhms(year, satrec.epochdays, mon, day, hr, minute, sec);
  jday(year, mon, day, hr, minute, sec, satrec.jdsatepoch);

  sgp4init(wgs84, 'i', static_cast<int>(satrec.satnum), satrec.jdsatepoch - 2433281.5, satrec.bstar, satrec.ecco,
    satrec.argpo, satrec.inclo, satrec.mo, satrec.no, satrec.nodeo, satrec);
}

}
