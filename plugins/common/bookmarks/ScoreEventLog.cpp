/*
 * Reads a log line by line, splits each line into columns and picks the layout afresh for each
 * line from its third and fourth columns. Both layout parsers get the year and the seconds from
 * one shared helper and finish by adding an entry under the file's name. A bad date or time costs
 * only its own line, while a line without a dash or with fewer than four columns ends the load
 * with 1.
 */
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "utils/time/ScoreTime.h"
#include "utils/text/StringConversion.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/ScoreEventTokenizer.h"

// SCORE event logs: one event per line, its date, time of day, category and
// descriptive columns separated by tabs, in the first layout or version 2.
// Every event becomes a comment bookmark.

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

std::vector<std::string> words(const std::string& text, const std::string& separators)
{
  std::vector<std::string> out;
  kelCore::stringTokenizer(out, text, separators, true, true);
  return out;
}

/// The line's year and its seconds since the start of that year, from the
/// date column and the time column; false, reported with the file's name,
/// for a bad line.
bool eventTime(const std::string& date, const std::string& timeOfDay, const std::string& fileName, int lineNumber,
  int& year, double& seconds)
{
  const size_t dash = date.find('-');
  if (dash == std::string::npos || dash == 0)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << fileName << ": L" << lineNumber
      << ": Bad format for event, expected YYYY-DDD, got: " << date << "\n";
    return false;
  }
  year = UTILS::stringConvertToInt(date.substr(0, dash));
  const std::string timeText = date.substr(dash + 1) + " " + timeOfDay;
  // The day and the time may make three pieces at most: date 2011-123 with time 1234:56 gives "123
  // 1234:56" and passes, while 12:34:56 would make four pieces and is refused.
  if (words(timeText, " \t\n:;").size() > 3)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << fileName << ": Badly formed time string from SCORE log: " << timeText
      << "\n";
    return false;
  }
  try
  {
    seconds = UTILS::getSecondsSinceYearFromScoreTimeString(timeText.c_str());
  }
  catch (const kelCore::TimeException& e)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << fileName << ": EXC caught parsing time string from SCORE log: "
      << e.message() << "\n";
    return false;
  }
  return true;
}

}

int MPBookmarks::loadSCOREEventLog(const std::string& fileName, int referenceYear)
{
  kelCore::RegularFileStream in(fileName);
  if (!in)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": Unable to open SCORE log file: " << in.error() << "\n";
    return 1;
  }
  const ScoreEventTokenizer tokenizer;
  // Taken before any entry is added, so that fileRead_ gets the flag as it was before the load.
  const bool wasModified = modified_;
  int lineNumber = 0;
  kelCore::LineReader lines(in);
  std::string line;
  std::vector<std::string> columns;
  while (lines.nextStripped(line))
  {
    if (line.empty())
      continue;
    if (line.find('-') == std::string::npos)
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": Not a valid SCORE log file.\n";
      return 1;
    }
    columns.clear();
    tokenizer.parse(line, &columns);
    if (columns.size() < 4)
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName
        << ": Not a valid SCORE log file, minimum number of tokens is 4.\n";
      return 1;
    }
    ++lineNumber;
    // The parsers write the line's own year into referenceYear. Their result is dropped, so a
    // refused line does not stop the loop.
    if (columns[2].find("O:") != std::string::npos && columns[3].find("R:") != std::string::npos)
      parseSCOREEventLogV2_(columns, referenceYear, lineNumber, fileName);
    else
      parseOrigSCOREEventLog_(columns, referenceYear, lineNumber, fileName);
  }
  // The loop ends in the same way at the end of the file and at an overlong line, so the two are
  // told apart here.
  if (lines.tooLong())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": " << lines.error() << "\n";
    return 1;
  }
  fileRead_(fileName, wasModified);
  return 0;
}

// The columns are date, text, time, category and further text. The caller must pass at least four,
// since indexes 0 to 3 are read unchecked.
int MPBookmarks::parseOrigSCOREEventLog_(const std::vector<std::string>& columns, int& referenceYear, int lineNumber,
  const std::string& fileName)
{
  double seconds = 0;
  if (!eventTime(columns[0], columns[2], fileName, lineNumber, referenceYear, seconds))
    return 1;
  std::string text = columns[1];
  for (size_t i = 4; i < columns.size(); ++i)
    text += "    " + columns[i];
  std::string category = columns[3];
  // Category "AB CD" with text "xyz" becomes category "AB" and text "CD xyz".
  if (category.find(' ') != std::string::npos)
  {
    // A category of blanks only is kept as it is; a second word leads the text.
    const std::vector<std::string> parts = words(category, " ");
    if (!parts.empty())
      category = parts[0];
    if (parts.size() >= 2)
      text = parts[1] + " " + text;
  }
  addEntry(kelCore::TimeStamp(referenceYear, kelCore::Seconds(seconds)), text, category, fileName);
  return 0;
}

// Here the time is the second column and the text starts at the third. A fifth column serves
// twice: it yields the category and stays in the text.
int MPBookmarks::parseSCOREEventLogV2_(const std::vector<std::string>& columns, int& referenceYear, int lineNumber,
  const std::string& fileName)
{
  double seconds = 0;
  if (!eventTime(columns[0], columns[1], fileName, lineNumber, referenceYear, seconds))
    return 1;
  // Without a fifth column, or with one of blanks only, the category is empty.
  std::string category = columns.size() >= 5 ? columns[4] : "";
  const std::vector<std::string> pieces = words(category, ":");
  // For "C:AB CD" the piece after the colon is "AB CD", and the cut at the blank below leaves
  // "AB". Without a colon the whole column goes on to that cut.
  if (pieces.size() >= 2)
    category = pieces[1];
  if (category.find(' ') != std::string::npos)
  {
    const std::vector<std::string> parts = words(category, " ");
    category = parts.empty() ? "" : parts[0];
  }
  std::string text = columns[2];
  for (size_t i = 3; i < columns.size(); ++i)
    text += "  " + columns[i];
  addEntry(kelCore::TimeStamp(referenceYear, kelCore::Seconds(seconds)), text, category, fileName);
  return 0;
}

}
}
