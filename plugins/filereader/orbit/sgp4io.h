#pragma once

#include "plugins/filereader/orbit/sgp4unit.h"

namespace AIAA
{

/// Reads the two element lines of a two-line element set into the record and initialises the model
/// with WGS-84 and operation mode 'i'. The lines are NUL-terminated writable buffers of at least 70
/// characters: the reader marks implied decimal points and fills blank fields in place so that every
/// field reads as a number. A field that does not read leaves the record's value as it was.
void twoline2rv(char* longstr1, char* longstr2, elsetrec& satrec);

}
