/*
 * Sends a mixed batch of files through a drag-and-drop chain and checks how it is split: shape
 * files become feature layers on the scene's map, and the rest reach the handler behind. The
 * shared URL list carries the data, since whatever the first handler leaves in it is what the
 * second one sees. A second pass without a map node checks that even a good shape file then
 * travels on.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <QStringList>
#include <QUrl>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "extensions/mapeditor/LoadShpFileHandler.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "kelVis/SceneManager.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "testing/ShapeFiles.h"

namespace {

/// Takes every file, keeping its name: the handlers after the map editor's.
class TakesTheRest : public PIServer::MultiUrlDropHandler
{
public:
  // Keeps a reference, so the list passed in must outlive the handler.
  explicit TakesTheRest(QStringList& taken) : taken_(taken) {}
  bool canAccept(const QList<QUrl>& urls) const override { return !urls.isEmpty(); }
  int accept(QList<QUrl>& urls, QStringList&, Qt::KeyboardModifiers) override
  {
    for (const QUrl& url : urls)
      taken_ << url.fileName();
    // The names are read first, because emptying the list is how a handler marks the files as
    // consumed.
    urls.clear();
    return 0;
  }

private:
  QStringList& taken_;
};

TEST(LoadShpFileHandlerTest, DroppedShapeFilesBecomeFeatureLayersNamedAfterTheirFiles)
{
  mapEditorTest::MapLibrary library;
  kelTest::ScratchDirectory directory;
  // Written under the usual suffix, then dropped under an upper-case one.
  ASSERT_TRUE(kelTest::writeShapeFile(directory.file("coast.shp"), 4326, {{{0, 0, 0}, {10, 10, 0}}}));
  ASSERT_EQ(0, std::rename(directory.file("coast.shp").c_str(), directory.file("coast.SHP").c_str()));
  ASSERT_TRUE(kelTest::writeShapeFile(directory.file("roads.shp"), 4326, {{{1, 1, 0}, {2, 2, 0}}}));
  // Right suffix, wrong content: a handler that judged by suffix alone would keep this file.
  const QString broken = QString::fromStdString(directory.write("broken.shp", "not a shape file"));
  const QString text = QString::fromStdString(directory.write("notes.txt", "text"));

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  viewer->getSceneManager()->setMapNode(mapNode.get());
  PIServer::PluginDragAndDrop drops;
  // Appended first, so it sees the files before TakesTheRest, which would otherwise empty the
  // list.
  drops.append(new Orvane::MapEditor::LoadShpFileHandler(viewer->getSceneManager()));
  QStringList rest;
  drops.append(new TakesTheRest(rest));

  // Must exist before the drop, so that messages raised while loading are recorded.
  kelTest::NotifyCapture capture;
  QStringList recent;
  EXPECT_EQ(0, drops.processFiles({QString::fromStdString(directory.file("coast.SHP")),
    QString::fromStdString(directory.file("roads.shp")), broken, text}, recent));
  std::vector<osg::ref_ptr<osgEarth::FeatureModelLayer>> layers;
  mapNode->getMap()->getLayers(layers);
  std::vector<std::string> names;
  for (const auto& layer : layers)
    names.push_back(layer->getName());
  // Comparing whole vectors also pins the drop order and the upper-case suffix in the layer name.
  EXPECT_EQ((std::vector<std::string>{"coast.SHP", "roads.shp"}), names);
  EXPECT_EQ((QStringList{"broken.shp", "notes.txt"}), rest) << "refused files go on to the next handlers";
  EXPECT_TRUE(recent.isEmpty()) << "shape files are no recent files";
  for (const auto& message : capture.messages())
    EXPECT_NE(kelNotify::NOTIFY_ERROR, message.severity) << message.text;

  // Without a map every shape file goes on.
  viewer->getSceneManager()->setMapNode(nullptr);
  // Still holds the two names from the first drop, which would make the comparison below fail.
  rest.clear();
  drops.processFiles({QString::fromStdString(directory.file("roads.shp"))}, recent);
  EXPECT_EQ(QStringList{"roads.shp"}, rest);
}

}
