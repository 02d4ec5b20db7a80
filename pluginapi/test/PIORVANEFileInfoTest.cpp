/*
 * Checks the calls that report loaded files and that read or write file formats through streams.
 * Three helpers build the table rows, one for each reply style: a count in ints[1], a name written
 * through a pointer, and a status in ints[2]. The tests after the table check the option map sent
 * by the short stream calls and an output list that gets no answer.
 */
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PIORVANE;
using namespace PITest;

namespace
{

constexpr PIServerFunctions_t FILEINFO = PI_SERVERFUNC_ORVANE_FILEINFO;
using StringMap = std::map<std::string, std::string>;

// These objects lend their addresses to the table, which expects the stubs to pass the same
// pointers on. The rows do not compare their contents.
std::string soundName;
double soundFirst = 0.0;
double soundSecond = 0.0;
std::vector<std::string> files;
std::istringstream input("rules");
std::ostringstream output;
const StringMap OPTIONS{{"scope", "all"}};
StringMap metadata;

/// A file-list getter: unanswered 0, answered 3.
CatchAllCase fileList(const char* name, std::function<int()> call, int32_t selector, std::vector<void*> pointers)
{
  // The count slot is preset to 0, so an unanswered call reports no files rather than an error
  // status.
  return {name, resultOf(call), FILEINFO, {selector, 0}, {}, {}, std::move(pointers), writesInt(1, 3), "0", "3"};
}

/// A file-name getter: the host writes the name into the stub's string at pointers[0].
CatchAllCase fileName(const char* name, std::function<std::string()> call, int32_t selector)
{
  return {name, call, FILEINFO, {selector}, {}, {}, {stubAddress()}, writesThrough<std::string>(0, "loaded.file"), "",
    "loaded.file"};
}

/// A serialisation call: ints [selector, format, preset 1], answered 0 in ints[2].
CatchAllCase formatCall(const char* name, std::function<int()> call, std::vector<int32_t> ints,
  std::vector<void*> pointers)
{
  // The format takes ints[1], which pushes the status to ints[2]. In {10, 2, 1} selector 10 is
  // followed by FILE_FORMAT_EARTH as 2 and the preset status 1.
  return {name, resultOf(call), FILEINFO, std::move(ints), {}, {}, std::move(pointers), writesInt(2, 0), "1", "0"};
}

// Calls without options still send a second pointer, to a map that is not the caller's, hence
// stubAddress() in those rows. The null list row shows that the stub hands a null pointer to the
// host as it is and still returns the host's count.
const CatchAllCase FILEINFO_CALLS[] = {
  fileList("getSoundFile", [] { return getSoundFile(&soundName, &soundFirst, &soundSecond); }, 0,
    {&soundName, &soundFirst, &soundSecond}),
  fileList("getDEDFiles", [] { return getDEDFiles(&files); }, 1, {&files}),
  fileList("getWVSFiles", [] { return getWVSFiles(&files); }, 2, {&files}),
  fileList("getGOGFiles", [] { return getGOGFiles(&files); }, 3, {&files}),
  fileName("getViewFile", [] { return getViewFile(); }, 4),
  fileName("getMediaFile", [] { return getMediaFile(); }, 5),
  fileName("getITConfigFile", [] { return getITConfigFile(); }, 6),
  fileName("getRuleFile", [] { return getRuleFile(); }, 7),
  fileList("getAttachedGOGFiles", [] { return getAttachedGOGFiles(9, &files); }, 8, {stubAddress(), &files}),
  fileList("getMediaFilesPassesANullList", [] { return getMediaFiles(nullptr); }, 9, {nullptr}),
  formatCall("deserializeStream", [] { return deserializeStream(FILE_FORMAT_RULES, input, OPTIONS); }, {10, 0, 1},
    {&input, address(&OPTIONS)}),
  formatCall("deserializeStreamWithoutOptions", [] { return deserializeStream(FILE_FORMAT_EARTH, input); },
    {10, 2, 1}, {&input, stubAddress()}),
  formatCall("serializeToStream", [] { return serializeToStream(FILE_FORMAT_RULES, output, OPTIONS); }, {11, 0, 1},
    {&output, address(&OPTIONS)}),
  formatCall("serializeToStreamWithoutOptions", [] { return serializeToStream(FILE_FORMAT_VIEW, output); },
    {11, 1, 1}, {&output, stubAddress()}),
  formatCall("getFileMetadata", [] { return getFileMetadata(FILE_FORMAT_RANGE_TOOL_CONFIG, &metadata); },
    {12, 3, 1}, {&metadata}),
};

INSTANTIATE_TEST_SUITE_P(PIORVANEFileInfo, CatchAllCall, testing::ValuesIn(FILEINFO_CALLS), rowName<CatchAllCase>);

TEST(FileInfoSerialisation, ShortFormsSendAnEmptyOptionMap)
{
  RecordingHost host;
  std::vector<size_t> sizes;
  for (int selector : {10, 11})
    host.answer(FILEINFO, selector, [&sizes](PI_DATA_CATCHALL& record) -> void* {
      // The size is read while the call runs, because the map belongs to the stub. The status
      // stays unanswered, which does not matter as the return values are ignored.
      sizes.push_back(static_cast<const StringMap*>(record.pointers[1])->size());
      return nullptr;
    });
  std::istringstream in("view");
  std::ostringstream out;
  deserializeStream(FILE_FORMAT_VIEW, in);
  serializeToStream(FILE_FORMAT_VIEW, out);
  // One entry per call: selector 10 for reading, then 11 for writing. A call that never reached
  // its handler would leave the vector shorter.
  EXPECT_EQ((std::vector<size_t>{0, 0}), sizes);
}

TEST(FileInfoLists, StayUntouchedWhenUnanswered)
{
  RecordingHost host;
  std::vector<std::string> list{"kept"};
  // The list starts with an entry so that clearing it, and not just adding to it, would be
  // noticed.
  EXPECT_EQ(0, getGOGFiles(&list));
  EXPECT_EQ(std::vector<std::string>{"kept"}, list);
}

}
