/*
 * Gives the null results of a default-built editor set, whose destructor is defined here.
 */
#include "plugins/common/prefsdictionary/FieldEditors.h"

namespace Orvane::Dictionary
{

FieldEditors::~FieldEditors() = default;

FieldEditors::Factory FieldEditors::enumList(const std::shared_ptr<EnumDictionary>&) const
{
  return nullptr;
}

}
