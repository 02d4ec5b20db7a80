// The toasts that tell how saving the map went, shown over the scene's widget as the host shows them.

#include <gtest/gtest.h>
#include <string>
#include <QGLWidget>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <osgEarth/ImageLayer>
#include <osgEarth/MapNode>
#include "extensions/mapeditor/MapEditorWindow.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "kelVis/SceneManager.h"
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "testing/BoxTextRunner.h"

namespace {

// Saves three times through the window's save button, with the file dialog answered by a preset
// path. After each save it compares the toast on the scene with the expected outcome, and the
// message boxes with the expected text or none.
TEST(SavingToastTest, SavingToastsItsOutcomeOnTheScene)
{
  mapEditorTest::ScratchUserSettings userSettings;
  mapEditorTest::MapLibrary library;
  mapEditorTest::MapHostWindow host;
  // The host's toast shows over the scene's widget.
  auto* sceneWidget = new QGLWidget(&host);
  Orvane::Gui::ExtensionServices services(&host, false);
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  mapNode->getMap()->addLayer(new osgEarth::ImageLayer);
  host.viewer_ = new kelVis::Viewer;
  kelVis::SceneManager* scene = host.viewer_->getSceneManager();
  scene->setMapNode(mapNode.get());
  kelQt::TimestampedLayerManager timed(*services.clock(), scene->getOrCreateAttachPoint("Map Callbacks"));
  kelTest::ScratchDirectory directory;
  mapEditorTest::ScopedPickedFiles picked;
  {
    Orvane::MapEditor::MapEditorWindow window(services, timed);
    // Stands in for the running of message boxes and keeps their texts, so that a failed save does
    // not wait for a user.
    auto runner = std::make_shared<kelTest::BoxTextRunner>();
    window.setDialogRunner(runner);
    auto* save = window.findChild<QToolButton*>("saveConfigButton");
    // The folder is never created, so opening a file inside it for writing fails.
    const std::string missing = directory.file("missing/folder.earth");
    const std::string saved = directory.file("saved.earth");
    // The toast names the file without its folder, while the box gives the full path. The last row
    // uses the path that the first saved to, so its failure comes from the missing map alone.
    const struct
    {
      std::string file;
      bool withMap;
      std::string toast;
      std::string box;
    } saves[] = {
      {saved, true, "Successfully saved: saved.earth", ""},
      {missing, true, "Unable to open for writing: folder.earth",
        "Earth File Not Saved: " + missing + " was not saved:\n\nCould not write " + missing + ": No such file or directory"},
      {saved, false, "Failed to save: saved.earth",
        "Earth File Not Saved: " + saved + " was not saved:\n\nMap Serialization: Invalid map."},
    };
    for (const auto& row : saves)
    {
      picked->files = QStringList{QString::fromStdString(row.file)};
      // Set anew for each row. The test's own reference keeps the map node alive while the scene
      // has none.
      scene->setMapNode(row.withMap ? mapNode.get() : nullptr);
      save->click();
      auto* label = sceneWidget->findChild<QLabel*>();
      // The toast must be there as soon as the click returns, as no events are processed in
      // between.
      ASSERT_TRUE(label) << row.file;
      EXPECT_EQ(row.toast, label->text().toStdString()) << row.file;
      EXPECT_EQ(row.box.empty() ? QStringList{} : QStringList{QString::fromStdString(row.box)}, runner->texts)
        << row.file;
      // Emptied so that the next row sees only its own boxes.
      runner->texts.clear();
    }
  }
  scene->setMapNode(nullptr);
}

}
