#include "core/extras/DatumConvertException.h"

namespace kelCore
{

DatumConvertException::DatumConvertException(const std::string& name, const std::string& description, int lineNumber)
  : Exception(name, description, lineNumber)
{
  addName_();
}

}
