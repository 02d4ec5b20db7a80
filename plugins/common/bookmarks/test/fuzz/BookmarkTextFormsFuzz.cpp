// Reads arbitrary input as the text form and as the XML form of every timed
// bookmark event type, and writes both forms back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/test/fuzz/SilentEvents.h"

using Ternelo2::BookmarkEvents::BMEvent;
using Ternelo2::BookmarkEvents::fuzz::allEvents;

// Parses the input as XML once and applies the tree to each event on top of what its text form
// left behind, so both readers work on the same object. The parser owns the tree and must live
// through the loop.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string input(reinterpret_cast<const char*>(data), size);
  XML::XmlTreeParser parser(false);
  std::istringstream in(input);
  const bool parsed = parser.parse(in, nullptr, nullptr, 0) == 0 && parser.root() != nullptr;
  for (const auto& event : allEvents())
  {
    // Set before any reading, because jump-to seconds are resolved against the event's year.
    event->setTimeStamp(kelCore::TimeStamp(2000, kelCore::Seconds(0)));
    event->setText(input, nullptr);
    std::ostringstream out;
    {
      XML::XmlWriter writer(out);
      writer.startBlock("Bookmark", "", "");
      event->toXml(writer, nullptr);
    }
    // Feeds the event its own output, so the writer's escaping also passes through the reader.
    event->setText(event->serializeText(nullptr), nullptr);
    if (parsed)
      event->fromXml(const_cast<XML::XmlTree&>(*parser.root()), nullptr);
    event->userTextString();
    event->execute(kelCore::TimeStamp(2000, kelCore::Seconds(1)), true);
  }
  return 0;
}
