/*
 * Each override returns at once without keeping anything it is given, so calls may come in any
 * order and none affects a later one.
 */
#pragma once

#include "kelVis/EyePositionManager.h"

namespace kelVis {

/// The eye-position manager served while none is installed: it has no eye positions and no
/// callbacks, moves nothing, finds nothing, describes views as "" and fails to load and save (1).
class NullEyePositionManager : public EyePositionManager
{
public:
  void reset() override {}
  // The pointer is dropped here, so a callback added now has to be added again to a manager
  // installed later.
  void addCallback(EyePositionCallbackPtr) override {}
  void removeCallback(EyePositionCallbackPtr) override {}
  // Even creation gives null, so callers must test the result before using it.
  EyePosition* createEyePosition(const std::string&) override { return nullptr; }
  int applyEyePosition(const std::string&, View*) override { return 1; }
  int loadFile(const std::string&) override { return 1; }
  // The stream is not read, so its position and state stay as they were.
  int loadFile(std::istream&) override { return 1; }
  int saveFile(const std::string&) override { return 1; }
  int saveFile(std::ostream&, bool) override { return 1; }
  std::string eyePositionString(View*) const override { return std::string(); }
  std::string insetString(View*) const override { return std::string(); }
  int cycleEyeView(View*, bool) override { return 1; }
  EyePosition* eyePositionByName(const std::string&) const override { return nullptr; }
  int applyEyePositionToPort(EyePosition*, View*) override { return 1; }
  int removeEyePosition(EyePosition*) override { return 1; }
  int removeEyePosition(const std::string&) override { return 1; }
  int moveToEyePosition(EyePosition*, View*, double) override { return 1; }
  // Clearing matters for a reused vector: one passed in with three pointers comes back with size
  // 0, not with stale entries.
  void getEyePositions(std::vector<EyePosition*>& eyePositions) const override { eyePositions.clear(); }
  std::vector<std::string> tetherNames(const EyePosition&) const override { return {}; }
  std::string watchName(const EyePosition&) const override { return std::string(); }
};

}
