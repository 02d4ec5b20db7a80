#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <osg/Vec4f>

namespace kelVis { class AnimatedLineNode; }

namespace Orvane::Plugin {

/// The look of an animated line in one entry of its timeline, shared by the animated line and the
/// bearing line commands, with the readers of their token values.
struct LineStyle
{
  uint16_t stipple1 = 0x00FF;
  uint16_t stipple2 = 0xFF00;
  osg::Vec4f color1 = osg::Vec4f(1.f, 115.f / 255.f, 0.f, 1.f);
  osg::Vec4f color2 = osg::Vec4f(0.f, 71.f / 255.f, 1.f, 1.f);
  float lineWidth = 1.f;
  float shiftsPerSecond = 60.f;
  /// Whether the line is drawn while this entry applies.
  bool on = true;

  /// "a[:b]" in hexadecimal: pattern 1 from a, pattern 2 from b or 0; false (nothing changed)
  /// without a piece.
  bool setStipple(const std::string& text);
  /// "a[:b]" in hexadecimal 0xAABBGGRR: colour 1 from a, colour 2 from b when given; false
  /// (nothing changed) without a piece.
  bool setColor(const std::string& text);
  /// A decimal number; false and 1 otherwise.
  bool setLineWidth(const std::string& text);
  /// A decimal number; false and 60 otherwise.
  bool setShifts(const std::string& text);

  /// Pushes patterns, colours, width and shift rate to the node.
  void applyTo(kelVis::AnimatedLineNode& node) const;
};

/// Reads a decimal number into a 32-bit float: the whole text, no hexadecimal form, finite.
bool readLineNumber(const std::string& text, float& value);

/// Splits a line command value into name=value tokens at ",", and hands each upper-cased name and
/// its value to `apply`, which answers whether it knows the name. Writes the warnings of `command`
/// ("ORVANE_AnimatedLine") for a value without token (showing `shownValue`), a token without "="
/// and an unknown name. False when the value holds no token.
bool forEachLineToken(const std::string& value, const std::string& shownValue, const std::string& command,
                      const std::function<bool(const std::string& name, const std::string& value)>& apply);

/// A token of a line command: its upper-case name, the record's reader of its value and the name the
/// warning for a refused value shows.
template <typename Record>
struct LineToken
{
  const char* name;
  bool (Record::*read)(const std::string&);
  const char* shownName;
};

/// Reads the value of the token `name` into the record with the table's reader, warning through the
/// record about a value the reader refuses; false when the table does not know the name.
template <typename Record, size_t N>
bool readLineToken(const LineToken<Record> (&tokens)[N], const std::string& name, const std::string& text,
                   Record& record)
{
  for (const LineToken<Record>& token : tokens)
  {
    if (name != token.name)
      continue;
    if (!(record.*token.read)(text))
      record.printWarning(token.shownName, text);
    return true;
  }
  return false;
}

}
