#pragma once

#include <map>
#include <memory>
#include "kelVis/EyePositionManager.h"

class QObject;

namespace Orvane { namespace BookmarkEvents {

/**
 * The eye-position manager of the eye-position bookmarks: it keeps, per view, only the last move
 * requested and hands the kept moves to the host's manager together, in the order of the views'
 * addresses, at the end of the clock update or at the next turn of the event loop. Every other
 * operation goes straight to the host's manager. GUI thread only.
 */
class LatchingTransitionEpm : public kelVis::EyePositionManager
{
public:
  /// A latched move.
  struct EyePositionTransitionData
  {
    kelVis::EyePosition* eyePosition = nullptr;
    double duration = 0.0;
  };

  /// `owner`'s slot commitEyeTransitions() is called on the next turn of the event loop after a move.
  LatchingTransitionEpm(std::shared_ptr<kelVis::EyePositionManager> wrapped, QObject* owner);
  ~LatchingTransitionEpm() override;

  void reset() override;
  void addCallback(EyePositionCallbackPtr callback) override;
  void removeCallback(EyePositionCallbackPtr callback) override;
  kelVis::EyePosition* createEyePosition(const std::string& name) override;
  int applyEyePosition(const std::string& name, kelVis::View* view) override;
  int loadFile(const std::string& fileName) override;
  int loadFile(std::istream& input) override;
  int saveFile(const std::string& fileName) override;
  int saveFile(std::ostream& output, bool includeInsets) override;
  std::string eyePositionString(kelVis::View* view) const override;
  std::string insetString(kelVis::View* view) const override;
  int cycleEyeView(kelVis::View* view, bool forward) override;
  kelVis::EyePosition* eyePositionByName(const std::string& name) const override;
  /// Latches a move without duration; returns 0.
  int applyEyePositionToPort(kelVis::EyePosition* eyePosition, kelVis::View* view) override;
  int removeEyePosition(kelVis::EyePosition* eyePosition) override;
  int removeEyePosition(const std::string& name) override;
  /// Latches the move as the view's last one and asks for a commit; returns 0.
  int moveToEyePosition(kelVis::EyePosition* eyePosition, kelVis::View* view, double seconds) override;
  void getEyePositions(std::vector<kelVis::EyePosition*>& eyePositions) const override;
  std::vector<std::string> tetherNames(const kelVis::EyePosition& eyePosition) const override;
  std::string watchName(const kelVis::EyePosition& eyePosition) const override;

  /// Passes each latched move to the host's manager and forgets them.
  void commit();

private:
  std::shared_ptr<kelVis::EyePositionManager> wrapped_;
  QObject* owner_;
  std::map<kelVis::View*, EyePositionTransitionData> pending_;
};

} }
