#pragma once

#include <vector>
#include <osg/Referenced>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgGA/GUIEventHandler>
#include "kelVis/View.h"

namespace kelVis {

/// Which view of a top-level view and its insets has the focus, the one that mouse and keys act on.
/// A mouse press in a view focuses it. The focused view gets the focused border, the others the
/// unfocused one. A focused view that goes away leaves no view focused.
class FocusManager : public osg::Referenced
{
public:
  /// Hears of focus changes.
  class Callback : public osg::Referenced
  {
  public:
    enum EventType
    {
      VIEW_FOCUSED = 0,   ///< the view gained the focus
      VIEW_UNFOCUSED = 1  ///< the view lost the focus
    };
    virtual void operator()(View* view, const EventType& event) = 0;

  protected:
    ~Callback() override = default;
  };

  /// The focus among `topView` and its insets (not held); nothing focused at first.
  explicit FocusManager(View* topView);

  /// The focused view; null when none.
  View* getFocusedView() const { return focused_.get(); }
  /// Focuses the view (the top view or one of its insets); null clears the focus.
  void focus(View* view);
  /// Leaves no view focused.
  void clearFocus() { focus(nullptr); }

  void setFocusedBorderProperties(const View::BorderProperties& border);
  void setUnfocusedBorderProperties(const View::BorderProperties& border);
  const View::BorderProperties& getFocusedBorderProperties() const { return focusedBorder_; }
  const View::BorderProperties& getUnfocusedBorderProperties() const { return unfocusedBorder_; }

  void addCallback(Callback* callback);
  void removeCallback(Callback* callback);

  /// Gives every view its border by the focus; called when views come and go.
  void applyBorders();
  /// The event handler that focuses the view under a mouse press; installed on the top view.
  osgGA::GUIEventHandler* getEventHandler() const { return handler_.get(); }

protected:
  ~FocusManager() override;

private:
  class PressHandler;
  void fire_(View* view, Callback::EventType event);

  osg::observer_ptr<View> top_;
  osg::observer_ptr<View> focused_;
  View::BorderProperties focusedBorder_;
  View::BorderProperties unfocusedBorder_;
  std::vector<osg::ref_ptr<Callback>> callbacks_;
  osg::ref_ptr<osgGA::GUIEventHandler> handler_;
};

}
