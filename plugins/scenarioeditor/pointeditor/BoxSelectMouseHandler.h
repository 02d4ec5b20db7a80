#pragma once

#include <vector>
#include "pluginapi/PIMouseEvent.h"
#include "pluginapi/PIPlatformPoint.h"

namespace PluginUtils
{

/**
 * A box dragged with the left button on the globe: the press takes the first corner under the cursor,
 * each motion redraws the box as four animated lines to the cursor, and the release takes the second
 * corner, sorts the corners (south-west first), hands the finished box to process_ and removes its
 * lines. A press off the globe starts nothing. A box wider than half a turn is taken to span the date
 * line. GUI thread only.
 */
class BoxSelectMouseHandler
{
public:
  BoxSelectMouseHandler() = default;
  /// Removes the lines of the box on screen.
  virtual ~BoxSelectMouseHandler();

  BoxSelectMouseHandler(const BoxSelectMouseHandler&) = delete;
  BoxSelectMouseHandler& operator=(const BoxSelectMouseHandler&) = delete;

  /// True when the event was used: a press on the globe, a motion while dragging, or a release that
  /// finished a box. The ids go to process_ with the finished box.
  bool handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event, std::vector<unsigned long>& ids);

protected:
  /// The finished box, its corners sorted, for the entities of the ids.
  virtual bool process_(std::vector<unsigned long>& ids);
  /// Whether the point, in the LLA frame, lies in the box; its edges included.
  bool isContained_(const DOVeri::PIPlatformPoint& point, double north, double south, double east, double west) const;
  /// Whether a box from west to east spans the date line: wider than half a turn.
  bool crossesDateLine_(double east, double west) const;

  double firstLatitude_ = 0.0;
  double firstLongitude_ = 0.0;
  double secondLatitude_ = 0.0;
  double secondLongitude_ = 0.0;

private:
  /// Reads the position under the cursor; false off the globe.
  bool readCursor_(double& latitude, double& longitude) const;
  void sortVertices_();
  void removeLines_();
  void redrawBox_();

  std::vector<int> lineIds_;
  bool dragging_ = false;
};

}
