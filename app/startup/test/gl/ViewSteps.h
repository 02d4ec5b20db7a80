#pragma once

// The steps the view-steps plug-in walks the staged program's main view through: written for it to
// read, waited for one by one, and the program's own times of each.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"

namespace startupTest {

/// When the program ran a step and when it wrote the step's mark two frames later, by its steady
/// clock (seconds).
struct StepTimes
{
  double ran = 0.0;
  double marked = 0.0;
};

/// Where the main view's camera looked when a step's mark was written: the point (degrees) and the
/// distance (metres).
struct StepCamera
{
  double lat = 0.0;
  double lon = 0.0;
  double range = 0.0;
};

class ViewSteps
{
public:
  /// Writes the steps into the file, one a line; the program reads it from ORVANE_VIEW_STEPS.
  ViewSteps(const std::string& file, const std::vector<std::string>& steps) : file_(file)
  {
    std::ofstream out(file);
    for (const std::string& step : steps)
      out << step << "\n";
  }

  const std::string& file() const { return file_; }

  /// Waits until the plug-in has made step `number` (from 1) and let it be drawn; false when the
  /// program ended or the deadline passed first.
  bool waitFor(OrvaneProcess& process, int number, std::chrono::steady_clock::time_point deadline) const
  {
    return waitUntil(process, deadline, [&] { return std::filesystem::exists(mark_(number)); });
  }

  /// The program's times of step `number`, once it is made.
  StepTimes times(int number) const
  {
    std::istringstream in(fileContents(mark_(number)));
    std::string step;
    std::getline(in, step);
    StepTimes times;
    in >> times.ran >> times.marked;
    return times;
  }

  /// Where the camera looked after step `number`, once it is made.
  StepCamera camera(int number) const
  {
    std::istringstream in(fileContents(mark_(number)));
    std::string line;
    for (int skipped = 0; skipped < 2; ++skipped)
      std::getline(in, line);
    std::string word;
    StepCamera camera;
    in >> word >> camera.lat >> camera.lon >> camera.range;
    return camera;
  }

  /// Lets the plug-in go on to the next step.
  void next(int number) const { std::remove(mark_(number).c_str()); }

private:
  std::string mark_(int number) const { return file_ + "." + std::to_string(number); }
  std::string file_;
};

}
