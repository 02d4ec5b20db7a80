#include "utils/datatables/DataTableUtils.h"

namespace DataTableUtils
{

std::string removeEscapeSlashes(const std::string& text)
{
  std::string result = substitute(text, "\\\\", "\\", true);
  result = substitute(result, "\\\"", "\"", true);
  return substitute(result, "\\0xA", "\n", true);
}

std::string substitute(std::string text, const std::string& pattern, const std::string& replacement, bool replaceAll)
{
  if (pattern.empty())
    return text;
  std::string::size_type position = text.find(pattern);
  while (position != std::string::npos)
  {
    text.replace(position, pattern.size(), replacement);
    if (!replaceAll)
      break;
    position = text.find(pattern, position + replacement.size());
  }
  return text;
}

}
