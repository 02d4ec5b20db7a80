/*
 * Forwards both text helpers to the core string utilities; substitute takes its text by value so
 * that it can move it onward.
 */
#include "utils/datatables/DataTableUtils.h"

#include <utility>
#include "core/text/StringUtils.h"

namespace DataTableUtils
{

std::string removeEscapeSlashes(const std::string& text)
{
  return kelCore::StringUtils::removeEscapeSlashes(text);
}

std::string substitute(std::string text, const std::string& pattern, const std::string& replacement, bool replaceAll)
{
  return kelCore::StringUtils::substitute(std::move(text), pattern, replacement, replaceAll);
}

}
