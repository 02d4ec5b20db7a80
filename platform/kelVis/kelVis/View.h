#pragma once

#include <string>
#include <vector>
#include <osg/Camera>
#include <osg/Group>
#include <osg/Vec4f>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgEarth/EarthManipulator>
#include <osgEarth/Viewpoint>
#include <osgViewer/View>

namespace kelVis {

class EntityNode;
class FocusManager;
class SceneManager;
class ViewManager;

/// The name of the viewer's main view.
inline constexpr const char* MAIN_VIEW_NAME = "MainView";

/// A named view of the scene. A top-level view draws into its own graphics window; an inset draws into
/// a rectangle of its host view's window, given as ratios of the host's size, and follows the host's
/// resizes. A view set up as a HUD draws over its host without clearing it. Each view has an earth
/// manipulator that takes viewpoints at once or in a flight of a given time, and can follow (tether
/// to) a node; a tethered node that goes away ends the tether, nothing dangles. Views are used from the
/// thread that draws the frames.
class View : public osgViewer::View
{
public:
  /// What a view is; the inset monitor ignores views of type VIEW_SUPERHUD.
  enum ViewType
  {
    VIEW_TOPLEVEL = 0,  ///< draws into a window of its own
    VIEW_INSET = 1,     ///< draws into part of its host's window
    VIEW_SUPERHUD = 2   ///< draws over its host (setUpViewAsHUD)
  };

  /// Where a view sits: in pixels of its window, or (isRatio) as fractions 0..1 of its host's size;
  /// x and y from the lower left corner.
  struct Extents
  {
    Extents() = default;
    Extents(double x, double y, double width, double height, bool isRatio = false)
      : x_(x), y_(y), width_(width), height_(height), isRatio_(isRatio) {}
    bool operator==(const Extents& rhs) const
    {
      return x_ == rhs.x_ && y_ == rhs.y_ && width_ == rhs.width_ && height_ == rhs.height_ && isRatio_ == rhs.isRatio_;
    }
    double x_ = 0.0;
    double y_ = 0.0;
    double width_ = 1.0;
    double height_ = 1.0;
    bool isRatio_ = true;
  };

  /// How a view's border is drawn: colour (RGBA 0..1) and thickness in pixels (0: no border).
  struct BorderProperties
  {
    BorderProperties() = default;
    BorderProperties(const osg::Vec4f& color, int thickness) : color_(color), thickness_(thickness) {}
    bool operator==(const BorderProperties& rhs) const { return color_ == rhs.color_ && thickness_ == rhs.thickness_; }
    osg::Vec4f color_ = osg::Vec4f(0.0f, 0.0f, 0.0f, 1.0f);
    int thickness_ = 0;
  };

  /// Hears of changes of a view.
  class Callback : public osg::Referenced
  {
  public:
    enum EventType
    {
      VIEW_NAME_CHANGE = 0,    ///< the view was renamed
      VIEW_VISIBILITY_CHANGE,  ///< the view was shown or hidden
      VIEW_EXTENT_CHANGE,      ///< the view's extents changed
      VIEW_INSET_ADDED,        ///< an inset was added to the view
      VIEW_INSET_REMOVED,      ///< an inset was removed from the view
      VIEW_OVERHEAD_MODE_CHANGE,  ///< overhead mode was switched on or off
      VIEW_COCKPIT_MODE_CHANGE    ///< cockpit mode was switched on or off
    };
    /// Called after the change.
    virtual void operator()(View* view, const EventType& event) = 0;

  protected:
    ~Callback() override = default;
  };

  /// A top-level view with its own earth manipulator, a vertical field of view of 30 degrees.
  View();

  /// What the view is.
  ViewType type() const { return type_; }

  using osgViewer::View::setName;
  /// Renames the view and tells the callbacks (VIEW_NAME_CHANGE) when the name changed.
  void setName(const std::string& name) override;

  // --- Insets

  /// Adds an inset drawn into this view's window; it takes the view's scene and is sized by its
  /// extents (ratios of this view's size). False when the inset is null, this view, already an inset
  /// of some view, or itself has insets.
  bool addInset(View* inset);
  /// Removes an inset; false when it is not one of this view.
  bool removeInset(View* inset);
  unsigned int getNumInsets() const { return static_cast<unsigned int>(insets_.size()); }
  /// The inset at the index, or null.
  View* getInset(unsigned int index) const;
  /// The first inset of that name, or null.
  View* getInsetByName(const std::string& name) const;
  /// The index of the inset, or -1.
  int getIndexOfInset(const View* inset) const;
  /// Whether an inset of this view may take the name: not empty, not this view's own name and not the
  /// name of another of its insets (`ignore`, the inset being renamed, does not count).
  bool isValidNewInsetName(const std::string& name, const View* ignore = nullptr) const;
  /// The view this one is an inset or HUD of; null for a top-level view.
  View* getHostView() const { return host_.get(); }

  // --- Layout

  /// Moves and sizes the view (tells VIEW_EXTENT_CHANGE); an inset's extents are ratios of its host.
  void setExtents(const Extents& extents);
  /// The same with ratios of the host's size.
  void setExtentsAsRatio(double x, double y, double width, double height);
  const Extents& getExtents() const { return extents_; }
  /// Shows or hides the view (tells VIEW_VISIBILITY_CHANGE).
  void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  /// The pixel rectangle the view draws into now; for an inset, its extents applied to the host's.
  void getPixelRect(double* x, double* y, double* width, double* height) const;

  /// Makes this view draw over the host view: it shares the host's window and viewport, clears only
  /// depth, draws after the host and its insets, has no manipulator and an orthographic projection
  /// in pixels. Its type becomes VIEW_SUPERHUD.
  void setUpViewAsHUD(View* host);
  /// A camera drawing over this view, with an orthographic projection in pixels of the view
  /// (0, 0 at the lower left), no lighting and no depth test; created on first use.
  osg::Camera* getOrCreateHUD();

  /// Sets the colour and thickness of the border drawn round the view.
  void setBorderProperties(const BorderProperties& border);
  const BorderProperties& getBorderProperties() const { return border_; }

  // --- Scene

  /// Shows the scene manager's scene in this view (and its insets); the manipulator looks at its map.
  void setSceneManager(SceneManager* sceneManager);
  SceneManager* getSceneManager() const { return sceneManager_.get(); }
  /// The view manager this view belongs to, or that of its host; null when none.
  ViewManager* getViewManager() const;
  /// The focus manager of this view's top-level view; null when it has no view manager.
  FocusManager* getFocusManager() const;

  // --- Camera

  /// The manipulator that moves the camera; null for a HUD view.
  osgEarth::Util::EarthManipulator* getEarthManipulator() const { return manipulator_.get(); }
  /// Where the camera looks now.
  osgEarth::Viewpoint getViewpoint() const;
  /// Goes to the viewpoint, flying there in `durationSeconds` seconds (0: at once).
  void setViewpoint(const osgEarth::Viewpoint& viewpoint, double durationSeconds = 0.0);
  /// Looks at a point (latitude and longitude in degrees, altitude in metres) from a heading and
  /// pitch (degrees) and a range (metres), in `durationSeconds` seconds.
  void lookAt(double latitude, double longitude, double altitude, double heading, double pitch, double range,
    double durationSeconds = 0.0);
  /// Makes the camera follow the node, seen from the parts the viewpoint sets, flying there in
  /// `durationSeconds`; a null node ends the tether and the camera stays where it is.
  void tetherCamera(osg::Node* node, const osgEarth::Viewpoint& viewpoint, double durationSeconds = 0.0);
  /// The same, keeping the current heading, pitch and range.
  void tetherCamera(osg::Node* node);
  /// The node the camera follows; null when none (or when it went away).
  osg::Node* getCameraTether() const;
  /// The entity whose node the camera follows; null when none.
  EntityNode* getEntityNode() const;
  /// The node that tethering this view to the scene node follows: the entity node the scene node
  /// belongs to (itself or an ancestor); null when it belongs to none.
  osg::Node* getModelNodeForTether(osg::Node* node) const;

  /// The vertical field of view, in degrees (used unless the horizontal one is enabled).
  void setFovY(double degrees);
  double fovY() const { return fovY_; }
  /// Whether the horizontal field of view decides the projection instead of the vertical one.
  void setFovXEnabled(bool enabled);
  bool isFovXEnabled() const { return fovXEnabled_; }
  /// The horizontal field of view, in degrees.
  void setFovX(double degrees);
  double fovX() const { return fovX_; }

  /// Looks straight down with north up while enabled; tells VIEW_OVERHEAD_MODE_CHANGE when it changed.
  void enableOverheadMode(bool enabled);
  bool isOverheadEnabled() const { return overhead_; }
  /// Puts the eye on the node, looking along its heading (range 0); null ends cockpit mode, which
  /// gives back the heading, pitch, range and offset the camera had before, tethered to the node
  /// while it lives. Tells VIEW_COCKPIT_MODE_CHANGE when cockpit mode went on or off.
  void enableCockpitMode(osg::Node* node);
  bool isCockpitEnabled() const;

  /// Whether labels that would overlap others are hidden (left out at each draw of this view, by
  /// their label priority; see ScreenBatchGeometry).
  void setLabelOverlap(bool avoidOverlap) { labelOverlap_ = avoidOverlap; }
  bool labelOverlap() const { return labelOverlap_; }

  void addCallback(Callback* callback);
  void removeCallback(Callback* callback);

  /// Per frame, before the traversals: places insets and the HUD in the host's window, applies the
  /// projection and the camera modes. Called by the view manager.
  void updateFrame();

protected:
  ~View() override;

private:
  friend class ViewManager;
  void fire_(Callback::EventType event);
  void applyProjection_();
  void attachScene_();
  void updateBorder_();
  /// The camera's node mask that draws (or hides) the view.
  void applyVisibility_();

  ViewType type_ = VIEW_TOPLEVEL;
  osg::observer_ptr<View> host_;
  osg::observer_ptr<ViewManager> viewManager_;
  std::vector<osg::ref_ptr<View>> insets_;
  Extents extents_;
  bool visible_ = true;
  BorderProperties border_;
  osg::ref_ptr<osg::Group> root_;
  osg::ref_ptr<osg::Camera> hud_;
  osg::ref_ptr<osg::Node> borderNode_;
  osg::observer_ptr<SceneManager> sceneManager_;
  osg::ref_ptr<FocusManager> focusManager_;
  osg::ref_ptr<osgEarth::Util::EarthManipulator> manipulator_;
  double fovY_ = 30.0;
  double fovX_ = 45.0;
  bool fovXEnabled_ = false;
  bool overhead_ = false;
  osg::observer_ptr<osg::Node> cockpitNode_;
  bool cockpit_ = false;
  /// Where the camera looked when cockpit mode went on.
  osgEarth::Viewpoint beforeCockpit_;
  bool labelOverlap_ = true;
  std::vector<osg::ref_ptr<Callback>> callbacks_;
};

}
