/*
 * Keeps a name as its only state, which clones copy, and answers the status queries with
 * constants.
 */
#include "plugins/filereader/engine/NullParser.h"

namespace FileReaderPlugin
{

NullParser::NullParser(const std::string& name)
  : name_(name)
{
}

CommandParser* NullParser::clone()
{
  return new NullParser(name_);
}

std::string NullParser::name() const
{
  return name_;
}

void NullParser::setName(const std::string& name)
{
  name_ = name;
}

bool NullParser::canDelayStage1() const
{
  return false;
}

bool NullParser::hasError()
{
  return false;
}

bool NullParser::hasWarning()
{
  return false;
}

uint64_t NullParser::lineNumber() const
{
  // setLineNumber drops its argument, so there is no number to report.
  return 0;
}

}
