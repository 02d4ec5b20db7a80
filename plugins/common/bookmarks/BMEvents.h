#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "core/time/TimeStamp.h"

class QWidget;

namespace UTILS {
class FilenameFormatter;
}
namespace XML {
class XmlTree;
class XmlWriter;
}

namespace Ternelo2 {
namespace BookmarkEvents {

class DocumentationFormatter;
class FrameSignalProvider;

/**
 * The abstract base of every bookmark: a comment or a timed event that acts
 * on the host when the scenario clock reaches its time. It holds no data;
 * every event type keeps its own time and settings.
 */
class BMEvent
{
public:
  enum HorizontalAlignment
  {
    ALIGN_LEFT = 0,
    ALIGN_CENTER = 1,
    ALIGN_RIGHT = 2
  };
  enum VerticalAlignment
  {
    ALIGN_TOP = 0,
    ALIGN_MIDDLE = 1,
    ALIGN_BOTTOM = 2
  };

  virtual ~BMEvent() = default;

  /// A new event of the same type with the same time and settings; the caller owns it.
  virtual BMEvent* clone() const = 0;
  /// Same type and the same settings.
  virtual bool operator==(const BMEvent& other) const = 0;
  /// One step of execution at the clock time `now`; true only when the event
  /// has just paused or moved the clock, which ends the list's pass.
  virtual bool execute(const kelCore::TimeStamp& now, bool isJump) = 0;
  /// Whether the settings can be carried out.
  virtual bool isEventValid() const = 0;
  virtual bool canPreview() const = 0;
  virtual void preview(bool show) = 0;
  /// Clears any effect left on screen and forgets that the event has run;
  /// true when there was such an effect.
  virtual bool cancel() = 0;
  /// The display name of the event's kind; for a comment, its category.
  virtual std::string userCategoryString() const = 0;
  /// One line describing the settings.
  virtual std::string userTextString() const = 0;
  /// True when this event may not stand at the same time as `other`.
  virtual bool isMutuallyExclusiveTo(const BMEvent* other) const = 0;
  virtual kelCore::TimeStamp timeStamp() const = 0;
  virtual void setTimeStamp(const kelCore::TimeStamp& time) = 0;
  /// The category tag that names the type in bookmark index files and in the registry.
  virtual std::string serializeCategory() const = 0;
  /// The text form; file names are compressed through the formatter when one is given.
  virtual std::string serializeText(const UTILS::FilenameFormatter* formatter) const = 0;
  /// Reads a text form; file names are expanded through the formatter when one is given. Never throws.
  virtual void setText(const std::string& text, const UTILS::FilenameFormatter* formatter) = 0;
  /// The type's name in bookmark XML files.
  virtual std::string xmlEventType() const = 0;
  /// Writes the child elements of the event's element in a bookmark XML file.
  virtual void toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter* formatter) const = 0;
  /// Reads the event's element; missing elements take defaults. Never throws.
  virtual void fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter) = 0;
  /// Builds the type's editor inside `parent`, which owns it.
  virtual void constructFrame(QWidget* parent, FrameSignalProvider* provider) const = 0;
  virtual void populateFrame(QWidget* parent) const = 0;
  virtual void updateFromFrame(QWidget* parent) = 0;
  virtual bool isGuiValid(QWidget* parent) const = 0;
  /// Run order among the events of one time: lower runs first.
  virtual int priorityOrder() const = 0;
  /// Writes the type's reference documentation.
  virtual void document(DocumentationFormatter& formatter) = 0;

protected:
  /// The file name to store in a text or XML form.
  std::string compress_(const UTILS::FilenameFormatter* formatter, const std::string& name) const;
  /// The file name to use after reading a text or XML form.
  std::string expand_(const UTILS::FilenameFormatter* formatter, const std::string& name) const;
  std::string horzAlignStr_(HorizontalAlignment alignment) const;
  std::string vertAlignStr_(VerticalAlignment alignment) const;
  HorizontalAlignment horzAlignEnum_(const std::string& text) const;
  VerticalAlignment vertAlignEnum_(const std::string& text) const;
};

/**
 * Splits a text form into tokens: blanks, line feeds, carriage returns and
 * tabs outside double quotes end a token; a quoted field is one token with
 * its quotes and ends at its closing quote. A back slash escapes the next
 * character ("\n" is a line feed), and the four characters back slash, 0, x,
 * A, which the writers put for a line break, are read as a line feed.
 */
std::vector<std::string> tokenizeText(const std::string& text);

/// The tokens of a text form, each without its matching outer quotes; an
/// empty quoted field keeps its place as an empty field.
std::vector<std::string> textFormFields(const std::string& text);

/**
 * Whether an event that acts once as the clock passes its time is due now,
 * with `executed` its flag of having acted: while the clock plays it is due
 * once when the time is reached; a jump to or past its time makes it due
 * again, and a jump before it clears the flag. Marks it executed when due.
 */
bool dueOnce(const kelCore::TimeStamp& now, bool isJump, const kelCore::TimeStamp& time, bool& executed);

/// When an event that loads preferences is due: not, only if it has not
/// run yet, or again even when it has.
enum class Due
{
  NO,
  IF_NOT_EXECUTED,
  FORCED
};

/**
 * When an event that loads preferences is due, with `executed` its flag of
 * having run and `lastSeen` the latest time it was passed without running:
 * a jump to its time forces it, a jump past it makes it due when it has not
 * run, and a jump before it clears the flag; while the clock plays it is due
 * once when the clock reaches its time from at or before it.
 */
Due dueFromLastSeen(const kelCore::TimeStamp& now, bool isJump, const kelCore::TimeStamp& time, bool& executed,
  kelCore::TimeStamp& lastSeen);

/**
 * A name as a quoted field of a text form: between escaped double quotes,
 * with its own back slashes, double quotes and line breaks escaped for both
 * readings a bookmark index line gets (the line's, then the event's), so that
 * any name reads back. An ordinary name gives \"name\".
 */
std::string quotedTextField(const std::string& name);

/// The number as a default output stream writes it with `digits`
/// significant digits: 5, 2.5, 1e+06.
std::string numberText(double value, int digits = 6);

/// A colour of the text forms, 0xAABBGGRR: "0x" and eight lower-case digits.
std::string colorText(uint32_t color);
/// The colour of the hexadecimal digits a text begins with, after an optional
/// "0x", kept to their low 32 bits; 0 for a text that begins with no digit.
uint32_t colorFromText(const std::string& text);

/// The run order of the events of one time: by priority, false when either is null.
bool BMEventPriorityLessThan(const BMEvent* a, const BMEvent* b);

}
}
