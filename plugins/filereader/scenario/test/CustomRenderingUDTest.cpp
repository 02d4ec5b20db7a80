/*
 * Follows a custom rendering through its life: creation, registration, loading of colour lines,
 * saving, copying and deletion. The fixture attaches rendering 12 to the host platform and then
 * hands it to the scenario, so both can find it. The host keeps only a plain pointer, while the
 * scenario takes ownership, and several tests check that the two stay in step when a rendering is
 * refused or deleted. Captured error text shows which problem a failing load or save reported.
 */
#include <gtest/gtest.h>

#include <sstream>
#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/test/BeamFixture.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "plugins/filereader/scenario/test/ScenarioTestSupport.h"

namespace
{

using scenarioTest::BLUE;
using scenarioTest::GREEN;
using scenarioTest::RED;

/// A custom rendering 12 hung off platform 1 and registered.
class CustomRenderingUDTest : public BeamFixture, public ::testing::Test
{
protected:
  CustomRenderingUDTest()
  {
    // Both raw pointers are fetched before the move into the scenario, which empties the
    // unique_ptr. The host is told first, in the same order as in the duplicate id test.
    auto created = std::make_unique<CustomRenderingUD>(host, std::make_unique<CustomRenderingHeaderUD>(12));
    rendering = created.get();
    header = rendering->header();
    host->AddCustomRendering(rendering);
    scenario.addCustomRendering(std::move(created));
  }

  // Passes line number 4 each time, which is the number the expected error messages quote.
  ErrorCodesUD load(std::vector<std::string> tokens) { return rendering->Load(tokens, &scenario, 4); }

  // Neither pointer owns its object. They must not be followed after a test has deleted the
  // rendering or its host.
  CustomRenderingHeaderUD* header;
  CustomRenderingUD* rendering;
  // As a member it exists before the constructor body runs, but after the base fixture has been
  // built.
  ErrorStreamCapture capture;
};

TEST_F(CustomRenderingUDTest, TakesTheHeadersIdAndDescription)
{
  EXPECT_EQ(12u, rendering->UniqueID());
  EXPECT_EQ(OT_CUSTOM_RENDERING, rendering->objectType());
  EXPECT_EQ("Custom Rendering 12", rendering->Desc());
  EXPECT_EQ("", header->renderer());
  EXPECT_EQ(nullptr, rendering->motion());
  EXPECT_EQ(rendering, scenario.findCustomRendering(12));
  EXPECT_EQ(rendering, scenario.findObject(12));
  EXPECT_EQ(rendering, host->FindCustomRendering(12));
  // Adding the same rendering to its host twice is refused with the code that names beams.
  EXPECT_EQ(UD_BEAM_ALREADY_EXISTS, host->AddCustomRendering(rendering));
}

TEST_F(CustomRenderingUDTest, ARenderingWithATakenIdIsRefusedAndLeavesItsHost)
{
  PlatformUD* other = addPlatform(3, "Other", 0.0);
  auto duplicate = std::make_unique<CustomRenderingUD>(other, std::make_unique<CustomRenderingHeaderUD>(12));
  // The host holds a plain pointer before the scenario has accepted the rendering. When id 12
  // turns out to be taken, the refused object is destroyed with its unique_ptr, so the host's
  // entry has to go as well or it would dangle. The rendering and header registered first stay in
  // place.
  other->AddCustomRendering(duplicate.get());
  EXPECT_EQ(UD_CUSTOM_RENDERING_DUPLICATE_ID, scenario.addCustomRendering(std::move(duplicate)));
  EXPECT_TRUE(other->customRenderings().empty());
  EXPECT_EQ(rendering, scenario.findCustomRendering(12));
  EXPECT_EQ(header, scenario.customRenderingHeaders.at(12).get());
}

TEST_F(CustomRenderingUDTest, HeaderSettersRefuseEmptyTexts)
{
  EXPECT_EQ(UD_BAD_CUSTOM_RENDERING_DESC, header->SetDesc(""));
  EXPECT_EQ(UD_CUSTOM_RENDERING_NO_RENDERER, header->SetRenderer(""));
  EXPECT_EQ(UD_NO_ERROR, rendering->SetDesc("Plume"));
  EXPECT_EQ("Plume", rendering->Desc());
  // Without a header there is nowhere to keep a description: reading gives an empty text and
  // setting gives an error code.
  CustomRenderingUD bare(nullptr, nullptr);
  EXPECT_EQ("", bare.Desc());
  EXPECT_EQ(UD_NO_CUSTOM_RENDERING_HEADER, bare.SetDesc("x"));
}

// The tokens are keyword, id, time and colour, and the keyword matches in any case. Colours are
// keyed by time, so a second one at time 5 replaces the first instead of adding an entry.
TEST_F(CustomRenderingUDTest, ReadsColourLines)
{
  EXPECT_EQ(UD_NO_ERROR, load({"CustomRenderingColor", "12", "5", "red"}));
  EXPECT_EQ(UD_NO_ERROR, load({"customrenderingcolor", "12", "5", "blue"}));
  ASSERT_EQ(1u, rendering->colorCmds().size());
  EXPECT_EQ(BLUE, rendering->colorCmds().at(5.0).color) << "the second colour replaces the first";
  EXPECT_EQ(UD_BAD_TIME_VALUE, load({"CustomRenderingColor", "12", "-1", "red"}));
  // Discards the message about the bad time, so that the next comparison sees only the text of the
  // line with too many values.
  capture.take();
  // A fifth token produces two messages, one from the count check and one that treats the line as
  // an unknown keyword; the returned code is that of the second.
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, load({"CustomRenderingColor", "12", "5", "red", "x"}));
  EXPECT_EQ("\nError:  line 4 of /data/run.asi contains too many values.\n"
            "Unknown Custom Rendering Keyword: CustomRenderingColor Line#: 4\n",
    capture.take());
  EXPECT_EQ(UD_UNFORESEEN_ERROR, rendering->Load({"CustomRenderingColor", "12", "5", "red"}, nullptr, 4));
}

TEST_F(CustomRenderingUDTest, NeedsARendererToBeWritten)
{
  DataFormatUD format;
  format.saveEnd = 100.0;
  std::ostringstream out;
  // A rendering without a renderer is not written even in part: the stream stays empty and the
  // reason goes to the error stream.
  rendering->Save(out, &format, false);
  EXPECT_EQ("", out.str());
  EXPECT_EQ("\n\nERROR  Renderer has not been set for Custom Rendering with ID: 12\n", capture.take());
  CustomRenderingUD headless(nullptr, nullptr);
  headless.SetUniqueID(3);
  EXPECT_FALSE(headless.Valid(&format));
  EXPECT_EQ("\n\nERROR  Header has not been set for Custom Rendering with ID: 3\n", capture.take());
  // With the id at 0 both the id and the header are missing, but only the id is reported, so that
  // check comes first and ends the validation.
  headless.SetUniqueID(0);
  EXPECT_FALSE(headless.Valid(&format));
  EXPECT_EQ("\n\nERROR  Unique ID has not been set for Custom Rendering.\n", capture.take());
}

TEST_F(CustomRenderingUDTest, WritesTheColoursOfTheSaveWindow)
{
  header->SetRenderer("plume.so");
  rendering->AddColorCmd(5.0, RED, true);
  rendering->AddColorCmd(10.0, BLUE, true);
  rendering->AddColorCmd(20.0, GREEN, true);
  DataFormatUD format;
  // Both ends of the window count. The colour at 5 is dropped because the one at 10 has replaced
  // it by the window start, which leaves the colours at 10 and 20.
  format.saveBgn = 10.0;
  format.saveEnd = 20.0;
  std::ostringstream out;
  rendering->Save(out, &format, false);
  const std::string text = out.str();
  EXPECT_NE(std::string::npos, text.find("CustomRendering 1 12 \"Custom Rendering 12\" \"plume.so\"")) << text;
  std::istringstream lines(text);
  std::string line;
  std::vector<std::string> colours;
  while (std::getline(lines, line))
    if (line.rfind("CustomRenderingColor", 0) == 0)
      colours.push_back(line);
  ASSERT_EQ(2u, colours.size()) << text;
  EXPECT_NE(std::string::npos, colours[0].find("\"10\"")) << colours[0];
  EXPECT_NE(std::string::npos, colours[0].find("ff0000")) << "blue, in force at the window start";
  EXPECT_NE(std::string::npos, colours[1].find("\"20\"")) << colours[1];
  // With true as the last argument the same valid rendering writes nothing.
  std::ostringstream none;
  rendering->Save(none, &format, true);
  EXPECT_EQ("", none.str());
}

// Deleting the platform also removes its renderings and their headers from the scenario's maps, so
// no entry outlives its host.
TEST_F(CustomRenderingUDTest, IsDeletedWithItsHost)
{
  scenario.deletePlatform(host);
  EXPECT_TRUE(scenario.customRenderings.empty());
  EXPECT_TRUE(scenario.customRenderingHeaders.empty());
}

// The opposite direction: deleting the rendering removes it from the host's list and from the
// scenario's lookup by id.
TEST_F(CustomRenderingUDTest, DeletingTakesItOutOfItsHost)
{
  scenario.deleteCustomRendering(rendering, true);
  EXPECT_TRUE(host->customRenderings().empty());
  EXPECT_EQ(nullptr, scenario.findObject(12));
}

// A copy gets its own header with the same renderer, but that header's id is 0 until
// UpdateHeaderIDs sets it to 12. The copy refers to the same host and is not registered here.
TEST_F(CustomRenderingUDTest, CopiesHaveAHeaderOfTheirOwn)
{
  header->SetRenderer("plume.so");
  CustomRenderingUD copy(*rendering);
  ASSERT_NE(nullptr, copy.header());
  EXPECT_NE(header, copy.header());
  EXPECT_EQ("plume.so", copy.header()->renderer());
  EXPECT_EQ(0u, copy.header()->UniqueID());
  copy.UpdateHeaderIDs();
  EXPECT_EQ(12u, copy.header()->UniqueID());
  EXPECT_EQ(host, copy.hostPlatform());
}

}
