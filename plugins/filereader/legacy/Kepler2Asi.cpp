/*
 * Turns a Kepler input file into an ASI scenario holding one platform and its propagated track.
 * convert reads and checks the input, then hands AtomicFileWriter a function that writes the
 * scenario's header lines and passes an AsiTrackWriter to propagateTrack, which supplies the
 * points. The result is the name of the file written, or an empty text on failure.
 */
#include "plugins/filereader/legacy/Kepler2Asi.h"

#include <filesystem>

#include "core/text/AtomicFileWriter.h"

#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "plugins/filereader/legacy/KeplerInput.h"
#include "plugins/filereader/legacy/KeplerTrack.h"
#include "utils/asilines/AsiDataLines.h"
#include "utils/asilines/AsiPlatformLines.h"
#include "utils/asilines/AsiScenarioLines.h"
#include "core/time/Angle.h"
#include "core/time/Calendar.h"

namespace KEPLER2ASI
{

namespace
{

constexpr int ASI_VERSION = 24;
// Ties the platform line, its category and its points together, so trackStarts and addPoint have
// to write the same id.
constexpr uint64_t PLATFORM_ID = 1;
const std::string SEPARATOR = " ";

/// Writes the platform and its points as ASI lines.
class AsiTrackWriter : public KeplerTrackSink
{
public:
  // Keeps a reference to `out`, which must outlive the writer; in convert both are locals of the
  // same function, the stream declared first.
  AsiTrackWriter(std::ostream& out, int referenceYear, double timeOffset)
    : out_(out),
      referenceYear_(referenceYear),
      timeOffset_(timeOffset)
  {
  }

  void trackStarts() override
  {
    out_ << '\n';
    saveASIPlatformRequired(out_, PLATFORM_ID, "Rocket", "ss-1c_scud", SEPARATOR);
    saveASICategoryData(out_, PLATFORM_ID, "Platform Type", "Missile", -1.0, kelCore::TIMEFORMAT_SECONDS,
      referenceYear_, SEPARATOR);
    out_ << '\n';
  }

  void addPoint(double time, const kelCore::Coordinate& ecef) override
  {
    double position[3];
    double orientation[3];
    double velocity[3];
    for (int i = 0; i < 3; ++i)
    {
      position[i] = ecef.position()[i];
      orientation[i] = ecef.orientation()[i];
      velocity[i] = ecef.velocity()[i];
    }
    // The offset shifts only the written time: a point at 10 s with an offset of 3600 is written
    // at 3610 s of the reference year. Its position stays earth-fixed, matching the coordinate
    // system named in the scenario lines.
    saveASIPlatformData(out_, PLATFORM_ID, time + timeOffset_, position, orientation, velocity, nullptr, true, false,
      kelCore::TIMEFORMAT_SECONDS, referenceYear_, SEPARATOR, 0);
  }

private:
  std::ostream& out_;
  int referenceYear_;
  double timeOffset_;
};

// Returns the empty text that convert gives on failure, so a caller can report and leave in one
// statement.
std::string fail(const std::string& text)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << text << std::endl;
  return std::string();
}

/// True when `output` names the existing file `input` (under any name).
bool sameFile(const std::string& input, const std::string& output)
{
  std::error_code error;
  // With an error code the call does not throw: an output that does not exist yet gives false and
  // counts as another file.
  return std::filesystem::equivalent(input, output, error);
}

}

std::string convert(const std::string& path, double timeOffset)
{
  if (path.empty())
    return fail("No Kepler file specified");
  KeplerInput input;
  {
    // The inner block ends the life of the input stream before the output is written.
    kelCore::RegularFileStream in(path);
    if (!in)
      return fail("Could not open (" + path + "): " + in.error() + "\n");
    if (!readKeplerInput(in, path, input))
      return std::string();
  }
  // Writing over the Kepler file would lose it.
  if (sameFile(path, input.outputFile))
    return fail("Output file (" + input.outputFile + ") is the Kepler file itself: " + path);

  // The scenario replaces any file of its name whole, or not at all.
  const int referenceYear = kelCore::currentYear();
  // The year is read once, outside this function, so the header and the points agree even if the
  // year turns while they are written.
  const auto produce = [&input, referenceYear, timeOffset](kelCore::AtomicFileWriter::Output& output) {
    kelCore::AtomicFileWriter::Stream out(output);
    // The reference position is given in degrees in the input and handed on in radians.
    saveASIScenarioRequired(out, input.referenceLatitude * kelCore::DEG2RAD,
      input.referenceLongitude * kelCore::DEG2RAD, 0.0, kelCore::COORD_SYS_ECEF, referenceYear, 0.0, 0.0, 0.0, 0.0,
      SEPARATOR, ASI_VERSION);
    saveASIClassification(out, "UNCLASSIFIED", 0x8000ff00, SEPARATOR);
    saveASIScenarioInfo(out, "Kepler propagation", SEPARATOR);
    saveASIDegreeAngles(out, true, SEPARATOR);
    // The track comes after the scenario lines, which carry the reference year and coordinate
    // system its points rely on.
    AsiTrackWriter writer(out, referenceYear, timeOffset);
    propagateTrack(input, writer);
  };
  std::string error;
  if (!kelCore::AtomicFileWriter().write(input.outputFile, produce, error))
    return fail(error);
  kelNotify::notify(kelNotify::NOTIFY_INFO) << std::endl << "Finished writing: " << input.outputFile << std::endl;
  return input.outputFile;
}

}
