/*
 * Keeps one key's text as a time-ordered map in which an empty string marks a span without text.
 */
#include "app/genericdata/CommandlessText.h"
#include "app/genericdata/TimedData.h"

namespace Orvane::Plugin {

CommandlessText::CommandlessText(kelData::DataStore& store) : store_(store) {}

void CommandlessText::execute(uint64_t, const kelData::GenericData& data, const std::string& key, const std::string&)
{
  key_ = key;
  const std::string& value = data.entry(0).value();
  if (isGdClear(value))
    lines_[data.time()].clear();
  else
  {
    lines_[data.time()] = key + ": " + value;
    // Time 10 with expiry 5 shows from 10 and blanks at 15, replacing what 15 held; without expiry
    // no blank is added.
    if (data.expiretime() > 0.0)
      lines_[data.time() + data.expiretime()].clear();
  }
  limitData(lines_, store_);
}

void CommandlessText::clearStorage() { lines_.clear(); }

std::string CommandlessText::lineAt(double time) const
{
  const std::string* line = valueInForce(lines_, time);
  return line ? *line : std::string();
}

}
