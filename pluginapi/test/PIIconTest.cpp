/*
 * Checks how an icon proxy loads images and keeps its handle, and how the length of PNG contents
 * is found from the chunk headers. The load rows run twice, against a host that gives no answer
 * and against one that returns a handle as the call result. Further tests cover construction,
 * reloading and deletion. The PNG tests build their byte buffers with a helper and then damage,
 * extend or bound them.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PIIcon.h"
#include "pluginapi/PngContentsLength.h"
#include "pluginapi/test/WidgetHost.h"

using namespace PITest;
using namespace PIGUI;

namespace
{

// The load rows compare this array's address in the request, not its bytes.
const unsigned char g_image[] = {1, 2, 3};
// Only the addresses serve as handles; two elements let a test tell the first load from the
// second.
char g_loaded[2];

void* imageAddress()
{
  // The rows hold non-const void pointers, so the const has to be cast away to compare addresses.
  return const_cast<unsigned char*>(g_image);
}

/// Loads into a fresh icon proxy and shows the load's result and whether the proxy kept the answered handle.
template <typename Load>
std::function<std::string()> loads(Load load)
{
  // The load is captured by value because the returned function is stored in the table and runs
  // long after this call has ended.
  return [load] {
    PIIcon icon;
    icon.setOwnsObject(false);
    const int result = load(icon);
    // A result of 0 with the answered handle reads "0 kept", a failed load reads "1 null", and any
    // different non-null handle would read "other".
    return shown(result) + (icon.getObject() == &g_loaded[0] ? " kept" : icon.getObject() ? " other" : " null");
  };
}

/// Loads answered with g_loaded[0] as the call result; the rows' answer writes nothing into the record.
const CatchAllCase LOAD_CALLS[] = {
  {"loadByFilename", loads([](PIIcon& i) { return i.loadByFilename("icon.png"); }), PI_SERVERFUNC_OBJECT_SETICON,
   {2, 1}, {}, {"icon.png"}, {}, writesNothing(), "1 null", "0 kept"},
  {"loadByFilenameWithoutAlpha", loads([](PIIcon& i) { return i.loadByFilename("a.bmp", false); }),
   PI_SERVERFUNC_OBJECT_SETICON, {2, 0}, {}, {"a.bmp"}, {}, writesNothing(), "1 null", "0 kept"},
  {"loadPNGByArray", loads([](PIIcon& i) { return i.loadPNGByArray(g_image); }), PI_SERVERFUNC_OBJECT_SETICON,
   {5, 0}, {}, {}, {imageAddress()}, writesNothing(), "1 null", "0 kept"},
  {"loadBMPByArray", loads([](PIIcon& i) { return i.loadBMPByArray(g_image, true); }), PI_SERVERFUNC_OBJECT_SETICON,
   {4, 1}, {}, {}, {imageAddress()}, writesNothing(), "1 null", "0 kept"},
  {"loadGIFByArray", loads([](PIIcon& i) { return i.loadGIFByArray(g_image); }), PI_SERVERFUNC_OBJECT_SETICON,
   {3, 0}, {}, {}, {imageAddress()}, writesNothing(), "1 null", "0 kept"},
};

// Reuses the CatchAllCase rows, but the answer is the call's return value instead of a write into
// the record, so the test body sets up the host itself.
class LoadCall : public testing::TestWithParam<CatchAllCase>
{
};

TEST_P(LoadCall, SendsItsSelectorAndKeepsTheCallResultAsTheHandle)
{
  const CatchAllCase& row = GetParam();
  {
    // The inner block ends this host's life before the answering one is created, so each run has a
    // host of its own.
    RecordingHost host;
    EXPECT_EQ(row.unanswered, row.call());
    const std::vector<RecordedRequest> sent = host.callsOf(row.code);
    // Fatal, because the lines below index the first request.
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(row.ints, sent[0].ints);
    EXPECT_EQ(row.strings, sent[0].strings);
    EXPECT_EQ(row.pointers, sent[0].pointers);
  }
  RecordingHost host;
  host.answer(row.code, returns(&g_loaded[0]));
  EXPECT_EQ(row.answered, row.call());
}

INSTANTIATE_TEST_SUITE_P(PIIcon, LoadCall, testing::ValuesIn(LOAD_CALLS), rowName<CatchAllCase>);

TEST_F(WidgetTest, AnIconWithoutAFileNameSendsNothing)
{
  PIIcon icon;
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(nullptr, icon.getObject());
  EXPECT_EQ(nullptr, icon.getFoxIcon());
}

TEST_F(WidgetTest, AnIconWithAFileNameLoadsItGuessingAlpha)
{
  host_.answer(PI_SERVERFUNC_OBJECT_SETICON, returns(&g_loaded[0]));
  PIIcon icon("picture.gif");
  icon.setOwnsObject(false);
  EXPECT_EQ((std::vector<int32_t>{2, 1}), host_.lastCall().ints);
  EXPECT_EQ(std::vector<std::string>{"picture.gif"}, host_.lastCall().strings);
  EXPECT_EQ(&g_loaded[0], icon.getObject());
}

TEST_F(WidgetTest, ReloadingNamesTheSecondIconAndDeletingDeletesOnlyIt)
{
  // Counts the loads and picks the handle: g_loaded[0] for the first, g_loaded[1] for the second.
  // The array has two elements, so this test may not load a third time.
  size_t loaded = 0;
  host_.answer(PI_SERVERFUNC_OBJECT_SETICON, [&loaded](void*) -> void* { return &g_loaded[loaded++]; });
  // Allocated on the heap so that the test decides when the destructor sends its delete request.
  // The proxy owns its handle here, unlike in the tests that call setOwnsObject(false).
  auto* icon = new PIIcon("first.png");
  EXPECT_EQ(0, icon->loadByFilename("second.png"));
  EXPECT_EQ(&g_loaded[1], icon->getObject());
  delete icon;
  const std::vector<RecordedRequest> deletions = callsOf(PI_SERVERFUNC_OBJECT_DELETE);
  // Exactly one deletion also shows that the second load replaced the first handle without asking
  // the host to delete it.
  ASSERT_EQ(1u, deletions.size());
  EXPECT_EQ(&g_loaded[1], deletions[0].record);
}

TEST_F(WidgetTest, AFailedReloadLeavesANullHandle)
{
  host_.answer(PI_SERVERFUNC_OBJECT_SETICON, returns(&g_loaded[0]));
  PIIcon icon("first.png");
  // From here on a load gets no handle. The proxy must not fall back to the one from "first.png".
  host_.clearAnswers();
  EXPECT_EQ(1, icon.loadPNGByArray(g_image));
  EXPECT_EQ(nullptr, icon.getObject());
}

/// PNG bytes: the signature, then chunks of the given types and data lengths (data and CRC zero).
std::vector<unsigned char> png(const std::vector<std::pair<std::string, uint32_t>>& chunks)
{
  std::vector<unsigned char> bytes{137, 80, 78, 71, 13, 10, 26, 10};
  for (const auto& [type, length] : chunks)
  {
    // Writes the length with the highest byte first, as PNG requires: 13 becomes 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes.push_back(static_cast<unsigned char>(length >> shift));
    bytes.insert(bytes.end(), type.begin(), type.end());
    // One insert covers the data and the four CRC bytes. A zero CRC does not stop the length from
    // being found, as the next test shows.
    bytes.insert(bytes.end(), length + 4, 0);
  }
  return bytes;
}

TEST(PngContentsLength, EndsAfterTheIendChunkAndIgnoresWhatFollows)
{
  std::vector<unsigned char> bytes = png({{"IHDR", 13}, {"IDAT", 5}, {"IEND", 0}});
  // The signature takes 8 bytes and each chunk 12 besides its data (length, type and CRC), so 8 +
  // 25 + 17 + 12 = 62. The five bytes appended later must not change that.
  const size_t expected = 8 + (12 + 13) + (12 + 5) + 12;
  ASSERT_EQ(expected, bytes.size());
  bytes.insert(bytes.end(), {'t', 'r', 'a', 'i', 'l'});
  EXPECT_EQ(expected, pngContentsLength(bytes.data()));
}

TEST(PngContentsLength, InvalidContentsHaveNoLength)
{
  struct Case
  {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  std::vector<unsigned char> badSignature = png({{"IEND", 0}});
  badSignature[1] = 'Q';
  // Index 8 is the top byte of the first chunk's length, right after the signature. The buffer has
  // only 32 bytes, so the walk has to reject the claimed length before it looks for the next
  // chunk; the same holds for pastLimit.
  std::vector<unsigned char> hugeChunk = png({{"IHDR", 0}, {"IEND", 0}});
  hugeChunk[8] = 0x80; // length 2^31
  std::vector<unsigned char> pastLimit = png({{"IHDR", 0}, {"IEND", 0}});
  pastLimit[8] = 0x04; // length 64 MiB: the chunk would end past the limit
  // The type with the zero byte is built with an explicit count of 4, because a plain literal
  // would end at that byte.
  const Case cases[] = {
    {"signature", badSignature},
    {"chunkLengthAbove2To31Minus1", hugeChunk},
    {"chunkTypeNotLetters", png({{"IH1R", 0}, {"IEND", 0}})},
    {"chunkTypeWithControlByte", png({{std::string("IH\0R", 4), 0}, {"IEND", 0}})},
    {"walkPastTheLimit", pastLimit},
  };
  for (const Case& c : cases)
    EXPECT_EQ(0u, pngContentsLength(c.bytes.data())) << c.name;
  EXPECT_EQ(0u, pngContentsLength(nullptr));
}

TEST(PngContentsLength, AGivenCountBoundsTheWalk)
{
  const std::vector<unsigned char> bytes = png({{"IHDR", 13}, {"IEND", 0}});
  // The contents take 8 + 25 + 12 = 45 bytes. A bound of 45 yields 45, a bound of 44 cuts the last
  // chunk and yields 0, and 7 is too short even for the signature.
  EXPECT_EQ(bytes.size(), pngContentsLength(bytes.data(), bytes.size()));
  EXPECT_EQ(0u, pngContentsLength(bytes.data(), bytes.size() - 1));
  EXPECT_EQ(0u, pngContentsLength(bytes.data(), 7));
}

TEST(PngContentsLength, AWalkWithoutIendStopsAtTheLimit)
{
  // Chunks of 1 MiB data each: the walk reads headers only, so the buffer holds the headers it reaches.
  const uint32_t chunk = 1024 * 1024 - 12;
  std::vector<unsigned char> bytes(PNG_CONTENTS_LIMIT + 16, 0);
  const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  std::copy(signature, signature + 8, bytes.begin());
  // Chunk and overhead add up to 1 MiB, so headers start at 8, 1 MiB + 8, 2 MiB + 8 and so on. The
  // condition keeps each 12-byte step inside the buffer. All the chunks are well formed, so only
  // the limit can end the walk.
  for (size_t offset = 8; offset + 12 <= bytes.size(); offset += 12 + chunk)
  {
    for (int i = 0; i < 4; ++i)
      bytes[offset + size_t(i)] = static_cast<unsigned char>(chunk >> (24 - 8 * i));
    std::copy_n("IDAT", 4, bytes.begin() + long(offset) + 4);
  }
  EXPECT_EQ(0u, pngContentsLength(bytes.data()));
}

}
