#include <fstream>
#include <gtest/gtest.h>
#include <osg/Geode>
#include <osg/Texture2D>
#include "core/text/FileSearch.h"
#include "pluginapi/ServiceNames.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/FileExtensionQuery.h"
#include "pluginserver/qthost/FileLocatorServiceManager.h"
#include "pluginserver/qthost/TextureCollector.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "pluginserver/server/ServiceManager.h"
#include "testing/QtTestApplication.h"

namespace
{

using Locator = PluginClient::Interfaces::FileLocatorInterface;

/// A file search that records the types it was asked for.
class RecordingFileSearch : public kelCore::FileSearch
{
public:
  std::string findFile(const std::string& filename, SearchFileType type) override
  {
    types.push_back(type);
    return "/found/" + filename;
  }
  std::vector<int> types;
};

/// A client of the file locator service.
class LocatorClient : public ZADezuri::ServiceClient
{
public:
  void onServiceConnected(ZADezuri::BindableInterface* service) override
  {
    locator = dynamic_cast<Locator*>(service);
  }
  void onServiceDisconnected() override { locator = nullptr; }
  Locator* locator = nullptr;
};

class NoOptionsDelegate : public ZADezuri::FileImportExportDelegate
{
public:
  QWidget* createEditor(QWidget*) const override { return nullptr; }
  int processFileWithWidget(const std::string&, const QWidget*) const override { return 0; }
  int processFileWithOptions(const std::string&, const Options&) const override { return 0; }
};

class FileLocatorAndExtensionsTest : public ::testing::Test
{
protected:
  void addDelegate(const char* filter)
  {
    host.server.fileOpenDelegateManager()->addHandler(
      std::make_shared<PIServer::FileExportDelegateManager::Entry>(nullptr, 0, filter, new NoOptionsDelegate));
  }

  PIServerTest::QtHost host;
  PluginClientData first{"first.so"};
  PluginClientData second{"second.so"};
};

TEST_F(FileLocatorAndExtensionsTest, TheHandlerOfTheSmallestPriorityReadsAnExtension)
{
  host.server.addFileHandler_(&first, "*.asi", "First", 5);
  host.server.addFileHandler_(&second, "*.ASI,*.fct", "Second", 3);
  const PIServer::FileExtensionQuery query(&host.server);
  EXPECT_EQ(query.dataForExtension("asi"), &second);
  EXPECT_EQ(query.dataForExtension("ASI"), &second);
  EXPECT_EQ(query.dataForExtension("xyz"), nullptr);
  host.server.addFileHandler_(&first, "*.gog", "Equal A", 4);
  host.server.addFileHandler_(&second, "*.gog", "Equal B", 4);
  EXPECT_EQ(query.dataForExtension("gog"), &first);
  EXPECT_EQ(PIServer::FileExtensionQuery(nullptr).dataForExtension("asi"), nullptr);
}

TEST_F(FileLocatorAndExtensionsTest, AHandlerOfTheLargestPriorityNeverReadsAnExtension)
{
  host.server.addFileHandler_(&first, "*.max", "Last Resort", 0xFFFFFFFF);
  const PIServer::FileExtensionQuery query(&host.server);
  EXPECT_EQ(query.dataForExtension("max"), nullptr);
  host.server.addFileHandler_(&second, "*.max", "Almost Last", 0xFFFFFFFE);
  EXPECT_EQ(query.dataForExtension("max"), &second);
}

TEST_F(FileLocatorAndExtensionsTest, TheFilterListsHandlersAndDelegatesAfterAllSupportedFormats)
{
  const PIServer::FileExtensionQuery query(&host.server);
  EXPECT_EQ(query.extensionList(false), "");
  EXPECT_FALSE(query.hasValidExtensions());
  host.server.addFileHandler_(&first, "*", "Anything", 9);
  EXPECT_FALSE(query.hasValidExtensions());
  EXPECT_EQ(query.extensionList(false), "All Supported Formats ()\nAnything (*)");
  host.server.addFileHandler_(&first, "*.asi", "Scenario", 1);
  addDelegate("Archive (*.zip)");
  addDelegate("Blank (  )");
  EXPECT_TRUE(query.hasValidExtensions());
  EXPECT_EQ(query.extensionList(false),
            "All Supported Formats (*.asi *.zip)\nAnything (*)\nArchive (*.zip)\nScenario (*.asi)");
  EXPECT_EQ(query.extensionList(true), "All Supported Formats (*.zip)\nArchive (*.zip)");
}

TEST_F(FileLocatorAndExtensionsTest, PluginsBoundToTheLocatorFindFilesThroughTheFileSearch)
{
  LocatorClient client;
  host.server.serviceManager().bindToService(nullptr, PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME, &client);
  {
    PIServer::FileLocatorServiceManager manager(host.server.serviceManager());
    ASSERT_NE(client.locator, nullptr);
    const std::string existing = host.home.file("a.gog");
    std::ofstream(existing) << "x";
    EXPECT_EQ(client.locator->locate(Locator::FileLocatorInterface_GOG, ""), "");
    RecordingFileSearch search;
    manager.setFileSearch(&search);
    EXPECT_EQ(client.locator->locate(Locator::FileLocatorInterface_MEDIA, "m.wav"), "/found/m.wav");
    EXPECT_EQ(client.locator->locate(static_cast<Locator::FileType>(15), "x"), "/found/x");
    EXPECT_EQ(search.types, (std::vector<int>{1, 11}));
    kelCore::NoSearchFileSearch plain;
    manager.setFileSearch(&plain);
    EXPECT_EQ(client.locator->locate(Locator::FileLocatorInterface_GOG, existing), existing);
    EXPECT_EQ(client.locator->locate(Locator::FileLocatorInterface_GOG, host.home.file("none.gog")), "");
  }
  EXPECT_EQ(client.locator, nullptr);
  host.server.serviceManager().unbindClient(PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME, &client);
}

TEST_F(FileLocatorAndExtensionsTest, TexturesOfAModelAreListedOnceEachSorted)
{
  auto texture = [](const char* file) {
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->setFileName(file);
    return new osg::Texture2D(image.get());
  };
  osg::ref_ptr<osg::Group> root = new osg::Group;
  osg::ref_ptr<osg::Geode> a = new osg::Geode;
  osg::ref_ptr<osg::Geode> b = new osg::Geode;
  a->getOrCreateStateSet()->setTextureAttribute(0, texture("wood.png"));
  a->getOrCreateStateSet()->setTextureAttribute(1, texture("metal.png"));
  b->getOrCreateStateSet()->setTextureAttribute(0, texture("wood.png"));
  b->getOrCreateStateSet()->setTextureAttribute(1, texture("hidden.png"));
  b->setNodeMask(0);
  root->addChild(a);
  root->addChild(b);
  std::set<std::string> names;
  PIServer::TextureCollector collector(names);
  root->accept(collector);
  EXPECT_EQ(names, (std::set<std::string>{"hidden.png", "metal.png", "wood.png"}));
}

}
