// Reads export options from option maps of arbitrary keys and texts, the
// record's own keys among them. Whatever the texts, the lists hold only the
// non-empty pieces between line feeds, and the record written back into a
// map reads back to the same enumerations, flags and lists.
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include <fuzzer/FuzzedDataProvider.h>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

// Holds addresses and not copies, since the strings are defined in another source file and might
// not be constructed yet when this array is initialised. The index range drawn in the fuzz entry
// point, 0 to 11, must match the number of entries.
const std::string* const KEYS[] = {&FileWriterLib::KEY_STARTTIME, &FileWriterLib::KEY_ENDTIME,
  &FileWriterLib::KEY_PATHTYPE, &FileWriterLib::KEY_TIMEFORMAT, &FileWriterLib::KEY_CULL,
  &FileWriterLib::KEY_CULLANGLE, &FileWriterLib::KEY_INCLUDEMODELS, &FileWriterLib::KEY_COORDSYS,
  &FileWriterLib::KEY_SAVEEXT, &FileWriterLib::KEY_CREATENEW, &FileWriterLib::KEY_SELECTPLATS,
  &FileWriterLib::KEY_SELECTFILTERS};

// Calls abort instead of using assert, so the checks also hold in builds that define NDEBUG, and
// the fuzzer sees a failure as a crash.
void check(bool condition)
{
  if (!condition)
    std::abort();
}

/// The number of non-empty pieces of the text between its line feeds.
size_t pieceCount(const std::string& text)
{
  size_t count = 0;
  size_t start = 0;
  // The bound includes the size, so a text's end is handled like a line feed. For "a\n\nb" the
  // pieces are "a", an empty one and "b", which counts 2; an empty text takes one pass and counts
  // 0.
  while (start <= text.size())
  {
    size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    count += end > start ? 1 : 0;
    start = end + 1;
  }
  return count;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
  FuzzedDataProvider data(bytes, size);
  std::map<std::string, std::string> options;
  // Each pass draws at least the byte for ConsumeBool, so the loop ends. A key drawn twice keeps
  // its last text.
  while (data.remaining_bytes() > 0)
  {
    const std::string key = data.ConsumeBool() ? *KEYS[data.ConsumeIntegralInRange<size_t>(0, 11)]
                                               : data.ConsumeRandomLengthString(16);
    options[key] = data.ConsumeRandomLengthString(64);
  }

  FileWriterLib::FileWriterPreferences record;
  record.fromStringMap(options);
  std::vector<uint64_t> platforms;
  record.selectedPlatforms(platforms);
  std::vector<std::string> filters;
  record.getSelectedGeoFilters(filters);
  const auto platformText = options.find(FileWriterLib::KEY_SELECTPLATS);
  // A missing or empty text selects the platforms of the scenario, so the count can be compared
  // only where there is a text. One of line feeds alone must give an empty list.
  if (platformText != options.end() && !platformText->second.empty())
    check(platforms.size() == pieceCount(platformText->second));
  const auto filterText = options.find(FileWriterLib::KEY_SELECTFILTERS);
  check(filters.size() == (filterText == options.end() ? 0 : pieceCount(filterText->second)));
  for (const std::string& filter : filters)
    check(!filter.empty() && filter.find('\n') == std::string::npos);

  std::map<std::string, std::string> written;
  record.fillStringMap(written);
  FileWriterLib::FileWriterPreferences copy;
  copy.fromStringMap(written);
  check(copy.filePath() == record.filePath());
  check(copy.timeFormat() == record.timeFormat());
  check(copy.coordinateSystem() == record.coordinateSystem());
  check(copy.isCullEnabled() == record.isCullEnabled());
  check(copy.includeModels() == record.includeModels());
  check(copy.getSaveExternalFiles() == record.getSaveExternalFiles());
  check(copy.getCreateNewFiles() == record.getCreateNewFiles());
  std::vector<std::string> copiedFilters;
  copy.getSelectedGeoFilters(copiedFilters);
  check(copiedFilters == filters);
  // An empty platform list is not written, and the copy would then take the scenario's platforms
  // instead. Geo-filters have no such fallback, so they are compared even when empty.
  if (!platforms.empty())
  {
    std::vector<uint64_t> copiedPlatforms;
    copy.selectedPlatforms(copiedPlatforms);
    check(copiedPlatforms == platforms);
  }
  return 0;
}
