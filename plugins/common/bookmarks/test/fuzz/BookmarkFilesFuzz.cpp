// Reads arbitrary input as a bookmark index file (.toc), a bookmark XML file
// (.bml) and a SCORE event log into a list that already holds a bookmark,
// with a prototype of every event type registered. The readers read files,
// so the input goes through a scratch file. The bookmark held before must
// survive every read, and the list saved in either form must read back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/test/fuzz/SilentEvents.h"
#include "kelNotify/Notify.h"

namespace {

using namespace Ternelo2::BookmarkEvents;

struct Silent : kelNotify::NotifyHandler
{
  void notify(const std::string&) override {}
};

/// A scratch file of this process, with the suffix given.
std::string scratchFile(const std::string& suffix)
{
  static const std::string directory = [] {
    char pattern[] = "/tmp/bookmarkFilesFuzz.XXXXXX";
    return std::string(::mkdtemp(pattern));
  }();
  return directory + "/input" + suffix;
}

const BmeStore& registry()
{
  static const std::unique_ptr<BmeStore> store = [] {
    auto made = std::make_unique<BmeStore>();
    for (auto& event : fuzz::allEvents())
    {
      const std::string tag = event->serializeCategory();
      made->addMapping(tag, event.release());
    }
    return made;
  }();
  return *store;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool silenced = (kelNotify::setNotifyHandlers(std::make_shared<Silent>()), true);
  (void)silenced;
  const std::string input = scratchFile(".txt");
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  MPBookmarks list;
  BMEvent* held = list.addEntry(kelCore::TimeStamp(1970, kelCore::Seconds(5, 0)), "held", "Before", "");
  const std::unique_ptr<BMEvent> copy(held->clone());
  list.loadFromTOC(&registry(), input, 1970);
  list.loadFromXml(registry(), input, 1970);
  list.loadSCOREEventLog(input, 1970);
  if (!list.entryExists(copy.get()))
    std::abort();
  // What was read is saved in both forms, and each saved file reads back whole.
  const std::string toc = scratchFile(".toc");
  const std::string bml = scratchFile(".bml");
  MPBookmarks fromToc;
  MPBookmarks fromXml;
  if (list.saveToTOC(toc, 1970) != 0 || fromToc.loadFromTOC(&registry(), toc, 1970) != 0
    || list.saveToXml(bml, 1970) != 0 || fromXml.loadFromXml(registry(), bml, 1970) != 0)
    std::abort();

  return 0;
}
