/*
 * Keeps a bearing group's description and type, with a description that is never empty: the
 * constructor builds one from the id ("LOB 7" for 7), and setDescription, which assignment goes
 * through as well, refuses an empty text.
 */
#include "plugins/filereader/scenario/LOBGroupHeaderUD.h"

namespace
{
constexpr int EMPTY_DESCRIPTION = 93;
}

LOBGroupHeaderUD::LOBGroupHeaderUD(uint64_t uniqueId)
  : ObjectHeaderUD(uniqueId), description_("LOB " + std::to_string(uniqueId))
{
}

LOBGroupHeaderUD::LOBGroupHeaderUD(const LOBGroupHeaderUD& other) : ObjectHeaderUD(other)
{
  *this = other;
}

LOBGroupHeaderUD& LOBGroupHeaderUD::operator=(const LOBGroupHeaderUD& other)
{
  if (this == &other)
    return *this;
  ObjectHeaderUD::operator=(other);
  setDescription(other.description_);
  type_ = other.type_;
  return *this;
}

int LOBGroupHeaderUD::setDescription(const std::string& text)
{
  if (text.empty())
    return EMPTY_DESCRIPTION;
  description_ = text;
  return 0;
}

int LOBGroupHeaderUD::setType(UTILS::LOBGroupType_t type)
{
  type_ = type;
  return 0;
}
