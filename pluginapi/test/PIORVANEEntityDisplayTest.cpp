/*
 * Checks the client calls that read and change how an entity is displayed: text and label
 * settings, draw flags, projectors, highlights, track history, colours, alias and alpha volume.
 * Each table row fixes the request layout and the result without and with a host answer. Two
 * further tests look at what a row cannot express: the full value of identifiers sent by address,
 * and flags arriving as 0 or 1. The settings objects are shared by the rows, so a row that reads
 * their content has to reset it first.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include "pluginapi/PIORVANEEntityDisplay.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

constexpr DOVeri::UniqueID_t ENTITY = 42;
constexpr DOVeri::UniqueID_t PROJECTOR = 43;

// Shared by the getter and setter rows, whose expected pointers need an address that is already
// known when the table is built.
PIORVANE::PISimTextSettings g_text;
PIORVANE::PISimLabelSettings g_label;

/// Writes status 0 and fills the text settings in pointers[1] with a 20-point font.
void answersTextSettings(PI_DATA_CATCHALL& record)
{
  record.ints[1] = 0;
  static_cast<PIORVANE::PISimTextSettings*>(record.pointers[1])->fontName = "arial.ttf 20";
}

/// Runs getTextSettings on g_text, reset to its defaults, and shows the status and the font.
std::string textSettingsRead()
{
  // The row is evaluated both without and with an answer on the same object. Without this reset,
  // "arial.ttf 20" from an answered run could show up in the unanswered result, which must read "1
  // times.ttf 15".
  g_text.fontName = "times.ttf 15";
  const int status = PIORVANE::getTextSettings(ENTITY, &g_text);
  // Status and font are joined into one text so that a single row checks both the return value and
  // the output object.
  return shown(status) + " " + g_text.fontName;
}

// Entities go by address, and stubAddress() stands where the pointer belongs to the stub and
// cannot be known here. Colours travel as signed 32-bit integers and come back unsigned:
// 0xFF7300FF is negative on the way but reads 4285726975, and an answer of -1 reads 4294967295.
// Boolean getters take any nonzero answer as true, as the 3 for getLabelVisibility shows. The
// projector setter folds any nonzero status into 1, so -7 gives "1". The status slot follows the
// arguments in some calls, such as ints[4] for setCircleHighlight, while getAlphaVolume gets its
// answer through pointers[1] instead of the integers.
const CatchAllCase DISPLAY_CALLS[] = {
  {"getTextSettings", textSettingsRead, PI_SERVERFUNC_ORVANE_TEXTSETTINGS, {0, 1}, {}, {}, {stubAddress(), &g_text},
   answersTextSettings, "1 times.ttf 15", "0 arial.ttf 20"},
  {"setTextSettings", resultOf([] { return PIORVANE::setTextSettings(ENTITY, &g_text); }),
   PI_SERVERFUNC_ORVANE_TEXTSETTINGS, {1, 1, 1}, {}, {}, {stubAddress(), &g_text}, writesInt(1, 0), "1", "0"},
  {"getLabelSettings", resultOf([] { return PIORVANE::getLabelSettings(ENTITY, &g_label); }),
   PI_SERVERFUNC_ORVANE_LABELSETTINGS, {0, 1}, {}, {}, {stubAddress(), &g_label}, writesInt(1, 0), "1", "0"},
  {"setLabelSettingsWithoutForce", resultOf([] { return PIORVANE::setLabelSettings(ENTITY, &g_label, false); }),
   PI_SERVERFUNC_ORVANE_LABELSETTINGS, {1, 1, 0}, {}, {}, {stubAddress(), &g_label}, writesInt(1, 0), "1", "0"},
  {"getLabelVisibility", resultOf([] { return PIORVANE::getLabelVisibility(ENTITY); }),
   PI_SERVERFUNC_ORVANE_TEXTVISIBILITY, {0, 0}, {}, {}, {stubAddress()}, writesInt(1, 3), "false", "true"},
  {"setLabelVisibility", effectOf([] { PIORVANE::setLabelVisibility(ENTITY, true); }),
   PI_SERVERFUNC_ORVANE_TEXTVISIBILITY, {1, 1, 1}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"setPrefDrawFlag", effectOf([] { PIORVANE::setPrefDrawFlag(ENTITY, false); }), PI_SERVERFUNC_ORVANE_PREFSDRAW,
   {0, 0, 1}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"getPrefDrawFlag", resultOf([] { return PIORVANE::getPrefDrawFlag(ENTITY); }), PI_SERVERFUNC_ORVANE_PREFSDRAW,
   {1, 0}, {}, {}, {stubAddress()}, writesInt(1, 1), "false", "true"},
  {"setEntityAcceptsProjector", resultOf([] { return PIORVANE::setEntityAcceptsProjector(ENTITY, PROJECTOR, true); }),
   PI_SERVERFUNC_ORVANE_PREFSDRAW, {2, 1, 1}, {}, {}, {stubAddress(), stubAddress()}, writesInt(1, 0), "1", "0"},
  {"setEntityAcceptsProjectorFoldsStatus",
   resultOf([] { return PIORVANE::setEntityAcceptsProjector(ENTITY, PROJECTOR, false); }),
   PI_SERVERFUNC_ORVANE_PREFSDRAW, {2, 1, 0}, {}, {}, {stubAddress(), stubAddress()}, writesInt(1, -7), "1", "1"},
  {"setPlatformAcceptsProjector",
   resultOf([] { return PIORVANE::setPlatformAcceptsProjector(ENTITY, PROJECTOR, true); }),
   PI_SERVERFUNC_ORVANE_PREFSDRAW, {2, 1, 1}, {}, {}, {stubAddress(), stubAddress()}, writesInt(1, 0), "1", "0"},
  {"setCircleHighlightDefaults", resultOf([] { return PIORVANE::setCircleHighlight(ENTITY, true); }),
   PI_SERVERFUNC_ORVANE_CIRCLEHIGHLIGHT, {0, 1, 0, 1, 1}, {}, {}, {stubAddress()}, writesInt(4, 0), "1", "0"},
  {"setCircleHighlightColor", resultOf([] { return PIORVANE::setCircleHighlight(ENTITY, true, 0xFF7300FF, false); }),
   PI_SERVERFUNC_ORVANE_CIRCLEHIGHLIGHT, {0, 1, int32_t(0xFF7300FF), 0, 1}, {}, {}, {stubAddress()},
   writesInt(4, 0), "1", "0"},
  {"getCircleHighlightEnabled", resultOf([] { return PIORVANE::getCircleHighlightEnabled(ENTITY); }),
   PI_SERVERFUNC_ORVANE_CIRCLEHIGHLIGHT, {1, 0}, {}, {}, {stubAddress()}, writesInt(1, 1), "false", "true"},
  {"getCircleHighlightColor", resultOf([] { return PIORVANE::getCircleHighlightColor(ENTITY); }),
   PI_SERVERFUNC_ORVANE_CIRCLEHIGHLIGHT, {2, 0}, {}, {}, {stubAddress()}, writesInt(1, int32_t(0xFF7300FF)), "0",
   "4285726975"},
  {"setTrackHistory", effectOf([] { PIORVANE::setTrackHistory(ENTITY, 300); }), PI_SERVERFUNC_ORVANE_TRACKHISTORY,
   {0, 300}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"getTrackHistory", resultOf([] { return PIORVANE::getTrackHistory(ENTITY); }), PI_SERVERFUNC_ORVANE_TRACKHISTORY,
   {1, 0}, {}, {}, {stubAddress()}, writesInt(1, 300), "0", "300"},
  {"setTrackOverrideColor", effectOf([] { PIORVANE::setTrackOverrideColor(ENTITY, 0x00FF10FF); }),
   PI_SERVERFUNC_ORVANE_TRACKHISTORY, {2, 16716031, 1}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"getTrackOverrideColor", resultOf([] { return PIORVANE::getTrackOverrideColor(ENTITY); }),
   PI_SERVERFUNC_ORVANE_TRACKHISTORY, {3, 0}, {}, {}, {stubAddress()}, writesInt(1, 16716031), "0", "16716031"},
  {"getUseTrackOverrideColor", resultOf([] { return PIORVANE::getUseTrackOverrideColor(ENTITY); }),
   PI_SERVERFUNC_ORVANE_TRACKHISTORY, {4, 0}, {}, {}, {stubAddress()}, writesInt(1, 1), "false", "true"},
  {"setOverrideColor", effectOf([] { PIORVANE::setOverrideColor(ENTITY, 0x00FF10FF, false); }),
   PI_SERVERFUNC_ORVANE_OVERRIDECOLOR, {0, 16716031, 0}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"getOverrideColor", resultOf([] { return PIORVANE::getOverrideColor(ENTITY); }),
   PI_SERVERFUNC_ORVANE_OVERRIDECOLOR, {1, 0}, {}, {}, {stubAddress()}, writesInt(1, -1), "0", "4294967295"},
  {"getUseOverrideColor", resultOf([] { return PIORVANE::getUseOverrideColor(ENTITY); }),
   PI_SERVERFUNC_ORVANE_OVERRIDECOLOR, {2, 0}, {}, {}, {stubAddress()}, writesInt(1, 1), "false", "true"},
  {"getUseAlias", resultOf([] { return PIORVANE::getUseAlias(ENTITY); }), PI_SERVERFUNC_ORVANE_ALIAS, {0, 0}, {}, {},
   {stubAddress()}, writesInt(1, 1), "false", "true"},
  {"setUseAlias", resultOf([] { return PIORVANE::setUseAlias(ENTITY, true); }), PI_SERVERFUNC_ORVANE_ALIAS,
   {1, 1, 1}, {}, {}, {stubAddress()}, writesInt(2, 0), "1", "0"},
  {"getAlphaVolume", resultOf([] { return PIORVANE::getAlphaVolume(ENTITY); }), PI_SERVERFUNC_ORVANE_GETALPHAVOLUME,
   {}, {}, {}, {stubAddress(), stubAddress()}, writesThrough<int32_t>(1, 1), "false", "true"},
  {"setAlphaVolume", effectOf([] { PIORVANE::setAlphaVolume(ENTITY, true); }), PI_SERVERFUNC_ORVANE_SETALPHAVOLUME,
   {1}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
};

INSTANTIATE_TEST_SUITE_P(PIORVANEEntityDisplay, CatchAllCall, testing::ValuesIn(DISPLAY_CALLS), rowName<CatchAllCase>);

TEST(PIORVANEEntityDisplayTest, EntitiesTravelWholeByAddress)
{
  RecordingHost host;
  std::vector<DOVeri::UniqueID_t> seen;
  // Registered without a selector, so the handler receives the plain record pointer and has to
  // cast it itself. It copies the identifiers during the call, because the pointers lead to
  // objects of the stub rather than of this test. It leaves the status alone, and the return value
  // is not looked at.
  host.answer(PI_SERVERFUNC_ORVANE_PREFSDRAW, [&seen](void* record) -> void* {
    for (void* pointer : static_cast<PI_DATA_CATCHALL*>(record)->pointers)
      seen.push_back(*static_cast<DOVeri::UniqueID_t*>(pointer));
    return nullptr;
  });
  // Both values break if they are narrowed: cut to 32 bits, the first would become 1 and the
  // second 0xFFFFFFFE. They also differ from each other, so the comparison fixes the order too,
  // entity first and projector second.
  PIORVANE::setEntityAcceptsProjector(0x100000001ull, 0xFFFFFFFFFFFFFFFEull, true);
  EXPECT_EQ((std::vector<DOVeri::UniqueID_t>{0x100000001ull, 0xFFFFFFFFFFFFFFFEull}), seen);
}

TEST(PIORVANEEntityDisplayTest, NonZeroFlagsArriveAsOne)
{
  RecordingHost host;
  // Converting a nonzero number to bool gives true, and true converts back to the integer 1. So 7
  // and -3 must both appear as 1 behind the selector 0, giving {0, 1, 1}.
  const bool drawIt = static_cast<bool>(7);
  PIORVANE::setPrefDrawFlag(ENTITY, drawIt, static_cast<bool>(-3));
  // No answer is registered, as only the recorded request matters here.
  EXPECT_EQ((std::vector<int32_t>{0, 1, 1}), host.lastCall().ints);
}

}
