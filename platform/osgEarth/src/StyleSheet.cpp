/*
 * Turns configuration into a list of styles and back, and looks styles up by name. The constructor
 * reads each "style" child through readStyle() and hands it to addStyle(), which keeps names
 * unique, while getConfig() passes the list through writeStyle() under the same keys. A lookup
 * that misses can fall back on a default.
 */
#include <osgEarth/StyleSheet>

#include <algorithm>
#include <osgEarth/Color>

namespace osgEarth {

namespace {

Style readStyle(const Config& conf)
{
  Style style(conf.value("name"));
  if (conf.hasChild("line"))
  {
    const Config& line = conf.child("line");
    LineSymbol* symbol = style.getOrCreateLineSymbol();
    if (line.hasChild("stroke"))
      symbol->setStrokeColor(Color(line.value("stroke")));
    // The symbol's present width seeds the variable and is written back only if the key was read,
    // so an absent key keeps the symbol's default.
    float width = symbol->strokeWidth();
    if (line.get("stroke_width", width))
      symbol->setStrokeWidth(width);
    unsigned pattern = symbol->strokeStipplePattern();
    if (line.get("stroke_stipple_pattern", pattern))
      symbol->setStrokeStipplePattern(static_cast<unsigned short>(pattern));
    unsigned factor = symbol->strokeStippleFactor();
    if (line.get("stroke_stipple_factor", factor))
      symbol->setStrokeStippleFactor(factor);
  }
  return style;
}

Config writeStyle(const Style& style)
{
  Config conf("style");
  conf.set("name", style.getName());
  if (const LineSymbol* symbol = style.lineSymbol())
  {
    Config line("line");
    line.set("stroke", Color(symbol->strokeColor()).toHTML());
    line.set("stroke_width", symbol->strokeWidth());
    line.set("stroke_stipple_pattern", static_cast<unsigned>(symbol->strokeStipplePattern()));
    line.set("stroke_stipple_factor", symbol->strokeStippleFactor());
    conf.add(line);
  }
  return conf;
}

}

StyleSheet::StyleSheet(const Config& conf)
{
  for (const Config& style : conf.children("style"))
    addStyle(readStyle(style));
}

void StyleSheet::addStyle(const Style& style)
{
  const auto same = std::find_if(styles_.begin(), styles_.end(),
                                 [&](const Style& s) { return s.getName() == style.getName(); });
  // A style of the same name is replaced in place and keeps its position, which matters to
  // getDefaultStyle(), since that may return the first entry.
  if (same != styles_.end())
    *same = style;
  else
    styles_.push_back(style);
}

Style* StyleSheet::getStyle(const std::string& name, bool fallBackOnDefault)
{
  // The const overload does the search; the cast only restores the access that this non-const
  // object already grants.
  return const_cast<Style*>(static_cast<const StyleSheet*>(this)->getStyle(name, fallBackOnDefault));
}

const Style* StyleSheet::getStyle(const std::string& name, bool fallBackOnDefault) const
{
  for (const Style& style : styles_)
    if (style.getName() == name)
      return &style;
  return fallBackOnDefault ? getDefaultStyle() : nullptr;
}

Style* StyleSheet::getDefaultStyle()
{
  return const_cast<Style*>(static_cast<const StyleSheet*>(this)->getDefaultStyle());
}

const Style* StyleSheet::getDefaultStyle() const
{
  // A style named "default" wins wherever it stands; otherwise the first in the list serves, and
  // an empty sheet gives null.
  for (const Style& style : styles_)
    if (style.getName() == "default")
      return &style;
  return styles_.empty() ? nullptr : &styles_.front();
}

Config StyleSheet::getConfig() const
{
  Config conf("styles");
  for (const Style& style : styles_)
    conf.add(writeStyle(style));
  return conf;
}

}
