#pragma once

#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "kelVis/EyePositionFile.h"
#include "kelVis/EyePositionManager.h"

namespace kelVis {

class FocusManager;
class ScenarioManager;
class ViewManager;

/// The eye-position manager of the views: names where the focused view looks, moves views there
/// (following the entity the camera was tethered to, found by name among the scenario's entities),
/// and keeps the eye positions in files of the EyePositionFile form. Names are unique and case
/// matters; the order is the order of creation and loading. The managers it is given may go away
/// before it does; then it creates, tethers or writes insets no more.
class ViewEyePositionManager : public EyePositionManager
{
public:
  ViewEyePositionManager(ViewManager* views, FocusManager* focus, ScenarioManager* scenario);
  ~ViewEyePositionManager() override;

  void reset() override;
  void addCallback(EyePositionCallbackPtr callback) override;
  void removeCallback(EyePositionCallbackPtr callback) override;
  /// Null without a focused view or when the name is taken or cannot be kept in a file (see
  /// EyePositionFile::isValidName).
  EyePosition* createEyePosition(const std::string& name) override;
  int applyEyePosition(const std::string& name, View* view) override;
  /// Adds the file's eye positions; one of a name already held takes its place. 1 when the file
  /// cannot be opened; bad lines are reported and skipped.
  int loadFile(const std::string& fileName) override;
  int loadFile(std::istream& input) override;
  /// Writes the eye positions and the insets of every view. 1 when the file cannot be written.
  int saveFile(const std::string& fileName) override;
  int saveFile(std::ostream& output, bool includeInsets) override;
  /// The view's viewpoint as a "position" line (and its tether line), named after the view.
  std::string eyePositionString(View* view) const override;
  /// One "inset" line per inset of the view whose extents are ratios of it.
  std::string insetString(View* view) const override;
  int cycleEyeView(View* view, bool forward) override;
  EyePosition* eyePositionByName(const std::string& name) const override;
  int applyEyePositionToPort(EyePosition* eyePosition, View* view) override;
  int removeEyePosition(EyePosition* eyePosition) override;
  int removeEyePosition(const std::string& name) override;
  int moveToEyePosition(EyePosition* eyePosition, View* view, double seconds) override;
  void getEyePositions(std::vector<EyePosition*>& eyePositions) const override;
  std::vector<std::string> tetherNames(const EyePosition& eyePosition) const override;
  std::string watchName(const EyePosition& eyePosition) const override;

  /// Gives the eye position a new name and tells the callbacks; 1 when the name is taken or
  /// cannot be kept in a file.
  int renameEyePosition(EyePosition* eyePosition, const std::string& name);

private:
  int load_(std::istream& input, const std::string& sourceName);
  void add_(EyePosition* eyePosition);
  void tell_(EyePosition* eyePosition, EyePositionCallback::EventType event);
  EyePositionFile::Position filePosition_(const EyePosition& eyePosition) const;
  EyePositionFile::Position viewPosition_(View& view, const std::string& name) const;
  void insets_(View& view, std::vector<EyePositionFile::Inset>& insets) const;

  osg::observer_ptr<ViewManager> views_;
  osg::observer_ptr<FocusManager> focus_;
  osg::observer_ptr<ScenarioManager> scenario_;
  std::vector<osg::ref_ptr<EyePosition>> eyePositions_;
  std::vector<EyePositionCallbackPtr> callbacks_;
  /// The eye position that cycling moved to last; -1 before the first.
  int cycleIndex_ = -1;
};

}
