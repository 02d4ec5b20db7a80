#pragma once

#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <osg/Node>
#include <osg/observer_ptr>

namespace kelVis { class SceneManager; }
namespace osg { class Group; }
namespace PIORVANE { struct PISim3dLandmark; }
namespace PIServer { class BaseScenario; }
namespace UTILS { class AbstractConsole; }

namespace Orvane::Plugin
{

class CircleObject;
class LandmarkObject;
class LineObject;

/**
 * Owns the lines, circles and 3-D landmarks that plug-ins draw straight into the scene. Each object gets an id
 * counted from 1 (never reused), hangs under the scene's scenario group and is shown only while the
 * scenario time lies in its time window. Deleted lines and circles are kept for reuse, landmarks are not; everything is
 * thrown away when a scenario is created or closed. GUI thread only.
 */
class DrawnObjectManager
{
public:
  /// The id that add operations answer when they fail; never handed out.
  static constexpr int FAILURE_ID = 2147483647;

  /// One drawn object.
  class PluginDrawable
  {
  public:
    /// Kind codes.
    enum Type
    {
      CIRCLE = 0,
      LINE = 1,
      LANDMARK = 2
    };

    virtual ~PluginDrawable() = default;
    /// Shows or hides the node for the scenario time.
    virtual void updateTime(double time) = 0;
    /// The node that is attached to and detached from the scene.
    virtual osg::Node* node() const = 0;
    virtual int type() const = 0;

  protected:
    /// The end time as kept: a negative one means no end, kept as the largest double.
    static double keptEndTime(double endTime)
    {
      return endTime < 0.0 ? std::numeric_limits<double>::max() : endTime;
    }
    /// Whether the time lies in the window, both ends included; not a number lies in none.
    static bool inWindow(double time, double beginTime, double endTime)
    {
      return beginTime <= time && time <= endTime;
    }
  };

  DrawnObjectManager(kelVis::SceneManager* sceneManager, PIServer::BaseScenario* scenario,
                     UTILS::AbstractConsole* console);
  ~DrawnObjectManager();
  DrawnObjectManager(const DrawnObjectManager&) = delete;
  DrawnObjectManager& operator=(const DrawnObjectManager&) = delete;

  /// An animated line between two geodetic points (radians, radians, metres); FAILURE_ID without a
  /// scenario group.
  int addLine(double beginLat, double beginLon, double beginAlt, double endLat, double endLon, double endAlt,
              uint32_t stipple1, uint32_t stipple2, uint32_t color1, uint32_t color2, double lineWidth,
              double shiftsPerSecond, double beginTime, double endTime, bool disableDepth);
  /// A circle lying on the globe around the centre (radians, radians, metres); FAILURE_ID without a
  /// scenario group or scene.
  int addCircle(double lat, double lon, double alt, double radius, uint32_t color, double lineWidth,
                double beginTime, double endTime, bool disableDepth);
  /// Removes the object of any kind; false when there is none with the id.
  bool deleteObject(int id);

  /// A 3-D landmark as the record describes it; its id.
  int add3dLandmark(const PIORVANE::PISim3dLandmark& landmark);
  /// The landmark takes the record; 1 when the id names no landmark, else 0.
  int update3dLandmark(int id, const PIORVANE::PISim3dLandmark& landmark);
  /// Fills the record from the landmark; 1 (record untouched) when the id names no landmark or the
  /// record is null, else 0.
  int get3dLandmark(int id, PIORVANE::PISim3dLandmark* landmark) const;
  /// 1 when the id names no landmark, else 0.
  int set3dLandmarkOverrideColor(int id, bool useOverride, uint32_t color);
  /// The override colour; 0 when the id names no landmark.
  uint32_t get3dLandmarkOverrideColor(int id) const;
  /// Whether the override colour is used; false when the id names no landmark.
  bool get3dLandmarkUseOverrideColor(int id) const;
  /// Sets the landmark's preference field of the dotted path from the text; 1 when the id names no landmark,
  /// non-zero after a console error.
  int setLandmarkPreference(int id, const std::string& path, const std::string& value);
  /// The landmark's preference field of the dotted path as text; 1 when the id names no landmark, non-zero
  /// after a console error.
  int getLandmarkPreference(int id, const std::string& path, std::string* value);

private:
  class ModeChangeObserver;
  class TimeChangeListener;

  int addObject_(std::unique_ptr<PluginDrawable> object);
  void deleteAllObjects_();
  void updateTime_(double time);
  /// The scenario group, or null when the scene or its scenario group is gone.
  osg::Group* root_() const;
  double currentTime_() const;
  /// The landmark of the id; null for other kinds and unknown ids.
  LandmarkObject* landmark_(int id) const;

  osg::observer_ptr<kelVis::SceneManager> sceneManager_;
  PIServer::BaseScenario* scenario_;
  UTILS::AbstractConsole* console_;
  std::shared_ptr<ModeChangeObserver> modeObserver_;
  std::shared_ptr<TimeChangeListener> timeListener_;
  std::map<int, std::unique_ptr<PluginDrawable>> objects_;
  int32_t nextId_ = 1;
  std::list<std::unique_ptr<CircleObject>> circlePool_;
  std::list<std::unique_ptr<LineObject>> linePool_;
};

}
