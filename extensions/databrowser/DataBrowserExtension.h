#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QObject>
#include <QString>
#include <QStringList>
#include "pluginapi/Extension.h"

class QAction;
namespace kelQt { class StartupLayoutTask; class WeightedMenuManager; }
namespace Lintra { namespace Extensions { struct WhatWasClicked; } }
namespace ZADezuri { class BasicService; }

namespace Orvane::DataBrowser
{

class DataBrowser;
class ScenarioData;

/**
 * The data browser extension. While started it holds its own field dictionary over the host's
 * data store, from which the browser's tables take their columns; it adds the "Data Browser..."
 * and "Scenario Data..." actions to the Tools menu, a start-up layout task for each window and the
 * named service through which plug-ins open the browser and select entities, and a "Data Browser"
 * sub-menu in an entity's right-click menu that opens the browser on one of its first four tabs
 * with that entity selected. It owns both
 * windows, creates each on first use and deletes it when the user closes it, and keeps the
 * browser's selection between openings until a new scenario is created. GUI thread only.
 */
class DataBrowserExtension : public QObject, public Orvane::Extensions::Extension
{
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "orvaneid.ORVANE10.Extension.DataBrowser")
  Q_INTERFACES(Orvane::Extensions::Extension)

public:
  DataBrowserExtension();
  ~DataBrowserExtension() override;

  void StartUp(Orvane::Extensions::ServiceProvider* services) override;
  void Close() override;
  QString Name() const override;
  QStringList RequiredDependencies() const override;

private slots:
  void showDialog_();
  void closeDialog_();
  void showEntityData_();
  void showCategoryData_();
  void showGenericData_();
  void showDataTable_();
  void showScenarioData_();
  void closeScenarioData_();
  void clearSelectedIds_();

private:
  class DataBrowserService;
  class MenuListener;

  void initScenarioData_();
  /// Opens the browser on the tab with only the clicked entity selected, and forgets the click.
  void showDataBrowserTab_(int tab);
  /// Adds the "Data Browser" sub-menu to the menu of a clicked entity.
  void addToMenu_(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu);

  Orvane::Extensions::ServiceProvider* provider_ = nullptr;
  DataBrowser* dataBrowser_ = nullptr;
  ScenarioData* scenarioData_ = nullptr;
  std::shared_ptr<kelQt::StartupLayoutTask> browserTask_;
  std::shared_ptr<kelQt::StartupLayoutTask> scenarioDataTask_;
  std::shared_ptr<MenuListener> menuListener_;
  /// The entity of the last right-click menu; 0 for none.
  uint64_t clickedId_ = 0;
  /// The sub-menu's four entries, made for the first menu.
  std::vector<QAction*> menuActions_;
  std::unique_ptr<DataBrowserService> service_;
  std::unique_ptr<ZADezuri::BasicService> namedService_;
  std::vector<uint64_t> rememberedSelection_;
};

}
