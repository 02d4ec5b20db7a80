#pragma once

#include "plugins/filereader/orbit/sgp4unit.h"

namespace AIAA
{

/// The full year of a two-digit year of an element set, the epoch year or the launch year of the
/// international designator: 57 to 99 are 1957 to 1999 (the first satellite flew in 1957), every other
/// value is 20xx.
int fullYear(int twoDigits);

/// Reads the two element lines of a two-line element set into the record and initialises the model
/// with WGS-84 and operation mode 'i'. The lines are NUL-terminated writable buffers of at least 70
/// characters: the reader marks implied decimal points and fills blank fields in place so that every
/// field reads as a number. A field that does not read leaves the record's value as it was.
void twoline2rv(char* longstr1, char* longstr2, elsetrec& satrec);

}
