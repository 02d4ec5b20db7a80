/*
 * Gives the converter interface's destructor its single out-of-line definition.
 */
#include "utils/qt/DatumConvertInterface.h"

namespace UTILS
{

DatumConvertInterface::~DatumConvertInterface() = default;

}
