/*
 * Converts numbers to and from text through string streams fixed to the classic locale, with the
 * templates instantiated here for the eight number types wider than a byte.
 */
#include "utils/datatables/CellValueCast.h"

#include <locale>
#include <sstream>

namespace UTILS
{

template <class T>
void convertValToString(const T& value, std::string* text)
{
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  if constexpr (std::is_floating_point_v<T>)
  {
    stream.setf(std::ios::fixed, std::ios::floatfield);
    // The stream's default precision of 6 applies, so 1.5f becomes "1.500000".
    stream << static_cast<double>(value);
  }
  else
    stream << value;
  *text = stream.str();
}

template <class T>
void convertStringToVal(const std::string& text, T* value)
{
  std::stringstream stream(text);
  stream.imbue(std::locale::classic());
  stream >> *value;
}

// The 8-bit types are left out because streams treat them as characters; convertCellValue takes
// them through int or strtol instead.
#define DATATABLE_TEXT_CONVERSIONS(T)                                   \
  template void convertValToString<T>(const T&, std::string*);          \
  template void convertStringToVal<T>(const std::string&, T*);
DATATABLE_TEXT_CONVERSIONS(unsigned short)
DATATABLE_TEXT_CONVERSIONS(short)
DATATABLE_TEXT_CONVERSIONS(unsigned int)
DATATABLE_TEXT_CONVERSIONS(int)
DATATABLE_TEXT_CONVERSIONS(unsigned long)
DATATABLE_TEXT_CONVERSIONS(long)
DATATABLE_TEXT_CONVERSIONS(float)
DATATABLE_TEXT_CONVERSIONS(double)
#undef DATATABLE_TEXT_CONVERSIONS

}
