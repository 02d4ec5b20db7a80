/*
 * Copies a style deeply: each copy gets its own LineSymbol, so changing one style's line leaves
 * the other untouched, and a style without a line copies as null.
 */
#include <osgEarth/Style>

namespace osgEarth {

Style::Style(const Style& rhs)
  : name_(rhs.name_), line_(rhs.line_.valid() ? new LineSymbol(*rhs.line_) : nullptr), clipToHorizon_(rhs.clipToHorizon_)
{
}

Style& Style::operator=(const Style& rhs)
{
  if (this != &rhs)
  {
    name_ = rhs.name_;
    line_ = rhs.line_.valid() ? new LineSymbol(*rhs.line_) : nullptr;
    clipToHorizon_ = rhs.clipToHorizon_;
  }
  return *this;
}

LineSymbol* Style::getOrCreateLineSymbol()
{
  if (!line_.valid())
    line_ = new LineSymbol;
  return line_.get();
}

}
