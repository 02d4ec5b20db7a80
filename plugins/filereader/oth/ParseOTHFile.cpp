/*
 * Cuts a file into message texts and has each one parsed. Lines are classified by how they begin,
 * gathered into one text with a newline between sets, and handed to a new OTHMessage when an ENDAT
 * line arrives. Text gathered after the last ENDAT is never parsed.
 */
#include "plugins/filereader/oth/ParseOTHFile.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string_view>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "plugins/filereader/oth/OTHMessage.h"

namespace OthLib
{

namespace
{

/// How the file reader takes a line.
enum class LineKind
{
  Set,           ///< begins a set of a message
  End,           ///< the ENDAT set that ends a message
  Empty,         ///< changes nothing
  Continuation,  ///< goes on with the set line before it
  Other          ///< dropped
};

// A set whose name is not listed, such as RMKS, is dropped together with its continuation lines.
const char* const SET_NAMES[] = {"MSGID", "CTC", "POS", "XPOS", "OVLY", "CHART", "LINE", "TEXT", "AREAM", "ARC"};

bool beginsWith(const std::string& line, const char* name)
{
  const std::string_view prefix(name);
  return line.size() >= prefix.size() && kelCore::caseCompare(std::string_view(line).substr(0, prefix.size()), prefix) == 0;
}

LineKind kindOf(const std::string& line)
{
  // The name alone decides and no "/" is required after it, so a line starting with POSITION
  // counts as a POS set. XPOS needs its own entry because the match is at the start of the line.
  for (const char* name : SET_NAMES)
    if (beginsWith(line, name))
      return LineKind::Set;
  if (beginsWith(line, "ENDAT"))
    return LineKind::End;
  if (line.empty())
    return LineKind::Empty;
  return line[0] == '/' ? LineKind::Continuation : LineKind::Other;
}

}

bool ParseOTHFile(const std::string& fileName, std::vector<std::unique_ptr<OTHMessage>>* messages, bool verbose)
{
  if (messages == nullptr)
    return true;
  kelCore::RegularFileStream in(fileName);
  if (!in.is_open())
  {
    std::cerr << "Cannot open " << fileName << ": " << in.error() << std::endl;
    return true;
  }

  std::string text;
  bool started = false;
  // False after a dropped line, so that its continuations are not joined to the earlier set. An
  // empty line leaves it alone: a "/" line after a set and a blank line still joins that set.
  bool previousTaken = false;
  kelCore::LineReader lines(in);
  std::string line;
  while (lines.nextStripped(line))
  {
    const LineKind kind = kindOf(line);
    switch (kind)
    {
    case LineKind::Set:
    case LineKind::End:
      if (started)
        text += '\n';
      text += line;
      started = true;
      previousTaken = true;
      break;
    case LineKind::Continuation:
      if (started && previousTaken)
        text += line;
      break;
    case LineKind::Empty:
      break;
    case LineKind::Other:
      previousTaken = false;
      break;
    }
    if (kind != LineKind::End)
      continue;

    if (verbose)
      std::cout << text << "\n";
    auto message = std::make_unique<OTHMessage>();
    if (message->parseMessage(text) == 0)
      messages->push_back(std::move(message));
    text.clear();
    started = false;
    previousTaken = true;
  }
  // The loop also stops at an overlong line, so the two endings are told apart here.
  if (lines.tooLong())
  {
    std::cerr << fileName << ": " << lines.error() << std::endl;
    return true;
  }
  return false;
}

}
