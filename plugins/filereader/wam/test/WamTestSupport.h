#pragma once

// Record lines of the WAM tests, built as field vectors or as file text.

#include <map>
#include <string>
#include <vector>

namespace wamTest
{

/// The fields of a line: the keyword, `count` fields in all (keyword counted), the given ones set.
inline std::vector<std::string> line(const std::string& keyword, size_t count,
  const std::map<size_t, std::string>& values = {})
{
  std::vector<std::string> fields(count);
  fields[0] = keyword;
  for (const auto& value : values)
    fields.at(value.first) = value.second;
  return fields;
}

/// The fields joined by backslashes.
inline std::string text(const std::vector<std::string>& fields)
{
  std::string joined;
  for (size_t i = 0; i < fields.size(); ++i)
    joined += (i == 0 ? "" : "\\") + fields[i];
  return joined;
}

}
