/*
 * Expands %NAME% variables by scanning for pairs of percent signs and looking up the enclosed
 * text, signs included, in a map. formatImpl_ and evaluate_ call each other for values that
 * contain '%', with a falling depth that ends the recursion. Registration and deletion both pass
 * names through validateName_, so their keys match the form the scan cuts out.
 */
#include "core/text/TextReplacer.h"

namespace kelCore
{

namespace
{

/// Depth of value expansion for each call of format: values nest through five levels.
constexpr int FORMAT_DEPTH = 4;

}

std::string IgnoreUndefinedVariables::getText(const std::string& variable) const
{
  return variable;
}

TextReplacer::TextReplacer()
  : undefinedHandler_(std::make_shared<IgnoreUndefinedVariables>())
{
}

TextReplacer::~TextReplacer() = default;

std::string TextReplacer::format(const std::string& text) const
{
  return formatImpl_(text, FORMAT_DEPTH);
}

int TextReplacer::addReplaceable(std::unique_ptr<Replaceable> replaceable)
{
  if (replaceable == nullptr)
    return 1;
  const std::string key = validateName_(replaceable->getVariableName());
  if (key.empty())
    return 1;
  replaceables_[key] = std::move(replaceable);
  return 0;
}

int TextReplacer::deleteReplaceable(const std::string& name)
{
  const auto found = replaceables_.find(validateName_(name));
  // An invalid name becomes the empty key, which addReplaceable never stores, so it ends here too.
  if (found == replaceables_.end())
    return 1;
  replaceables_.erase(found);
  return 0;
}

int TextReplacer::deleteReplaceable(Replaceable* replaceable)
{
  if (replaceable == nullptr)
    return 1;
  return deleteReplaceable(replaceable->getVariableName());
}

void TextReplacer::setUndefinedVariableHandler(std::shared_ptr<UndefinedVariableHandler> handler)
{
  undefinedHandler_ = std::move(handler);
}

std::string TextReplacer::formatImpl_(const std::string& text, int depth) const
{
  // Depths 4 down to 0 expand; at -1 the text is returned as it is, which stops a variable whose
  // value names itself.
  if (depth < 0 || text.empty())
    return text;
  std::string result;
  size_t scan = 0;
  while (scan < text.size())
  {
    const size_t open = text.find('%', scan);
    if (open == std::string::npos)
    {
      result.append(text, scan, std::string::npos);
      break;
    }
    result.append(text, scan, open - scan);
    const size_t close = text.find('%', open + 1);
    if (close == std::string::npos)
    {
      // A lone '%' and what follows it stay as written.
      result.append(text, open, std::string::npos);
      break;
    }
    result += evaluate_(text.substr(open, close - open + 1), depth);
    scan = close + 1;
  }
  return result;
}

std::string TextReplacer::evaluate_(const std::string& variable, int depth) const
{
  // Two characters can only be "%%", the escape for one percent sign.
  if (variable.size() <= 2)
    return "%";
  const auto found = replaceables_.find(variable);
  if (found != replaceables_.end())
  {
    const std::string value = found->second->getText();
    return value.find('%') == std::string::npos ? value : formatImpl_(value, depth - 1);
  }
  if (!undefinedHandler_)
    return "";
  const std::string value = undefinedHandler_->getText(variable);
  // A handler that returns the variable itself is not expanded again, as that would only ask for
  // the same name until the depth ran out.
  if (value.find('%') != std::string::npos && value != variable)
    return formatImpl_(value, depth - 1);
  return value;
}

std::string TextReplacer::validateName_(const std::string& name) const
{
  if (name.empty())
    return "";
  const size_t percent = name.find('%');
  if (percent == std::string::npos)
    return "%" + name + "%";
  // No percent sign may stand between the outer two: "%A%" passes, "%%" and "%A%B%" are refused.
  const bool enclosed = name.size() > 2 && name.front() == '%' && name.back() == '%' &&
    name.find('%', 1) == name.size() - 1;
  return enclosed ? name : "";
}

}
