#pragma once

#include <string>
#include <vector>
#include <osg/Referenced>
#include <osg/ref_ptr>
#include <osgViewer/CompositeViewer>

namespace kelVis {

class View;

/// The views drawn together in one composite viewer: top-level views, their insets and HUD views. It
/// runs the frames: before each it lays out every view, after the camera update it calls the
/// post-camera handlers. Views are held while they are in the manager. Its viewer draws in the calling
/// thread unless its threading model is set otherwise (see Viewer).
class ViewManager : public osg::Referenced
{
public:
  /// While it lives, the manager's draw threads (when it has any running) are stopped: a draw thread
  /// reads the cameras of its graphics context, which are changed only with it stopped.
  class DrawThreadsStopped
  {
  public:
    explicit DrawThreadsStopped(ViewManager* manager);
    ~DrawThreadsStopped();
    DrawThreadsStopped(const DrawThreadsStopped&) = delete;
    DrawThreadsStopped& operator=(const DrawThreadsStopped&) = delete;

  private:
    osg::ref_ptr<osgViewer::CompositeViewer> viewer_;
    bool wereRunning_;
  };

  /// Hears of views added and removed.
  class Callback : public osg::Referenced
  {
  public:
    enum EventType
    {
      VIEW_ADDED = 0,   ///< a view (or an inset) was added
      VIEW_REMOVED = 1  ///< a view (or an inset) was removed
    };
    /// Called after the change.
    virtual void operator()(View* view, const EventType& event) = 0;

  protected:
    ~Callback() override = default;
  };

  /// Runs once per frame and view, after the camera has been updated and before the scene is culled.
  class PostCameraEventHandler : public osg::Referenced
  {
  public:
    virtual void operator()(View* view) = 0;

  protected:
    ~PostCameraEventHandler() override = default;
  };

  ViewManager();

  /// Adds a view with its insets (and tells VIEW_ADDED for each); a view already here is not added again.
  void addView(View* view);
  /// Removes a view with its insets (tells VIEW_REMOVED for each).
  void removeView(View* view);
  /// Fills `views` with every view: top-level views, each followed by its insets, then HUD views.
  void getViews(std::vector<View*>& views) const;
  /// The first view of that name, or null.
  View* getViewByName(const std::string& name) const;
  unsigned int getNumViews() const { return static_cast<unsigned int>(views_.size()); }

  void addCallback(Callback* callback);
  void removeCallback(Callback* callback);
  void addPostCameraEventHandler(PostCameraEventHandler* handler);
  void removePostCameraEventHandler(PostCameraEventHandler* handler);

  /// Draws one frame of every view: lays the views out, runs the events and the update traversal,
  /// the post-camera handlers, then draws. Realizes the viewer first when it is not yet.
  void frame(double simulationTime = USE_REFERENCE_TIME);
  /// Opens the views' windows and graphics contexts.
  virtual void realize();
  /// The composite viewer that draws the views (for its contexts and threading).
  osgViewer::CompositeViewer* getViewer() const { return viewer_.get(); }

  /// Called by a view when it gains or loses an inset.
  void insetAdded_(View* inset);
  void insetRemoved_(View* inset);

protected:
  ~ViewManager() override;

private:
  void layout_();
  void add_(View* view);
  void remove_(View* view);
  void fire_(View* view, Callback::EventType event);

  osg::ref_ptr<osgViewer::CompositeViewer> viewer_;
  std::vector<osg::ref_ptr<View>> views_;
  std::vector<osg::ref_ptr<Callback>> callbacks_;
  std::vector<osg::ref_ptr<PostCameraEventHandler>> postCameraHandlers_;
};

}
