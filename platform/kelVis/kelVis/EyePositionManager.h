#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>
#include "kelVis/EyePosition.h"

namespace kelVis {

class View;

/// The saved eye positions of the views, which users create, apply, cycle through and keep in files.
/// Replaceable: the host serves NullEyePositionManager until one is installed. Operations that can
/// fail give 0 on success and 1 otherwise. All calls come from the GUI thread.
class EyePositionManager
{
public:
  /// Hears of eye positions added, removed and renamed.
  class EyePositionCallback
  {
  public:
    enum EventType
    {
      ADDED = 0,
      REMOVED = 1,
      RENAMED = 2  ///< the eye position already carries its new name
    };
    virtual ~EyePositionCallback() = default;
    virtual void operator()(EyePosition* eyePosition, EventType event) = 0;
  };
  typedef std::shared_ptr<EyePositionCallback> EyePositionCallbackPtr;

  virtual ~EyePositionManager() = default;

  /// Forgets every eye position.
  virtual void reset() = 0;
  virtual void addCallback(EyePositionCallbackPtr callback) = 0;
  virtual void removeCallback(EyePositionCallbackPtr callback) = 0;
  /// Saves where the focused view looks under the name; null when it cannot.
  virtual EyePosition* createEyePosition(const std::string& name) = 0;
  /// Moves the view to the eye position of that name.
  virtual int applyEyePosition(const std::string& name, View* view) = 0;
  virtual int loadFile(const std::string& fileName) = 0;
  virtual int loadFile(std::istream& input) = 0;
  virtual int saveFile(const std::string& fileName) = 0;
  /// Writes the eye positions; `includeInsets` writes the views' insets as well.
  virtual int saveFile(std::ostream& output, bool includeInsets) = 0;
  /// The text that describes where the view looks.
  virtual std::string eyePositionString(View* view) const = 0;
  /// The text that describes the view's insets.
  virtual std::string insetString(View* view) const = 0;
  /// Moves the view to the next (or previous) eye position.
  virtual int cycleEyeView(View* view, bool forward) = 0;
  /// The eye position of exactly that name (case matters), or null.
  virtual EyePosition* eyePositionByName(const std::string& name) const = 0;
  /// Moves the view to the eye position at once.
  virtual int applyEyePositionToPort(EyePosition* eyePosition, View* view) = 0;
  /// Removes the eye position and tells the callbacks.
  virtual int removeEyePosition(EyePosition* eyePosition) = 0;
  virtual int removeEyePosition(const std::string& name) = 0;
  /// Moves the view's camera to the eye position over `seconds` of wall-clock time.
  virtual int moveToEyePosition(EyePosition* eyePosition, View* view, double seconds) = 0;
  /// Fills `eyePositions` with every eye position, in the manager's order.
  virtual void getEyePositions(std::vector<EyePosition*>& eyePositions) const = 0;
  /// The names of the entities the eye position's camera is tethered to.
  virtual std::vector<std::string> tetherNames(const EyePosition& eyePosition) const = 0;
  /// The name of the entity the eye position's camera watches; "" when none.
  virtual std::string watchName(const EyePosition& eyePosition) const = 0;
};

}
