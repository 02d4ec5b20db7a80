/*
 * Checks the texture client functions against the records they must send, again through rows run
 * by CatchAllCall. Most rows come from a small helper that fills in the shared function code and
 * status answer. Two further tests answer by hand, to look through the pointers at wide ids and to
 * follow the output id with and without a host answer.
 */
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include "pluginapi/PIORVANETexture.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PIORVANE;
using namespace PITest;

namespace
{

constexpr PIServerFunctions_t TEXTURE = PI_SERVERFUNC_ORVANE_TEXTURE;
// Needs more than 32 bits, so a stub that narrowed it would lose the upper part.
constexpr TextureId_t TEXTURE_ID = 0x700000001ll;
constexpr unsigned int GL_TEXTURE_2D = 3553;
constexpr unsigned int GL_RGBA = 0x1908;
constexpr unsigned int GL_UNSIGNED_BYTE = 0x1401;

long textureIdOut = 0;
unsigned char pixels[16];
std::istringstream imageStream("encoded image");

/// A texture call: unanswered 1, answered 0.
CatchAllCase texture(const char* name, std::function<int()> call, std::vector<int32_t> ints,
  std::vector<std::string> strings, std::vector<void*> pointers)
{
  return {name, resultOf(call), TEXTURE, std::move(ints), {}, std::move(strings), std::move(pointers),
    writesInt(1, 0), "1", "0"};
}

// The first two rows are written out because they differ from the helper's pattern. loadDISCNFile
// has its own function code and selector 0. addTextureFile keeps no separate status slot: ints[1]
// carries its first integer argument, so the unanswered result is 5 and not 1.
const CatchAllCase TEXTURE_CALLS[] = {
  {"loadDISCNFile", resultOf([] { return loadDISCNFile("map.discn"); }), PI_SERVERFUNC_ORVANE_LOADDISCN, {0, 1}, {},
   {"map.discn"}, {}, writesInt(1, 0), "1", "0"},
  {"addTextureFileAnswersOverItsFirstInteger",
   resultOf([] { return addTextureFile("icon.png", 5, 6, 2, &textureIdOut); }), TEXTURE, {1, 5, 6, 2}, {},
   {"icon.png"}, {&textureIdOut}, writesInt(1, 0), "5", "0"},
  texture("addTexture",
    [] {
      return addTexture(GL_TEXTURE_2D, 0, 4, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels, "checker", &textureIdOut);
    },
    {2, 1, 3553, 0, 4, 2, 2, 0, 0x1908, 0x1401}, {"checker"}, {pixels, &textureIdOut}),
  texture("updateTextureImage",
    [] { return updateTexture(TEXTURE_ID, GL_TEXTURE_2D, 0, 1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels); },
    {3, 1, 3553, 0, 1, 1, 1, 1, 0x1908, 0x1401}, {}, {stubAddress(), pixels}),
  texture("removeTexture", [] { return removeTexture(TEXTURE_ID); }, {4, 1}, {}, {stubAddress()}),
  texture("updateTextureFile", [] { return updateTexture(TEXTURE_ID, "new.png"); }, {5, 1}, {"new.png"},
    {stubAddress()}),
  texture("setPlatformTextureIcon", [] { return setPlatformTextureIcon(42, TEXTURE_ID); }, {6, 1}, {},
    {stubAddress(), stubAddress()}),
  texture("addTextureStream", [] { return addTextureStream(imageStream, 3, "streamed", &textureIdOut); },
    {7, 1, 3}, {"streamed"}, {&imageStream, &textureIdOut}),
  texture("updateTextureStream", [] { return updateTextureStream(TEXTURE_ID, imageStream, 4, 8); }, {8, 1, 4, 8},
    {}, {stubAddress(), &imageStream}),
};

INSTANTIATE_TEST_SUITE_P(PIORVANETexture, CatchAllCall, testing::ValuesIn(TEXTURE_CALLS), rowName<CatchAllCase>);

TEST(TextureIds, ReachTheHostWholeThroughTheirAddresses)
{
  RecordingHost host;
  TextureId_t texture = 0;
  DOVeri::UniqueID_t platform = 0;
  // Both ids are read during the call, because the addresses belong to the stub and may not
  // outlive it.
  host.answer(TEXTURE, 6, [&](PI_DATA_CATCHALL& record) -> void* {
    platform = *static_cast<const DOVeri::UniqueID_t*>(record.pointers[0]);
    texture = *static_cast<const TextureId_t*>(record.pointers[1]);
    return nullptr;
  });
  // Cut to 32 bits this id would arrive as 4.
  setPlatformTextureIcon(0x300000004ull, TEXTURE_ID);
  EXPECT_EQ(0x300000004ull, platform);
  EXPECT_EQ(TEXTURE_ID, texture);
}

TEST(TextureAdd, LeavesTheIdUntouchedWhenUnansweredAndTakesTheHostsId)
{
  // Starts at 77 so that an untouched output can be told from a cleared one.
  long id = 77;
  {
    // The inner scope ends this host before the answering one is built.
    RecordingHost host;
    EXPECT_EQ(5, addTextureFile("icon.png", 5, 6, 2, &id));
    EXPECT_EQ(77, id);
  }
  RecordingHost host;
  // Writes the new id through the caller's pointer, then replaces the 5 in ints[1] with status 0.
  host.answer(TEXTURE, 1, [](PI_DATA_CATCHALL& record) -> void* {
    *static_cast<long*>(record.pointers[0]) = 12;
    record.ints[1] = 0;
    return nullptr;
  });
  EXPECT_EQ(0, addTextureFile("icon.png", 5, 6, 2, &id));
  EXPECT_EQ(12, id);
}

}
