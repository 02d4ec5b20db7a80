#pragma once

#include <map>
#include <memory>
#include <string>
#include <QObject>
#include <osg/Group>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "core/time/Clock.h"
#include "core/time/TimeStamp.h"

namespace kelQt {

/**
 * Puts the time-stamped image layers of a map under the control of a playback clock. Every image
 * layer whose configuration carries a "time" (or "times", or whose "time" user value is set) joins
 * the time group its "time_group" names, or DEFAULT_LAYER_TIME_GROUP; of each group only the layer
 * with the latest time at or before the clock's current time is shown, the others are hidden. When
 * time control is switched off, when the map changes and when the manager goes, every timed layer
 * gets back the visibility it had before. The manager follows the map's added and removed layers,
 * the clock's time and, through an observer node in the attach group, the scene's map node.
 * Layers are held through observing pointers only: a layer deleted elsewhere stops counting.
 * GUI thread only: the clock, the map and the scene call the manager on the thread that changes them.
 */
class TimestampedLayerManager : public QObject
{
  Q_OBJECT

public:
  /// The time group of a timed layer that names none.
  static inline const std::string DEFAULT_LAYER_TIME_GROUP = "DEFAULT_TIME_GROUP_KEY";

  /// Follows the clock, which must outlive the manager. With an attach group (may be null) the manager
  /// adds its map-change observer node to it; no map is attached until a map node arrives.
  TimestampedLayerManager(kelCore::Clock& clock, osg::Group* attachGroup, QObject* parent = nullptr);
  /// Gives every timed layer its visibility back and detaches from the clock, the map and the scene.
  ~TimestampedLayerManager() override;

  /// Attaches to the map node's map (null detaches); does nothing without an attach group.
  void setMapNode(osgEarth::MapNode* mapNode);

  /// Switches time control on or off; nothing happens when the state does not change.
  void setTimingActive(bool active);
  /// Whether time control is on (it starts on).
  bool timingActive() const;

  /// True while time control is on and the layer is one of the timed layers.
  bool layerIsTimed(const osgEarth::ImageLayer* layer) const;
  /// The layer the group shows now; null when the group does not exist or shows none.
  const osgEarth::ImageLayer* getCurrentTimedLayer(const std::string& timeGroup) const;
  /// The layer's time, or kelCore::INFINITE_TIME_STAMP when it is null or carries none.
  kelCore::TimeStamp getLayerTime(const osgEarth::ImageLayer* layer) const;
  /// The layer's time group; "" for a null or untimed layer.
  std::string getLayerTimeGroup(const osgEarth::ImageLayer* layer) const;

signals:
  /// A group's current layer changed (newLayer null: the group shows none); previousLayer is the
  /// group's former current layer, null when it had none.
  void currentTimedLayerChanged(const osgEarth::ImageLayer* newLayer = nullptr,
    const osgEarth::ImageLayer* previousLayer = nullptr);

private:
  class ClockListener;
  class MapListener;
  class MapChangeObserver;
  class TimeGroup;

  /// A timed layer and the visibility it gets back when the manager lets it go.
  struct SavedVisibility
  {
    osg::observer_ptr<osgEarth::ImageLayer> layer;
    bool visible;
  };

  /// Shows in each group the layer with the latest time at or before the given time.
  void setTime_(const kelCore::TimeStamp& time);
  /// Records and hides every timed layer, then shows the current ones.
  void useTimedVisibility_();
  /// Gives every timed layer except the groups' current ones its recorded visibility back.
  void restoreOriginalVisibility_();
  /// Makes a layer with a time part of its group; untimed and null layers are ignored.
  void addLayerWithTime_(osgEarth::ImageLayer* layer);
  /// Leaves the current map and takes the timed layers of the map node's map.
  void setMapNode_(osgEarth::MapNode* mapNode);
  /// Forgets a timed layer that left the map, giving it its recorded visibility back.
  void removeTimedLayer_(osgEarth::ImageLayer* layer);
  /// Records the visibility of a layer that is still timed and hides it; others are left alone.
  void hideTimedLayer_(osgEarth::ImageLayer* layer);
  /// The layer's saved visibility; null when the layer is not timed.
  const SavedVisibility* findSavedVisibility_(const osgEarth::ImageLayer* layer) const;
  /// Whether the layer is the current layer of its group.
  bool isCurrentLayer_(const osgEarth::ImageLayer* layer) const;

  osg::ref_ptr<MapListener> mapListener_;
  std::shared_ptr<ClockListener> clockListener_;
  std::map<std::string, std::unique_ptr<TimeGroup>> groups_;
  std::map<const osgEarth::ImageLayer*, SavedVisibility> savedVisibility_;
  kelCore::Clock& clock_;
  kelCore::TimeStamp currentTime_;
  osg::ref_ptr<MapChangeObserver> mapChangeObserver_;
  osg::ref_ptr<osg::Group> attachGroup_;
  bool timingActive_;
  /// The map the map listener is registered with; observed so it can be left even after its map node went.
  osg::observer_ptr<osgEarth::Map> attachedMap_;
};

}
