/*
 * Takes a set's text apart from the front: "POS/A//B" gives the identifier POS, then "A", an empty
 * field and "B".
 */
#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

// rest_ is declared before identifier_, so it is filled before next() cuts it.
SetFields::SetFields(const std::string& text) : rest_(trimmed(text))
{
  identifier_ = next();
}

std::string SetFields::next()
{
  const size_t slash = rest_.find('/');
  if (slash == std::string::npos)
  {
    std::string field;
    // The swap empties rest_, so atEnd() turns true and further calls give empty fields.
    field.swap(rest_);
    return field;
  }
  std::string field = rest_.substr(0, slash);
  rest_.erase(0, slash + 1);
  return field;
}

}
