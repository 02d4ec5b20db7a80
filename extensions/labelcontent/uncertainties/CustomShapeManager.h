#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <osg/ref_ptr>
#include "kelData/DataStore.h"
#include "extensions/labelcontent/uncertainties/UnitShapes.h"

namespace kelCore { class Clock; }
namespace kelData { class CustomRenderingPrefs; class DataTableManager; class DisplayFields; }
namespace kelVis { class CustomRenderingNode; class ScenarioManager; }
namespace PIServer { class TimeBoundsHelper; }
namespace PluginClient { namespace Interfaces { class SignalData; } }

namespace Orvane { namespace CustomUncertainties {

class CustomLabelContent;
class CustomShape;
struct ShapeConvention;

/// Draws the uncertainty shapes of the custom renderings whose renderer is one
/// of the eight uncertainty renderers: one shape per such entity, created when
/// the entity is added, bound to the entity's table of the shape's name, told
/// of flushes, file loads and the change from live to file mode, and deleted
/// with the entity. It also widens the scenario's time bounds by the row times
/// of the host-less shapes. GUI thread only.
class CustomShapeManager
{
public:
  /// The data colour of an entity at a time (32-bit RGBA, 0 when it has none).
  typedef std::function<uint32_t(uint64_t id, double time)> EntityColor;

  /// Follows `store` (whose entities `scenario` draws) and `clock`. `entityColor`
  /// gives the colours of history copies; without it they are white.
  CustomShapeManager(kelData::DataStore& store, kelVis::ScenarioManager& scenario, kelCore::Clock& clock,
    EntityColor entityColor);
  ~CustomShapeManager();

  CustomShapeManager(const CustomShapeManager&) = delete;
  CustomShapeManager& operator=(const CustomShapeManager&) = delete;

  /// The data store's current update time.
  double time() const;
  /// The clock's live mode as last seen.
  bool isLiveMode() const { return liveMode_; }
  kelData::DataStore& dataStore() const { return store_; }
  kelData::DataTableManager& dataTableManager() const;
  /// The data colour of entity `id` at `time` into `rgba`; false when there is no colour source.
  bool entityColor(uint64_t id, double time, uint32_t& rgba) const;

  /// Registers `tableId` as bound by `shape`: 1 when it is registered already (nothing changes), else 0.
  int addTable(uint64_t tableId, CustomShape* shape);
  /// Forgets `tableId`: 1 for table id 0 (nothing changes), else 0, registered or not.
  int eraseTable(uint64_t tableId);

  /// Finalizes every shape in ascending entity id order (a file is about to be loaded).
  void finalizeShapes();
  /// On a plug-in signal: finalizes the shapes of the entities that a
  /// modified-entities signal lists, in its order; any other signal, or a
  /// signal without its list, changes nothing.
  void updateEntities(const std::string& signalName, const PluginClient::Interfaces::SignalData* data);

  /// Widens the scenario's time bounds by the host-less shapes' row times.
  PIServer::TimeBoundsHelper& timeBoundsHelper();
  /// The shape of entity `id`, or null.
  CustomShape* shape(uint64_t id) const;
  /// Builds the labels of the shapes' entities with `content` (null: every label is empty).
  void setLabelContent(CustomLabelContent* content);

  /// The prototypes shared by every shape.
  const UnitShapes& unitShapes() const { return unitShapes_; }

private:
  class DataStoreListener;
  class LabelCallback;
  struct LabelLink;
  class DataTableObserver;
  class ModeObserver;
  class TimeBounds;

  void addShape_(uint64_t id);
  void removeShape_(uint64_t id);
  void flushShape_(uint64_t id);
  void clearShapes_();
  void checkForLiveFileTransition_();
  /// The label of entity `id`: its shape's, or "" without a shape or label content.
  std::string createString_(uint64_t id, const kelData::CustomRenderingPrefs& prefs,
    const kelData::DisplayFields& fields) const;
  /// The shape of `renderer`, one of the uncertainty renderers, drawn by `convention` on `node`.
  std::unique_ptr<CustomShape> createShape_(const std::string& renderer, const ShapeConvention& convention,
    kelVis::CustomRenderingNode* node);

  kelData::DataStore& store_;
  kelVis::ScenarioManager& scenario_;
  kelCore::Clock& clock_;
  EntityColor entityColor_;
  bool liveMode_;
  std::map<uint64_t, CustomShape*> tables_;
  std::map<uint64_t, std::unique_ptr<CustomShape>> shapes_;
  UnitShapes unitShapes_;
  std::shared_ptr<DataStoreListener> storeListener_;
  std::shared_ptr<DataTableObserver> tableObserver_;
  std::shared_ptr<ModeObserver> modeObserver_;
  std::unique_ptr<TimeBounds> timeBounds_;
  std::shared_ptr<LabelLink> labelLink_;
  osg::ref_ptr<CustomLabelContent> labelContent_;
};

} }
