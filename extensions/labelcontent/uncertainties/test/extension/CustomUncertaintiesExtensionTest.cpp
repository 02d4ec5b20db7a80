// The custom uncertainties extension in the host's service provider: what it answers about itself,
// the time-bounds helper it installs in the plug-in data API while started, and the host signals that
// make its shapes read their tables anew, until it is closed. Also the module's plug-in identity.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QJsonObject>
#include <QPluginLoader>

#include "core/time/ClockImpl.h"
#include "extensions/labelcontent/uncertainties/CustomUncertaintiesExtension.h"
#include "extensions/labelcontent/uncertainties/test/ShapeFixture.h"
#include "kelData/DataTableManager.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/Viewer.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ModifiedEntities.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"
#include "pluginserver/dispatch/test/RecordingDoVeri.h"
#include "testing/ExtensionHost.h"
#include "testing/QtTestApplication.h"

namespace
{

using Orvane::CustomUncertainties::CustomUncertaintiesExtension;

/// The host window with a memory store drawn by the viewer's scenario, and a clock in file mode.
class UncertaintyHostWindow : public extensionTest::HostWindow
{
public:
  UncertaintyHostWindow() { viewer_->getSceneManager()->getScenario()->bind(&store_); }
  ~UncertaintyHostWindow() override { viewer_->getSceneManager()->getScenario()->unbind(&store_); }
  kelData::DataStore* dataStore() const override { return &store_; }
  kelCore::Clock* clock() const override { return &clock_; }
  kelVis::Viewer* viewer() const override { return viewer_.get(); }

  mutable kelData::MemoryDataStore store_;
  mutable kelCore::ClockImpl clock_;
  osg::ref_ptr<kelVis::Viewer> viewer_ = new kelVis::Viewer;
};

/// A scenario data API that keeps the time-bounds helper installed in it.
class BoundsKeepingDoVeri : public PIServerTest::RecordingDoVeri, public PIServer::TimeBoundsHelperUser
{
public:
  explicit BoundsKeepingDoVeri(PIServerTest::OperationLog& log) : RecordingDoVeri(log) {}
  void setTimeBoundsHelper(PIServer::TimeBoundsHelper* installed) override { helper = installed; }
  PIServer::TimeBoundsHelper* helper = nullptr;
};

class CustomUncertaintiesExtensionTest : public ::testing::Test
{
protected:
  CustomUncertaintiesExtensionTest()
  {
    auto data = std::make_shared<BoundsKeepingDoVeri>(log_);
    doVeri_ = data.get();
    api_->setDoVeri(data);
    services_.setPluginApi(api_);
  }

  /// A host-less "Custom Ellipse" whose table has rows at the times; added after the start, so it has a shape.
  kelData::ObjectId addEllipse(const std::vector<double>& times)
  {
    kelData::MemoryDataStore& store = window_.store_;
    kelData::DataStore::Transaction txn;
    kelData::CustomRenderingProperties* properties = store.addCustomRendering(&txn);
    properties->set_renderer("Custom Ellipse");
    const kelData::ObjectId id = properties->id();
    txn.commit();
    kelData::DataTable* table = nullptr;
    EXPECT_TRUE(store.dataTableManager().addTable(id, "Custom Ellipse", &table).isSuccess());
    for (const ShapeFixture::Column& column : staticColumns())
    {
      kelData::TableColumn* added = nullptr;
      EXPECT_TRUE(table->addColumn(column.name, column.type, column.unit, &added).isSuccess());
    }
    for (const double time : times)
    {
      kelData::TableRow row(time);
      for (const auto& [name, value] : staticRow(5, 7))
        row.setValue(table->findColumn(name)->columnId(), value);
      EXPECT_TRUE(table->addRow(row).isSuccess());
    }
    return id;
  }

  /// The scenario's begin and end time as the installed helper widens 100 to 200; unchanged without one.
  std::pair<double, double> bounds() const
  {
    double begin = 100.0;
    double end = 200.0;
    if (doVeri_->helper)
    {
      doVeri_->helper->adjustBegin(0, begin);
      doVeri_->helper->adjustEnd(0, end);
    }
    return {begin, end};
  }

  Orvane::Extensions::ExtensionSignals& hostSignals() const { return *services_.extensionSignals(); }

  UncertaintyHostWindow window_;
  Orvane::Gui::ExtensionServices services_{&window_, false, std::make_unique<Orvane::Extensions::ExtensionSignals>()};
  PIServerTest::OperationLog log_;
  std::shared_ptr<PIServer::PluginApiContext> api_ = std::make_shared<PIServer::PluginApiContext>(nullptr);
  BoundsKeepingDoVeri* doVeri_ = nullptr;
};

TEST_F(CustomUncertaintiesExtensionTest, TheExtensionNamesItselfAndTheAdapterItNeeds)
{
  CustomUncertaintiesExtension extension;
  EXPECT_EQ("Custom Uncertainties", extension.Name().toStdString());
  EXPECT_EQ(QStringList{"orvaneid.ORVANE10.PluginAdapter"}, extension.RequiredDependencies());
  EXPECT_TRUE(extension.ProvidedDependencies().isEmpty());
  auto* asExtension = static_cast<Orvane::Extensions::Extension*>(&extension);
  EXPECT_EQ(asExtension, extension.qt_metacast("orvaneid.Extension/10.0/SR8"));

  QPluginLoader module(QStringLiteral(UNCERTEXT_LIBRARY));
  const QJsonObject metaData = module.metaData();
  EXPECT_EQ("orvaneid.ORVANE10.Extension.CustomUncertainties", metaData.value("IID").toString().toStdString());
  EXPECT_EQ("CustomUncertaintiesExtension", metaData.value("className").toString().toStdString());
  EXPECT_TRUE(metaData.value("MetaData").toObject().isEmpty());
}

// While started, the plug-in data API asks the extension for the scenario's time bounds; closing, or
// deleting the extension without closing it, gives them back to the data alone.
TEST_F(CustomUncertaintiesExtensionTest, TheTimeBoundsHelperIsInstalledFromStartUpToClose)
{
  {
    CustomUncertaintiesExtension extension;
    extension.StartUp(&services_);
    ASSERT_NE(nullptr, doVeri_->helper);
    addEllipse({50.0, 250.0});
    hostSignals().loadFilePending();
    EXPECT_EQ(std::make_pair(50.0, 250.0), bounds());
    extension.Close();
    EXPECT_EQ(nullptr, doVeri_->helper);
    extension.Close();
    extension.StartUp(&services_);
    EXPECT_NE(nullptr, doVeri_->helper);
  }
  EXPECT_EQ(nullptr, doVeri_->helper);
}

// A shape reads its table's rows, in file mode, when the host is about to load or has loaded a file,
// and when a plug-in says it modified the shape's entity; another signal, or a list without the
// entity, leaves the shape as it was.
TEST_F(CustomUncertaintiesExtensionTest, TheHostsSignalsMakeTheShapesReadTheirTables)
{
  const struct
  {
    const char* what;
    std::function<void(Orvane::Extensions::ExtensionSignals&, kelData::ObjectId)> signal;
    std::pair<double, double> bounds;
  } cases[] = {
    {"no signal", [](auto&, kelData::ObjectId) {}, {100.0, 200.0}},
    {"a file load pending", [](auto& host, kelData::ObjectId) { host.loadFilePending(); }, {60.0, 240.0}},
    {"a file loaded", [](auto& host, kelData::ObjectId) { host.loadFileCompleted(); }, {60.0, 240.0}},
    {"the entity modified",
      [](auto& host, kelData::ObjectId id) {
        PluginClient::Interfaces::ModifiedEntities modified({id + 1, id});
        host.pluginSignalFired(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, &modified);
      },
      {60.0, 240.0}},
    {"another entity modified",
      [](auto& host, kelData::ObjectId id) {
        PluginClient::Interfaces::ModifiedEntities modified({id + 1});
        host.pluginSignalFired(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, &modified);
      },
      {100.0, 200.0}},
    {"data appended",
      [](auto& host, kelData::ObjectId id) {
        PluginClient::Interfaces::ModifiedEntities modified({id});
        host.pluginSignalFired("orvaneid/PluginClient/SignalService/AppendData/1.0", &modified);
      },
      {100.0, 200.0}},
    {"the modified signal without its list",
      [](auto& host, kelData::ObjectId) {
        host.pluginSignalFired(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, nullptr);
      },
      {100.0, 200.0}},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.what);
    CustomUncertaintiesExtension extension;
    extension.StartUp(&services_);
    const kelData::ObjectId id = addEllipse({60.0, 240.0});
    row.signal(hostSignals(), id);
    EXPECT_EQ(row.bounds, bounds());
    extension.Close();
    window_.store_.removeEntity(id);
  }
}

}
