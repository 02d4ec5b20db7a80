/*
 * Builds small scenarios in memory, sends them through the legacy import to a recording host, and
 * compares the text of the calls the host heard for beams. The fixture makes a model with one
 * platform; a test hangs beams off it, sets their commands and header values, and only then moves
 * the model into the transmit, so beam pointers are used before that step. Host ids count up from
 * 101 in the order things are created, which makes the platform 101 and, where no other platform
 * is sent, the first beam 102. Beam calls follow the platform's calls, and the helper that
 * collects them relies on that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "plugins/filereader/legacy/test/ImportFixture.h"
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/BodyBeamMotionUD.h"
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"

namespace
{

using namespace LegacyImportTest;

/// The host platform 1 "HOST" (states at 0, 10, 20, 30 and 40 s, on from 0) and the beams the test adds.
class AsiScenarioFileBeamsTest : public ImportTest
{
protected:
  AsiScenarioFileBeamsTest() : model_(newModel()), host_platform_(addPlatform(*model_, 1, "HOST", 11, {0, 10, 20, 30, 40}))
  {
  }

  /// A beam of the type under the host, with states (range 100, azimuth 0.5, elevation 0.25) at the times.
  BeamUD* addBeam(uint64_t id, const std::string& description, UTILS::ScanPattern_t type,
    const std::vector<double>& times = {})
  {
    // The header is filled before it moves into the beam, and the beam moves into the model, which
    // owns it from then on. The raw pointer is taken before that move so that a test can still add
    // commands.
    auto header = std::make_unique<BeamHeaderUD>(id);
    header->SetDesc(description);
    header->beamType = type;
    auto created = std::make_unique<BeamUD>(host_platform_, std::move(header));
    BeamUD* beam = created.get();
    model_->addBeam(std::move(created));
    // The original id differs from the unique id so that the two can't be confused: beam 2 gets 22
    // and shows up as "Radar/22" in its create call.
    beam->SetOriginalID(id + 20);
    // Beams of other types get no motion. Tests that use those types pass no times, so states are
    // added only to beams that have a motion.
    if (type == UTILS::SP_LINEAR)
      beam->SetMotion(std::make_unique<LinearBeamMotionUD>());
    else if (type == UTILS::SP_BODY_AXIS)
      beam->SetMotion(std::make_unique<BodyBeamMotionUD>());
    for (double time : times)
      beam->AddState(time, 100.0, 0.5, 0.25);
    return beam;
  }

  /// The calls after the platform pass (the settings and the host platform's calls).
  std::vector<std::string> beamCalls()
  {
    std::vector<std::string> calls = host_.take();
    // The interpolate call closes the calls of platform 101, so whatever comes after it belongs to
    // later platforms or to the beams.
    const auto first = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
      return call.rfind("setPlatformInterpolate 101", 0) == 0;
    });
    // Without that call the whole list comes back, so that a failed comparison shows what the host
    // did hear.
    return first == calls.end() ? calls : std::vector<std::string>(first + 1, calls.end());
  }

  // Must stay declared before the platform pointer: members are initialised in the order of
  // declaration, and the platform is added to this model in the constructor's initialiser list.
  std::unique_ptr<ScenarioUD> model_;
  PlatformUD* host_platform_;
};

// Of the states at 10, 20 and 30 only 20 lies in the window from 15 to 25. The beam is created
// with a state at 15 and closed with one at 25, both made for the bounds, as neither time was
// added by the test. The on command at 0 lies before the window and is sent as the status at 15.
TEST_F(AsiScenarioFileBeamsTest, AnAbsoluteBeamSendsItsStatesInTheWindowWithThoseAtTheBounds)
{
  BeamUD* beam = addBeam(2, "Radar", UTILS::SP_LINEAR, {10, 20, 30});
  beam->AddOnOffCmd(0.0, true);
  const kelCore::TimeStamp lower = at(15.0);
  const kelCore::TimeStamp upper = at(25.0);
  EXPECT_EQ(0, transmit(std::move(model_), &lower, &upper));
  EXPECT_EQ((std::vector<std::string>{
              "createBeam 101 Radar/22 type 9 target 0 az/el(0,0,0) widths(0.0174532925,0.0174532925,0) missile 0 "
              "t=15 az 0.5 el 0.25 len 100 status 1",
              "addDataPoint 102 t=20 az 0.5 el 0.25 len 100",
              "addDataPoint 102 t=25 az 0.5 el 0.25 len 100",
              "setStatus 102 1 t=15",
              "setPlatformInterpolate 102 1",
              "setAntennaInfo 102 0 0 0 '' (20,2000,7000)",
            }),
            beamCalls());
}

// Same states and window as for the switched-on beam, but no states are made at the bounds:
// creation takes the recorded state at 20 with status -1, and the next call is already the status
// 0 at 15, with no data point at 25 between them.
TEST_F(AsiScenarioFileBeamsTest, ABeamSwitchedOffIsCreatedHiddenByItsRecordedState)
{
  BeamUD* beam = addBeam(2, "Radar", UTILS::SP_LINEAR, {10, 20, 30});
  beam->AddOnOffCmd(0.0, false);
  const kelCore::TimeStamp lower = at(15.0);
  const kelCore::TimeStamp upper = at(25.0);
  EXPECT_EQ(0, transmit(std::move(model_), &lower, &upper));
  const std::vector<std::string> calls = beamCalls();
  ASSERT_EQ(4u, calls.size());
  EXPECT_EQ("createBeam 101 Radar/22 type 9 target 0 az/el(0,0,0) widths(0.0174532925,0.0174532925,0) missile 0 "
            "t=20 az 0.5 el 0.25 len 100 status -1",
            calls[0]);
  EXPECT_EQ("setStatus 102 0 t=15", calls[1]);
}

// With no upper bound the states at 20 and 30 remain. The point at 30 is the second call, so the
// first one, the creation, has used up the earlier state. A beam with no commands counts as off,
// hence status 0 at the bound.
TEST_F(AsiScenarioFileBeamsTest, ABeamWithoutOnOffCommandsIsHiddenAtTheLowerBound)
{
  addBeam(2, "Radar", UTILS::SP_LINEAR, {10, 20, 30});
  const kelCore::TimeStamp lower = at(15.0);
  EXPECT_EQ(0, transmit(std::move(model_), &lower));
  const std::vector<std::string> calls = beamCalls();
  // Guards the indexes up to 3 below; a shorter list would otherwise be read past its end.
  ASSERT_LE(4u, calls.size());
  EXPECT_EQ("addDataPoint 102 t=30 az 0.5 el 0.25 len 100", calls[1]);
  EXPECT_EQ("setStatus 102 0 t=15", calls[2]);
  EXPECT_EQ("setPlatformInterpolate 102 1", calls[3]);
}

// The beam after the unsupported one is still created and the import still returns 0, so one bad
// type doesn't end the beam pass. The same message goes out twice, as a debug print and as an
// error notice.
TEST_F(AsiScenarioFileBeamsTest, AnUnsupportedBeamTypeLeavesOutThatBeamOnly)
{
  addBeam(2, "First", UTILS::SP_LINEAR, {10})->AddOnOffCmd(0.0, true);
  addBeam(3, "Second", UTILS::SP_LINEAR, {10})->AddOnOffCmd(0.0, true);
  addBeam(4, "Cone", UTILS::SP_CONICAL_SPIRAL);
  addBeam(5, "Later", UTILS::SP_LINEAR, {10})->AddOnOffCmd(0.0, true);
  EXPECT_EQ(0, transmit(std::move(model_)));
  std::vector<std::string> created;
  std::string debug;
  for (const std::string& call : beamCalls())
  {
    // Cutting at the slash drops the original id and the rest of the call, leaving for example
    // "createBeam 101 First".
    if (call.rfind("createBeam", 0) == 0)
      created.push_back(call.substr(0, call.find('/')));
    if (call.rfind("debugPrint", 0) == 0)
      debug = call;
  }
  EXPECT_EQ((std::vector<std::string>{"createBeam 101 First", "createBeam 101 Second", "createBeam 101 Later"}),
    created);
  const std::string message = "Unable to process beam type: CONICAL_SPIRAL for beam <Cone> \n";
  EXPECT_EQ("debugPrint " + message, debug);
  EXPECT_EQ(std::vector<std::string>{message}, host_.host.notices(ZADezuri::NOTIFY_ERROR));
}

// The beam has no states, so its creation takes the time of the first target command, 5, with zero
// angles and length 1. The target platform has host id 102, which makes the beam 103. The target
// in force at 10 is sent with the on command there, and then the whole target list follows. The
// command at 35 is sent although the upper bound is 30.
TEST_F(AsiScenarioFileBeamsTest, ATargetBeamIsCreatedAtItsFirstTargetCommandAndGetsEveryTarget)
{
  PlatformUD* target = addPlatform(*model_, 8, "TGT", 30, {0, 40});
  addPlatform(*model_, 9, "UNSENT", 31, {});
  BeamUD* beam = addBeam(2, "Track", UTILS::SP_STEADY);
  beam->AddTargetCmd(5.0, target->UniqueID());
  // Platform 9 has no states and never gets a host id, so this command arrives as target 0 at 12.
  beam->AddTargetCmd(12.0, uint64_t(9));
  beam->AddTargetCmd(35.0, target->UniqueID());
  beam->AddOnOffCmd(10.0, true);
  beam->AddOnOffCmd(20.0, false);
  const kelCore::TimeStamp upper = at(30.0);
  EXPECT_EQ(0, transmit(std::move(model_), nullptr, &upper));
  const std::vector<std::string> calls = beamCalls();
  // The second platform's calls also come after those of platform 101, so the beam's own calls
  // have to be looked for.
  const auto beamStart = std::find_if(calls.begin(), calls.end(),
    [](const std::string& call) { return call.rfind("createBeam", 0) == 0; });
  ASSERT_NE(calls.end(), beamStart);
  EXPECT_EQ((std::vector<std::string>{
              "createBeam 101 Track/22 type 1 target 0 az/el(0,0,0) widths(0.0174532925,0.0174532925,0) missile 0 "
              "t=5 az 0 el 0 len 1 status -1",
              "flushEntityData 103 0",
              "setTarget 103 102 t=10",
              "setStatus 103 1 t=10",
              "setStatus 103 0 t=20",
              "setTarget 103 102 t=5",
              "setTarget 103 0 t=12",
              "setTarget 103 102 t=35",
              "setPlatformInterpolate 103 1",
              "setAntennaInfo 103 0 0 0 '' (20,2000,7000)",
            }),
            std::vector<std::string>(beamStart, calls.end()));
}

TEST_F(AsiScenarioFileBeamsTest, OffsetsAreSentOnlyWhenSet)
{
  BeamUD* plain = addBeam(2, "Plain", UTILS::SP_LINEAR, {10});
  plain->AddOnOffCmd(0.0, true);
  plain->header()->azimuthOffset = 0.5; // travels in the header only, the roll offset being 0
  BeamUD* offset = addBeam(3, "Offset", UTILS::SP_LINEAR, {10});
  offset->AddOnOffCmd(0.0, true);
  offset->header()->bodyOffset[2] = 5.0;
  offset->header()->rollOffset = 0.25;
  offset->header()->elevationOffset = 0.125;
  EXPECT_EQ(0, transmit(std::move(model_)));
  std::vector<std::string> offsets;
  // The trailing space matters: it matches both offset calls but not the create call of the beam
  // named "Offset", where a slash follows the name.
  for (const std::string& call : beamCalls())
    if (call.find("Offset ") != std::string::npos)
      offsets.push_back(call);
  EXPECT_EQ((std::vector<std::string>{"setObjectOffset 103 (0,0,5)", "setObjectOrientationOffset 103 (0,0.125,0.25)"}),
            offsets);
}

// The numbers after the beam id are the pattern kind, the algorithm and the polarity. The format
// is matched without regard to case, as "Algorithm" still gives kind 1. An algorithm's name picks
// the algorithm and is not sent as a file name, and an empty one falls back to kind 0. Unknown and
// empty formats also give kind 0 but keep the file name.
TEST_F(AsiScenarioFileBeamsTest, AntennaFormatsSelectThePatternKindAndAlgorithm)
{
  struct Case
  {
    const char* format;
    const char* name;
    const char* sent;
  };
  const Case cases[] = {
    {"algorithm", "gauss", "setAntennaInfo 102 1 2 2 '' (3,500,100)"},
    {"ALGORITHM", "", "setAntennaInfo 102 0 0 2 '' (3,500,100)"},
    {"Algorithm", "other", "setAntennaInfo 102 1 0 2 '' (3,500,100)"},
    {"anttable", "a.tbl", "setAntennaInfo 102 5 0 2 'a.tbl' (3,500,100)"},
    {"cruiseanttable", "c.tbl", "setAntennaInfo 102 3 0 2 'c.tbl' (3,500,100)"},
    {"bilinear", "b.pat", "setAntennaInfo 102 6 0 2 'b.pat' (3,500,100)"},
    {"unknown", "u.pat", "setAntennaInfo 102 0 0 2 'u.pat' (3,500,100)"},
    {"", "e.pat", "setAntennaInfo 102 0 0 2 'e.pat' (3,500,100)"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.format);
    AsiScenarioFile file;
    auto model = newModel();
    PlatformUD* platform = addPlatform(*model, 1, "HOST", 11, {0, 10});
    auto header = std::make_unique<BeamHeaderUD>(2);
    header->SetAntInfo(c.name, c.format, 3.0, 500.0, 100.0, kelCore::PolarityType(2));
    auto created = std::make_unique<BeamUD>(platform, std::move(header));
    BeamUD* beam = created.get();
    model->addBeam(std::move(created));
    beam->SetMotion(std::make_unique<LinearBeamMotionUD>());
    beam->AddState(10.0, 100.0, 0.5, 0.25);
    beam->AddOnOffCmd(0.0, true);
    AsiScenarioFileTestAccess::transmitLoaded(file, std::move(model), nullptr, nullptr, false, messages_);
    const std::vector<std::string> calls = host_.take();
    ASSERT_FALSE(calls.empty());
    // The antenna call is the last one for a beam without propagation files, and this beam is the
    // last thing in the model.
    EXPECT_EQ(c.sent, calls.back());
    // The host outlives the loop, so its entities and id counter are reset; otherwise the second
    // case's beam would not be 102 as its expected text says.
    host_.entities.clear();
    host_.nextId = 101;
  }
}

// Both files travel in a single call, in the order they were added. A nonzero result from the host
// becomes an error notice, while the import itself still returns 0.
TEST_F(AsiScenarioFileBeamsTest, RfPropagationFilesThatFailToLoadAreReported)
{
  BeamUD* beam = addBeam(2, "Radar", UTILS::SP_LINEAR, {10});
  beam->AddOnOffCmd(0.0, true);
  beam->header()->SetAREPSFile("a.areps");
  beam->header()->SetAREPSFile("b.areps");
  host_.rfpropResult = 1;
  EXPECT_EQ(0, transmit(std::move(model_)));
  EXPECT_EQ("rfpropSetInputFiles 102 a.areps b.areps", beamCalls().back());
  EXPECT_EQ(std::vector<std::string>{"rfpropSetInputFiles():  Error occurred loading AREPSPattern input files.\n"},
            host_.host.notices(ZADezuri::NOTIFY_ERROR));
}

TEST_F(AsiScenarioFileBeamsTest, ACancelAfterThePlatformPassSkipsEveryLaterPassAndTheFiles)
{
  // The fourth question is the one asked after the platform pass: before the model is sent, before the
  // platform pass, and by the platform's transmit count come first.
  int questions = 0;
  // The counter is captured by reference and so must outlive the transmit. Questions after the
  // fourth are answered with a cancel too.
  host_.host.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, 4, [&questions](PI_DATA_CATCHALL& record) -> void* {
    record.ints[1] = ++questions >= 4 ? 1 : 0;
    return &record;
  });
  ASIPlugin::ProgressPrinter printer("/data/run.asi");
  // The beam, the generic data and the external file give later passes something to send, so the
  // platform's interpolate call being last shows that they were skipped.
  addBeam(2, "Radar", UTILS::SP_LINEAR, {10})->AddOnOffCmd(0.0, true);
  model_->addGenericData(0, "Note", "text", 10.0, -1.0);
  model_->addExternalFile(std::filesystem::temp_directory_path().string() + "/a.gog", EFT_GOGFILE);
  EXPECT_EQ(1, AsiScenarioFileTestAccess::transmitLoaded(file_, std::move(model_), nullptr, nullptr, false, messages_,
                 &printer));
  const std::vector<std::string> calls = host_.take();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ("setPlatformInterpolate 101 1", calls.back());
}

}
