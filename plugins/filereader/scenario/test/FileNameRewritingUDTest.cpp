/*
 * Checks how file names in platform and beam headers are rewritten, through the scenario, a
 * platform or a beam, and how overlay names become absolute when a platform line is loaded.
 */
#include <gtest/gtest.h>

#include "plugins/filereader/scenario/test/BeamFixture.h"

namespace
{

class FileNameRewritingUDTest : public BeamFixture, public ::testing::Test
{
};

TEST_F(FileNameRewritingUDTest, TheScenarioRewritesThePlatformsAndBeamsFileNames)
{
  host->header()->SetAttachedGOGFile("/data/overlays/coast.gog");
  beamHeader->SetAREPSFile("/data/areps/duct.prop");
  // The algorithm decides whether the antenna name is a file name: with TABLE the path is stripped
  // to main.pat, while with ALGORITHM a name such as SINXX stays as it is.
  beamHeader->SetAntAlgo("TABLE");
  beamHeader->SetAntName("/data/patterns/main.pat");
  scenario.modifyFileNames(UTILS::FILENAME_STRIPPED, "");
  EXPECT_EQ((std::vector<std::string>{"coast.gog"}), host->header()->attachedGOGFiles());
  EXPECT_EQ((std::vector<std::string>{"duct.prop"}), beamHeader->arepsFiles);
  EXPECT_EQ("main.pat", beamHeader->antenna()->name);
}

TEST_F(FileNameRewritingUDTest, AnAlgorithmNameIsNoFileName)
{
  beamHeader->SetAntAlgo("ALGORITHM");
  beamHeader->SetAntName("SINXX");
  beam->modifyFileNames(UTILS::FILENAME_RELATIVE, "/data");
  EXPECT_EQ("SINXX", beamHeader->antenna()->name);
}

TEST_F(FileNameRewritingUDTest, RelativeNamesAreTakenFromTheDirectory)
{
  host->header()->SetAttachedGOGFile("/data/overlays/coast.gog");
  host->modifyFileNames(UTILS::FILENAME_RELATIVE, "/data");
  EXPECT_EQ((std::vector<std::string>{"overlays/coast.gog"}), host->header()->attachedGOGFiles());
}

}

namespace
{

TEST_F(FileNameRewritingUDTest, AttachedOverlaysAreReadAbsolute)
{
  // Backslashes become slashes and the relative name is joined to /data; a name that starts with a
  // slash is kept. Both lines add to the list, in load order.
  EXPECT_EQ(UD_NO_ERROR, host->Load({"PlatformAttachedGOG", "1", "overlays\\coast.gog"}, &scenario, 3));
  EXPECT_EQ(UD_NO_ERROR, host->Load({"PlatformAttachedGOG", "1", "/abs/route.gog"}, &scenario, 4));
  EXPECT_EQ((std::vector<std::string>{"/data/overlays/coast.gog", "/abs/route.gog"}),
    host->header()->attachedGOGFiles());
}

}
