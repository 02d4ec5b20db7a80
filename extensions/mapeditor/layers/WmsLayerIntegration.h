#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <osg/ref_ptr>
#include <osgEarth/WMS>
#include <osgEarth/WMSImageLayer>
#include "extensions/mapeditor/layers/BaseLayerIntegration.h"
#include "qttoolkit/threads/WorkerThreads.h"

class QAction;
class QWidget;
namespace Orvane::Extensions { class LayerManager; }

Q_DECLARE_METATYPE(osgEarth::WMSImageLayer*)

namespace Orvane::MapEditor
{

/**
 * The "WMS" group of the host's layer tree: one item per Web Map Service server the user added, and under
 * it the server's layers as its capabilities document describes them. Capabilities are read on a worker
 * thread; until they arrive the server shows as pending. Checking a layer item puts a WMS image layer of
 * the server and layer on the map; WMS image layers that come into the map otherwise show as checked.
 * "Add WMS Server..." in the layer manager's add menu asks the user for a server through the add-server
 * dialog its owner gives it. The server addresses are kept in the settings. GUI thread only, but for the
 * reading of capabilities. The group's end abandons the queries still running: their transfers are
 * aborted, so that closing never waits on a server that stalls, and their answers are dropped.
 */
class WmsLayerIntegration : public BaseLayerIntegration
{
  Q_OBJECT

public:
  /// How a server item shows its query.
  enum QueryStatus
  {
    STATUS_LOADED = 0,
    STATUS_PENDING = 1,
    STATUS_FAILED = 2
  };

  /// The outcome of one capabilities query: null capabilities when the read failed.
  struct CapabilitiesResult
  {
    osg::ref_ptr<osgEarth::WMS::Capabilities> capabilities;
    QString address;
    std::string why;  ///< why the server gave no capabilities; empty when it did
  };

  /// Runs the add-server dialog over the parent (may be null): the chosen address, or none when the user
  /// cancelled.
  using AddServerDialog = std::function<std::optional<QString>(QWidget* parent)>;

  /// The settings key of the server addresses, in the order of the group's children.
  static const QString WMS_SERVERS_SETTINGS_KEY;

  /// Builds the group under the manager's top item and queries every saved server.
  WmsLayerIntegration(Extensions::LayerManager& manager, kelQt::Settings& settings, QObject* parent);
  /// Saves the server addresses and abandons the queries still running.
  ~WmsLayerIntegration() override;

  /// The address of the server's capabilities request.
  static std::string capabilitiesAddress(const std::string& address);
  /// Why the address names no server to ask for its capabilities: it is empty, or no http or https address
  /// of a server; empty when it names one. Blanks around the address are not held against it.
  static QString addressRefusal(const QString& address);

  /// The parent of the add-server dialog while that widget exists; null for none.
  void setPopupParent(QWidget* parent);
  /// The dialog that "Add WMS Server..." runs; the action is disabled until there is one.
  void setAddServerDialog(AddServerDialog dialog);

protected:
  /// Shows the server at the address, without the blanks around it, and starts reading its capabilities; 1
  /// when the group's item is gone, or when the address names no server, which the console is told.
  int queryWmsAddress_(const QString& givenAddress);
  /// Places the server's layers under its item; 1 when the item is gone or the read failed.
  int addWmsAddressNode_(const CapabilitiesResult& result);
  void addLayerToTree_(const QString& address, const QString& imageFormat, Extensions::AbstractLayerItem& parent,
    osgEarth::WMS::Layer& layer, unsigned long siblingCount);
  /// The image format of new layers: png, tiff (also for geotiff) or the server's suggestion.
  QString chooseImageFormat_(osgEarth::WMS::Capabilities& capabilities) const;
  /// Whether one of the formats is "image/<format>", ignoring letter case, perhaps with parameters.
  bool containsImageFormat_(const std::vector<std::string>& formats, const std::string& format) const;
  /// Shows the status on a server item.
  void formatItem_(Extensions::AbstractLayerItem& item, QueryStatus status) const;

  void processMapChange_(osgEarth::MapNode* previous) override;
  int addLayerToMap_(Extensions::AbstractLayerItem& item) override;
  int removeLayerFromMap_(const Extensions::AbstractLayerItem& item) override;
  int addGeoExtent_(const Extensions::AbstractLayerItem& item, std::vector<osgEarth::DataExtent>& extents) const override;
  osgEarth::VisibleLayer* layerForNode_(const Extensions::AbstractLayerItem& item) const override;
  Extensions::AbstractLayerItem* findNodeForLayer_(const osgEarth::VisibleLayer& layer) const override;

  /// The group's item in the layer tree.
  Extensions::AbstractLayerItem* rootItem() const;

  /// What a query the group's end abandoned is given to, on the query's thread, in place of the answer
  /// that is dropped; lets a test tell an aborted transfer from one that ran to its time-out. Set before
  /// the group ends.
  using AbandonedQueryObserver = std::function<void(const CapabilitiesResult& result)>;
  /// Sets the observer of the abandoned queries; an empty function observes none.
  void setAbandonedQueryObserver_(AbandonedQueryObserver observer);

private slots:
  /// Queries the server the user chooses in the add-server dialog.
  void showAddLayerGui_();

private:
  class MapListener;

  /// Marks the item as standing for the map's layer, without announcing the check.
  void bind_(Extensions::AbstractLayerItem& item, osgEarth::WMSImageLayer* layer);
  void layerAdded_(osgEarth::Layer* layer);
  void layerRemoved_(osgEarth::Layer* layer);

  QPointer<QWidget> popupParent_;
  AddServerDialog addServerDialog_;
  QAction* addServerAction_;
  QPointer<Extensions::AbstractLayerItem> root_;
  std::map<const osgEarth::WMSImageLayer*, QPointer<Extensions::AbstractLayerItem>> layers_;
  osg::ref_ptr<MapListener> mapListener_;
  /// Read by a query only once it has seen closing_ set, which is set after the observer.
  AbandonedQueryObserver abandonedQueryObserver_;
  /// Set when the group goes: the running queries' transfers see it and end.
  std::atomic<bool> closing_{false};
  /// The threads of the capabilities queries; the last member, so that running queries end first.
  kelQt::WorkerThreads queries_{this};
};

}
