#pragma once

#include "core/time/Exception.h"

namespace kelCore
{

/// Thrown by a datum conversion that cannot be made; what() begins with "kelCore::DatumConvertException : ".
class DatumConvertException : public Exception
{
public:
  DatumConvertException(const std::string& name, const std::string& description, int lineNumber);
};

}
