#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsdictionary/FieldEditors.h"
#include "testing/NotifyCapture.h"
#include "utils/qt/test/fuzz/FuzzApplication.h"

// Reads any text through the rules manager's rule-file reader, as a file of every version (a version line
// put before the text), over a store with a named platform in a category, so that the rules read are
// applied. Every bad line is reported once with its number, in line order, and the reader's result is the
// number of reports; a version line above the supported one refuses the whole text and keeps no rule.
// What the manager then writes reads back without a bad line, into rules that write the same lines, every
// value, pattern and comment whole. Reading orders rules by weight (a rule of weight 200 moves behind later
// rules of weight 100), so the lines may come back in another order.

namespace
{

using Orvane::PrefRules::PrefRulesManager;

constexpr char BAD_LINE[] = "Preference Rule error found on line: ";
constexpr char REFUSED[] = "Rule file version ";

[[noreturn]] void fail(const std::string& what, const std::string& text)
{
  std::cerr << what << ":\n" << text << "\n";
  std::abort();
}

kelTest::NotifyCapture* messages = nullptr;

/// A store with one platform, named and in a category, at time 0.
void fillStore(kelData::MemoryDataStore& store)
{
  store.update(0.0);
  kelData::DataStore::Transaction txn;
  const kelData::ObjectId id = store.addPlatform(&txn)->id();
  store.mutable_commonPrefs(id, &txn)->set_name("Harbour Patrol 1");
  kelData::CategoryData* category = store.addCategoryData(id, &txn);
  category->set_time(0.0);
  kelData::CategoryData::Entry* entry = category->add_entry();
  entry->set_key("Force");
  entry->set_value("Blue");
  txn.commit();
  store.update(0.0);
}

int read(PrefRulesManager& manager, const std::string& text)
{
  std::istringstream in(text);
  return manager.deserializeRules(in);
}

std::string written(const PrefRulesManager& manager)
{
  std::ostringstream out;
  manager.serializeRules(out);
  return out.str();
}

/// The lines of the text in sorted order.
std::vector<std::string> sortedLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

/// The line numbers of the bad-line reports, in order; whether the version was refused.
std::vector<int> badLines(bool* refused)
{
  std::vector<int> lines;
  *refused = false;
  for (const kelTest::NotifyCapture::Message& message : messages->messages())
  {
    if (message.severity != kelNotify::NOTIFY_ERROR)
      continue;
    if (message.text.rfind(BAD_LINE, 0) == 0)
      lines.push_back(std::atoi(message.text.c_str() + sizeof(BAD_LINE) - 1));
    else if (message.text.rfind(REFUSED, 0) == 0)
      *refused = true;
  }
  return lines;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  // The rule list model holds a font for its header.
  kelUtilsQtFuzz::makeApplication();
  static kelData::MemoryDataStore catalogueStore;
  Orvane::Dictionary::FieldDictionary::create(&catalogueStore, Orvane::Dictionary::FieldEditors());
  messages = new kelTest::NotifyCapture;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 2;
  for (int version = 1; version <= 4; ++version)
  {
    const std::string file = "Version " + std::to_string(version) + "\n" + text;
    kelData::MemoryDataStore store;
    fillStore(store);
    PrefRulesManager manager(store);
    messages->clear();
    const int errors = read(manager, file);
    bool refused = false;
    const std::vector<int> reported = badLines(&refused);
    if (refused)
    {
      if (errors != 1 || manager.numberOfRules() != 0)
        fail("a refused version kept rules or gave another result", file);
      continue;
    }
    if (errors != static_cast<int>(reported.size()))
      fail("the result is not the number of bad lines reported", file);
    for (size_t index = 0; index < reported.size(); ++index)
    {
      if (reported[index] < 2 || reported[index] > lines || (index > 0 && reported[index] <= reported[index - 1]))
        fail("a bad line was reported with a number out of order or outside the text", file);
    }

    const std::string once = written(manager);
    kelData::MemoryDataStore again;
    fillStore(again);
    PrefRulesManager reader(again);
    messages->clear();
    if (read(reader, once) != 0)
      fail("written rules did not read back", once);
    const std::string twice = written(reader);
    if (sortedLines(twice) != sortedLines(once))
      fail("written rules read back to other rules", once + "\n--- then ---\n" + twice);
  }
  return 0;
}
