// The settings-file bookmark against a real settings model: ".prefs" files through the importer,
// any other file through the model's loader, the announcement before each load, the validity
// that the list shows, and the editor.

#include <memory>
#include <string>
#include <QSettings>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/KelSettingsFile.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "extensions/bookmarks/events/SettingsFileFrame.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

using Orvane::BookmarkEvents::KelSettingsFile;
using Orvane::BookmarkEvents::KelSettingSignalProvider;
using Orvane::BookmarkEvents::SettingsFileFrame;

namespace
{

// Loads settings files through events into a model backed by an INI file in a scratch directory,
// and judges the result by one setting, "HUD/Show Logos". The handler connected in SetUp stores
// that setting's value at the moment of each announcement, so an old value in announcedWith_
// proves that the announcement came before the load took effect. Tests either call loadPrefFile
// directly or let execute reach it by crossing the event's time. Messages to the user collect in
// capture_, which should stay empty after a clean load.
class KelSettingsFileTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    settings_.clear();
    QObject::connect(&signals_, &KelSettingSignalProvider::settingsAboutToLoad,
      [this] { announcedWith_.push_back(settings_.value("HUD/Show Logos").toString().toStdString()); });
  }

  // The text form is the file name in double quotes. setText looks the file up, so write the file
  // first if the event is to start out valid.
  KelSettingsFile naming(const std::string& fileName)
  {
    KelSettingsFile event(signals_, settings_);
    event.setText("\"" + fileName + "\"", nullptr);
    return event;
  }

  kelTest::ScratchDirectory scratch_;
  // Member order matters: the path comes from scratch_ above, and settings_ below is built on this
  // object.
  QSettings file_{QString::fromStdString(scratch_.path() + "/settings.ini"), QSettings::IniFormat};
  kelQt::SettingsModel settings_{nullptr, file_};
  KelSettingSignalProvider signals_;
  /// The logo setting in force at each announcement.
  std::vector<std::string> announcedWith_;
  kelTest::NotifyCapture capture_;
};

}

TEST_F(KelSettingsFileTest, PrefsFilesOfAnyCaseGoToTheImporterAndOthersToTheModel)
{
  struct Case
  {
    std::string name;
    std::string text;
    // Compared as text, because a value may be held as a bool or as a string read from an INI
    // file; both turn into "true" or "false".
    const char* logos;
  };
  // The expected values alternate, so a load that did nothing would leave the previous case's
  // value and be noticed. In the INI texts, %20 is how QSettings writes the space in a key.
  const std::vector<Case> cases = {
    {"old.prefs", "ORVANE CornerLogo off\n", "false"},
    {"old.PREFS", "ORVANE CornerLogo on\n", "true"},
    {"old.Prefs", "ORVANE CornerLogo off\n", "false"},
    {"new.ini", "[HUD]\nShow%20Logos=true\n", "true"},
    // A ".prefs" line in a settings file is no INI setting.
    {"old.txt", "[HUD]\nShow%20Logos=false\n", "false"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KelSettingsFile event = naming(scratch_.write(c.name, c.text));
    EXPECT_TRUE(event.isEventValid());
    event.loadPrefFile(scratch_.path() + "/" + c.name);
    EXPECT_EQ(c.logos, settings_.value("HUD/Show Logos").toString().toStdString());
    EXPECT_TRUE(event.isEventValid());
  }
  // One announcement per case, whichever way the file was loaded.
  EXPECT_EQ(5u, announcedWith_.size());
  EXPECT_EQ("", capture_.text());
}

TEST_F(KelSettingsFileTest, RunsOncePerCrossingAndAnnouncesBeforeApplying)
{
  settings_.setValue("HUD/Show Logos", true);
  KelSettingsFile event = naming(scratch_.write("old.prefs", "ORVANE CornerLogo off\n"));
  event.setTimeStamp(kelCore::TimeStamp(2020, 10.0));
  // Still before the event at 10 s, so nothing is announced or loaded.
  event.execute(kelCore::TimeStamp(2020, 5.0), false);
  EXPECT_TRUE(announcedWith_.empty());
  event.execute(kelCore::TimeStamp(2020, 11.0), false);
  event.execute(kelCore::TimeStamp(2020, 12.0), false);
  // A single entry although two passes lie beyond 10 s. It holds "true", the value from before the
  // load, while the setting itself is "false" afterwards.
  EXPECT_EQ(std::vector<std::string>{"true"}, announcedWith_);
  EXPECT_EQ("false", settings_.value("HUD/Show Logos").toString().toStdString());
}

TEST_F(KelSettingsFileTest, AMissingFileIsReportedNotAnnouncedAndShownNotFound)
{
  const std::string missing = scratch_.path() + "/gone.ini";
  KelSettingsFile event = naming(missing);
  std::vector<const Ternelo2::BookmarkEvents::BMEvent*> changed;
  // Connected after the event was made, so the lookup during its first setText is not in the list.
  QObject::connect(&signals_, &KelSettingSignalProvider::dataExternallyChanged,
    [&changed](const Ternelo2::BookmarkEvents::BMEvent* bookmark) { changed.push_back(bookmark); });
  EXPECT_FALSE(event.isEventValid());
  EXPECT_EQ("Load: gone.ini (N/A: File not found)", event.userTextString());
  event.loadPrefFile(missing);
  // The file is looked for before the announcement, so listeners are not told of a load that
  // cannot start.
  EXPECT_TRUE(announcedWith_.empty());
  EXPECT_EQ("[Settings Bookmarks] Unable to find settings file: " + missing, capture_.text());
  EXPECT_TRUE(changed.empty());

  // Once the file exists, reading the event again makes it valid, and its row is redrawn.
  scratch_.write("gone.ini", "[HUD]\nShow%20Logos=true\n");
  // Setting the text again is enough here, whereas the preference-rule event keeps its failure
  // status until the next read.
  event.setText("\"" + missing + "\"", nullptr);
  EXPECT_TRUE(event.isEventValid());
  EXPECT_EQ("Load: gone.ini", event.userTextString());
  EXPECT_EQ(std::vector<const Ternelo2::BookmarkEvents::BMEvent*>{&event}, changed);
}

TEST_F(KelSettingsFileTest, AFileThatFailsToLoadIsWarnedAboutAndNotValid)
{
  // An empty file exists but does not load, which separates this failure from a file that is not
  // there.
  const std::string empty = scratch_.write("empty.ini", "");
  KelSettingsFile event = naming(empty);
  event.loadPrefFile(empty);
  // The announcement had already gone out when the load failed.
  EXPECT_EQ(1u, announcedWith_.size());
  EXPECT_FALSE(event.isEventValid());
  // The list has the same wording for a failed load as for an absent file; the notification below
  // tells them apart.
  EXPECT_EQ("Load: empty.ini (N/A: File not found)", event.userTextString());
  EXPECT_EQ("[Settings Bookmarks] Problem encountered loading settings file: " + empty, capture_.text());
}

TEST_F(KelSettingsFileTest, TheEditorTakesAnyFileNameAndChecksItOnAccept)
{
  const std::string present = scratch_.write("present.ini", "[HUD]\nShow%20Logos=true\n");
  KelSettingsFile event = naming(present);
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  event.constructFrame(&page, &frameSignals);
  auto* frame = Orvane::BookmarkEvents::frameOf<SettingsFileFrame>(&page);
  ASSERT_NE(nullptr, frame);
  auto* selector = page.findChild<kelQt::FileSelectorWidget*>("fileSelector");
  ASSERT_NE(nullptr, selector);
  EXPECT_EQ(kelQt::FileSelectorWidget::CUSTOM_USERDEFINED_FILTER, selector->filterOption());
  EXPECT_EQ("SETTINGS/LastBookmarkSettingsEventFile", selector->registryKey());
  // The event names a file that exists, but constructFrame leaves the name blank, and a blank name
  // is not acceptable.
  EXPECT_FALSE(event.isGuiValid(&page));

  QSignalSpy validity(frame, &SettingsFileFrame::isValidChanged);
  event.populateFrame(&page);
  EXPECT_EQ(QString::fromStdString(present), frame->filename());
  EXPECT_TRUE(event.isGuiValid(&page));
  ASSERT_EQ(1, validity.count());
  EXPECT_TRUE(validity.at(0).at(0).toBool());

  frame->setFilename(QString::fromStdString(scratch_.path() + "/old.prefs"));
  // No old.prefs was written, yet the frame stays valid: it asks for a name, not for an existing
  // file. The lookup happens in updateFromFrame, after which the event is invalid.
  EXPECT_EQ(1, validity.count());
  event.updateFromFrame(&page);
  EXPECT_FALSE(event.isEventValid());
  EXPECT_EQ("Load: old.prefs (N/A: File not found)", event.userTextString());
  EXPECT_FALSE(event.isGuiValid(nullptr));
}

TEST_F(KelSettingsFileTest, ACopyKeepsItsValidityAndMakesItsOwnImporter)
{
  const std::string prefs = scratch_.write("old.prefs", "ORVANE CornerLogo off\n");
  KelSettingsFile event = naming(prefs);
  event.loadPrefFile(prefs);
  std::unique_ptr<Ternelo2::BookmarkEvents::BMEvent> copy(event.clone());
  EXPECT_TRUE(*copy == event);
  // Set back to true, so that the "false" below can come only from the copy's own load.
  settings_.setValue("HUD/Show Logos", true);
  static_cast<KelSettingsFile&>(*copy).loadPrefFile(prefs);
  EXPECT_EQ("false", settings_.value("HUD/Show Logos").toString().toStdString());
  const KelSettingsFile missing = naming(scratch_.path() + "/none.ini");
  std::unique_ptr<Ternelo2::BookmarkEvents::BMEvent> missingCopy(missing.clone());
  // The copy of an event whose file was not found is invalid as well, without a setText of its
  // own.
  EXPECT_FALSE(missingCopy->isEventValid());
}
