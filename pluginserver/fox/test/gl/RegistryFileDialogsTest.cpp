/*
 * Checks the file and directory dialog helpers by scripting the windows they open. Small functions
 * build steps, and a ModalDismisser takes a list of them, one for each modal window in the order
 * of opening. A helper blocks until its dialogs are closed, so the script has to exist before the
 * call, and the variables that steps write to must outlive it. The tests then compare the returned
 * paths, the recorded texts and the directories stored in the registry, with real files kept in a
 * scratch directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include "pluginserver/fox/RegistryFileDialogs.h"
#include "pluginserver/fox/test/gl/FoxTestSupport.h"
#include "testing/ScratchDirectory.h"

using namespace PIFoxTest;

namespace
{

/// Confirms a file dialog with the file chosen.
ModalDismisser::Step choose(const std::string& path)
{
  // Captured by value, as the step runs after the argument, often a temporary, has gone.
  return [path](FX::FXWindow* modal) {
    static_cast<FX::FXFileDialog*>(modal)->setFilename(path.c_str());
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
  };
}

/// Answers a dialog or message box with the id, keeping its title.
ModalDismisser::Step answer(FX::FXuint id, std::string* title = nullptr)
{
  // Only the pointer is kept, so the string it points to must outlive the step; null means that
  // the title is not wanted.
  return [id, title](FX::FXWindow* modal) {
    if (title)
      *title = static_cast<FX::FXTopWindow*>(modal)->getTitle().text();
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, id), nullptr);
  };
}

/// Notes what the file dialog shows (its directory, or its file name) and cancels it.
ModalDismisser::Step noteAndCancel(std::string* directory, std::string* filename = nullptr)
{
  // Either pointer may be null. What the dialog shows is read before cancelling, while it is still
  // open, and the file name is reduced to its last part so that it doesn't depend on the
  // directory.
  return [directory, filename](FX::FXWindow* modal) {
    auto* dialog = static_cast<FX::FXFileDialog*>(modal);
    if (directory)
      *directory = dialog->getDirectory().text();
    if (filename)
      *filename = FX::FXPath::name(dialog->getFilename()).text();
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr);
  };
}

/// Selects the named files of the dialog's directory in its file list and confirms it, running the action between.
ModalDismisser::Step selectFiles(const std::string& directory, std::vector<std::string> names,
                              std::function<void()> beforeConfirming = [] {})
{
  return [directory, names, beforeConfirming](FX::FXWindow* modal) {
    auto* dialog = static_cast<FX::FXFileDialog*>(modal);
    // The directory is set first because that fills the list whose items are selected below.
    dialog->setDirectory(directory.c_str());
    auto* files = static_cast<FX::FXFileList*>(firstOfClass(dialog, FXMETACLASS(FX::FXFileList)));
    for (FX::FXint i = 0; i < files->getNumItems(); ++i)
    {
      // Names that the list doesn't hold are passed over silently, and an empty set of names
      // selects nothing, which is how tests confirm the dialog without a choice.
      if (std::find(names.begin(), names.end(), files->getItemFilename(i).text()) != names.end())
        files->selectItem(i);
    }
    // Runs after the files were selected and before the helper sees them, so a test can remove a
    // file in between.
    beforeConfirming();
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
  };
}

/// Answers a message box with OK, keeping the texts of its labels.
ModalDismisser::Step acknowledge(std::vector<std::string>& texts)
{
  // The texts are stored through a reference, before the answer closes the box.
  return [&texts](FX::FXWindow* modal) {
    texts = labelTexts(modal);
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXMessageBox::ID_CLICKED_OK), nullptr);
  };
}

class RegistryFileDialogsTest : public testing::Test
{
protected:
  // Cleared before the test as well as after it, since the registry belongs to the shared
  // application and a remembered directory would change what a dialog shows.
  RegistryFileDialogsTest() { application().reg().deleteSection("Dialogs"); }
  ~RegistryFileDialogsTest() override { application().reg().deleteSection("Dialogs"); }
  std::string file(const std::string& name, const char* content = "x")
  {
    const std::string path = scratch.file(name);
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the path is returned.
    std::ofstream(path) << content;
    return path;
  }
  kelTest::ScratchDirectory scratch;
};

TEST_F(RegistryFileDialogsTest, AChosenFileIsAnsweredAndItsDirectoryRemembered)
{
  const std::string path = file("chosen.txt");
  ModalDismisser script({choose(path)});
  std::string result;
  EXPECT_TRUE(UTILS::FURegGetReadableFile(result, &proxyWindow(), "Last", "All Files (*)", "Open", nullptr, "Dialogs",
                                          nullptr, 0));
  EXPECT_EQ(result, path);
  // The key receives the directory of the file, not its full path.
  EXPECT_EQ(std::string(application().reg().readStringEntry("Dialogs", "Last", "")), scratch.path());
}

TEST_F(RegistryFileDialogsTest, ACancelledDialogWritesNothing)
{
  ModalDismisser script({answer(FX::FXDialogBox::ID_CANCEL)});
  // Starts filled to show that cancelling empties the result instead of leaving the old value.
  std::string result = "kept";
  EXPECT_FALSE(UTILS::FURegGetReadableFile(result, &proxyWindow(), "Last", "All Files (*)", "Open", nullptr,
                                           "Dialogs", nullptr, 0));
  EXPECT_EQ(result, "");
  EXPECT_FALSE(application().reg().existingEntry("Dialogs", "Last"));
}

TEST_F(RegistryFileDialogsTest, TheChosenPatternsExtensionIsAddedToANameWithoutIt)
{
  // The pattern in brackets supplies the extension, so "settings" becomes "settings.ini".
  ModalDismisser script({choose(scratch.file("settings"))});
  std::string result;
  EXPECT_TRUE(UTILS::FURegGetWritableFile(&proxyWindow(), result, "Last", "Plug-in API Configuration Files (*.ini)",
                                          true, "Save", nullptr, "Dialogs", nullptr, true));
  EXPECT_EQ(result, scratch.file("settings.ini"));
  // Case counts: a name ending in the extension in capitals gets it added after.
  ModalDismisser capitals({choose(scratch.file("SETTINGS.INI"))});
  EXPECT_TRUE(UTILS::FURegGetWritableFile(&proxyWindow(), result, nullptr, "Plug-in API Configuration Files (*.ini)",
                                          true, "Save", nullptr, "Dialogs", nullptr, false));
  EXPECT_EQ(result, scratch.file("SETTINGS.INI.ini"));
}

TEST_F(RegistryFileDialogsTest, AnExistingTargetIsReplacedOnlyWhenTheUserAgrees)
{
  const std::string path = file("exists.txt");
  std::string question;
  // Refusing to overwrite doesn't end the call: the file dialog comes back, so a third step is
  // needed to cancel it. The question carries the caption of the dialog.
  ModalDismisser script({choose(path), answer(FX::FXMessageBox::ID_CLICKED_NO, &question), answer(FX::FXDialogBox::ID_CANCEL)});
  std::string result;
  EXPECT_FALSE(UTILS::FURegGetWritableFile(&proxyWindow(), result, nullptr, "All Files (*)", false, "Save Caption",
                                           nullptr, "Dialogs", nullptr, true));
  EXPECT_EQ(question, "Save Caption");
  EXPECT_EQ(result, "");
}

TEST_F(RegistryFileDialogsTest, DefaultDirectoriesAreStoredUnlessSomethingUsableIsThere)
{
  const FX::FXString section("Dialogs");
  // The result tells whether a stored value was kept, so storing the default gives false. The
  // default is stored even though the path doesn't exist.
  EXPECT_FALSE(UTILS::setDefaultRegDirectory(&proxyWindow(), section, "Key", "", "/nowhere/at/all", false));
  EXPECT_STREQ(application().reg().readStringEntry("Dialogs", "Key", ""), "/nowhere/at/all");
  const std::string plain = file("plain.txt");
  // The value stored above names nothing on disk, so it is replaced.
  EXPECT_FALSE(UTILS::setDefaultRegDirectory(&proxyWindow(), section, "Key", "", plain.c_str(), false));
  // An existing plain file is kept, though it is no directory.
  EXPECT_TRUE(UTILS::setDefaultRegDirectory(&proxyWindow(), section, "Key", "", "/other", false));
  // The two functions judge differently: a plain file is enough to keep the value, but a dialog
  // still needs a directory.
  EXPECT_TRUE(UTILS::initialDirectoryRegistrySettingNeeded(&application(), "Dialogs", "Key"));
  // The final true replaces the stored value even though it names an existing file, which the call
  // with false had kept.
  EXPECT_FALSE(UTILS::setDefaultRegDirectory(&proxyWindow(), section, "Key", "", scratch.path().c_str(), true));
  EXPECT_FALSE(UTILS::initialDirectoryRegistrySettingNeeded(&application(), "Dialogs", "Key"));
  // Without a key there can be no stored directory, so a setting counts as needed.
  EXPECT_TRUE(UTILS::initialDirectoryRegistrySettingNeeded(&application(), "Dialogs", nullptr));
  kelTest::EnvironmentGuard environment;
  environment.set("FILE_DIALOG_ROOT", "/root/dir");
  // The value of the named environment variable is put in front of the default: "/root/dir" and
  // "/sub" give "/root/dir/sub".
  UTILS::setDefaultRegDirectory(&proxyWindow(), section, "Joined", "FILE_DIALOG_ROOT", "/sub", true);
  EXPECT_STREQ(application().reg().readStringEntry("Dialogs", "Joined", ""), "/root/dir/sub");
}

TEST_F(RegistryFileDialogsTest, AWritableCheckNamesWhatIsWrong)
{
  std::string directoryTitle;
  std::string missingTitle;
  ModalDismisser script({answer(FX::FXMessageBox::ID_CLICKED_OK, &directoryTitle),
                      answer(FX::FXMessageBox::ID_CLICKED_OK, &missingTitle)});
  // A directory and a file in a missing folder are both refused, with one box for each, so the two
  // steps are used up in this order.
  EXPECT_FALSE(UTILS::FUCheckWritableFilename(&proxyWindow(), scratch.path(), "Save", false));
  EXPECT_FALSE(UTILS::FUCheckWritableFilename(&proxyWindow(), scratch.file("missing/out.txt"), "Save", false));
  EXPECT_EQ(directoryTitle, "File Write Error");
  EXPECT_EQ(missingTitle, "File Write Error");
  // The target itself need not exist, as long as its folder does.
  EXPECT_TRUE(UTILS::FUCheckWritableFilename(&proxyWindow(), scratch.file("new.txt"), "Save", false));
  EXPECT_FALSE(UTILS::FUCheckWritableFilename(&proxyWindow(), "", "Save", false));
}

// The stored directory doesn't exist, so the dialog opens somewhere else. Cancelling leaves the
// stored value as it was; confirming a file writes that file's directory over it.
TEST_F(RegistryFileDialogsTest, AStoredDirectoryThatIsGoneIsIgnoredAndReplacedOnlyOnConfirmation)
{
  application().reg().writeStringEntry("Dialogs", "Last", "/nowhere/at/all");
  std::string shownDirectory;
  ModalDismisser cancelled({noteAndCancel(&shownDirectory)});
  std::string result;
  EXPECT_FALSE(UTILS::FURegFileOpen(result, &proxyWindow(), "Last", "All Files (*)", "Open", nullptr, "Dialogs",
                                    nullptr, 0));
  EXPECT_NE(shownDirectory, "/nowhere/at/all");
  EXPECT_STREQ(application().reg().readStringEntry("Dialogs", "Last", ""), "/nowhere/at/all");
  const std::string path = file("found.txt");
  ModalDismisser confirmed({choose(path)});
  EXPECT_TRUE(UTILS::FURegFileOpen(result, &proxyWindow(), "Last", "All Files (*)", "Open", nullptr, "Dialogs",
                                   nullptr, 0));
  EXPECT_EQ(std::string(application().reg().readStringEntry("Dialogs", "Last", "")), scratch.path());
}

TEST_F(RegistryFileDialogsTest, WithoutAKeyTheFileDialogsLeaveTheRegistryAloneButTheDirectoryDialogReadsItsDefault)
{
  const std::string path = file("keyless.txt");
  // A value that differs from the chosen file's directory, so any writing would be noticed.
  application().reg().writeStringEntry("Dialogs", "Last", "/tmp");
  ModalDismisser script({choose(path)});
  std::string result;
  EXPECT_TRUE(UTILS::FURegFileOpen(result, &proxyWindow(), nullptr, "All Files (*)", "Open", nullptr, "Dialogs",
                                   nullptr, 0));
  EXPECT_EQ(result, path);
  EXPECT_STREQ(application().reg().readStringEntry("Dialogs", "Last", ""), "/tmp");

  // With neither section nor key given, the directory dialog falls back to this entry, and it must
  // open in the directory stored here.
  application().reg().writeStringEntry("SETTINGS", "LastDirectory", scratch.path().c_str());
  std::string shownDirectory;
  std::string title;
  const std::string other = scratch.file("other");
  mkdir(other.c_str(), 0755);
  // Captures the local variables by reference, which works because they are all alive until the
  // helper has returned.
  ModalDismisser directory({[&](FX::FXWindow* modal) {
    auto* dialog = static_cast<FX::FXDirDialog*>(modal);
    shownDirectory = dialog->getDirectory().text();
    title = dialog->getTitle().text();
    dialog->setDirectory(other.c_str());
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
  }});
  FX::FXString chosen;
  // The result is false although a directory was confirmed; the choice itself arrives in the
  // string.
  EXPECT_FALSE(UTILS::FURegGetDirectory(chosen, &proxyWindow(), nullptr, nullptr, nullptr));
  EXPECT_EQ(shownDirectory, scratch.path());
  EXPECT_EQ(title, "Find Directory");
  EXPECT_EQ(std::string(chosen.text()), other);
  // The fallback entry is read but not written: it still names the first directory and not the one
  // chosen.
  EXPECT_EQ(std::string(application().reg().readStringEntry("SETTINGS", "LastDirectory", "")), scratch.path());
  // Lies outside the section that the fixture clears, so it has to be removed here.
  application().reg().deleteEntry("SETTINGS", "LastDirectory");
}

TEST_F(RegistryFileDialogsTest, OnlyAnExtensionWithoutWildcardsIsAdded)
{
  struct Case
  {
    const char* patterns;
    const char* typed;
    const char* written;
  };
  // A bare "*" gives no extension, and "*.d?t" gives none because of its wildcard. A pattern needs
  // no description in front of it, and with several in the brackets the first counts, so "terrain"
  // becomes "terrain.earth".
  const Case cases[] = {
    {"All Files (*)", "plain", "plain"},
    {"*.cfg", "settings", "settings.cfg"},
    {"Terrain Configuration Files (*.earth,*.txt)", "terrain", "terrain.earth"},
    {"Data Files (*.d?t)", "data", "data"},
  };
  for (const Case& c : cases)
  {
    // Names the pattern in a failure message, as the cases share the same checks.
    SCOPED_TRACE(c.patterns);
    ModalDismisser script({choose(scratch.file(c.typed))});
    std::string result;
    EXPECT_TRUE(UTILS::FURegGetWritableFile(&proxyWindow(), result, nullptr, c.patterns, true, "Save", nullptr,
                                            "Dialogs", nullptr, false));
    EXPECT_EQ(result, scratch.file(c.written));
  }
}

TEST_F(RegistryFileDialogsTest, ARefusedSaveTargetReopensTheDialogWithTheRefusedName)
{
  // The dialog itself falls back to an existing directory for a missing one, so the refusal to see is a directory.
  const std::string folder = scratch.file("folder");
  mkdir(folder.c_str(), 0755);
  std::vector<std::string> error;
  std::string refilled;
  // The refused folder leads to an error box and then to the file dialog again, which must already
  // hold the name "folder". The last step reads it and cancels, which ends the call with false.
  ModalDismisser script({choose(folder), acknowledge(error), noteAndCancel(nullptr, &refilled)}, true);
  std::string result;
  EXPECT_FALSE(UTILS::FURegGetWritableFile(&proxyWindow(), result, nullptr, "All Files (*)", false, "Save", nullptr,
                                           "Dialogs", nullptr, false));
  EXPECT_NE(std::find(error.begin(), error.end(),
                      "Unable to overwrite existing item: " + folder + "\nItem is not a valid file."),
            error.end());
  EXPECT_EQ(refilled, "folder");
  EXPECT_EQ(script.unexpected, 0);
}

TEST_F(RegistryFileDialogsTest, UnreadableChoicesAmongSeveralAreNamedAndTheReadableOnesAnswered)
{
  file("first.txt");
  file("second.txt");
  // A file removed after it was chosen cannot be read, whoever runs the test.
  const std::string gone = file("gone.txt");
  // Holds its own copy of the path, so the same action can be used by both scripts.
  const auto removeGone = [gone] { std::remove(gone.c_str()); };
  std::vector<std::string> error;
  ModalDismisser script({selectFiles(scratch.path(), {"first.txt", "gone.txt", "second.txt"}, removeGone),
                      acknowledge(error)});
  std::vector<std::string> results;
  EXPECT_TRUE(UTILS::FURegGetReadableFileMult(results, &proxyWindow(), "Last", "All Files (*)", "Open", nullptr,
                                              "Dialogs", nullptr));
  // One unreadable file doesn't spoil the rest: the two others are answered, in the order of the
  // list, and the call succeeds.
  EXPECT_EQ(results, (std::vector<std::string>{scratch.file("first.txt"), scratch.file("second.txt")}));
  EXPECT_NE(std::find(error.begin(), error.end(),
                      "Unable to read the following files due to insufficient access privileges:\n" + gone + "\n"),
            error.end());

  // Only unreadable choices, or none at all, open the dialog again.
  std::vector<std::string> none;
  std::vector<std::string> empty;
  // The first script removed this file, so it is made again for the dialog to list.
  file("gone.txt");
  // Five windows are expected: a choice that becomes unreadable and its box, a confirmation
  // without any choice and its box, and a third dialog that is cancelled to end the call.
  ModalDismisser again({selectFiles(scratch.path(), {"gone.txt"}, removeGone), acknowledge(none),
                     selectFiles(scratch.path(), {}), acknowledge(empty), answer(FX::FXDialogBox::ID_CANCEL)},
                    true);
  EXPECT_FALSE(UTILS::FURegGetReadableFileMult(results, &proxyWindow(), "Last", "All Files (*)", "Open", nullptr,
                                               "Dialogs", nullptr));
  EXPECT_NE(std::find(none.begin(), none.end(),
                      "Unable to read any of the selected files due to insufficient access privileges:\n" + gone +
                        "\n"),
            none.end());
  // With nothing chosen the same sentence appears, but no file name follows it.
  EXPECT_NE(std::find(empty.begin(), empty.end(),
                      "Unable to read any of the selected files due to insufficient access privileges:\n"),
            empty.end());
  EXPECT_EQ(again.unexpected, 0);
}

TEST_F(RegistryFileDialogsTest, ConfirmingSeveralWithoutANameAnswersNothingAndKeepsTheRegistry)
{
  ModalDismisser script({selectFiles(scratch.path(), {})});
  // Starts with an old entry to show that the vector is cleared. The call still answers true,
  // since the dialog was confirmed, so callers must check for an empty result themselves.
  std::vector<std::string> results{"stale"};
  EXPECT_TRUE(UTILS::FURegFileOpenMult(results, &proxyWindow(), "Last", "All Files (*)", "Open", nullptr, "Dialogs",
                                       nullptr));
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(application().reg().existingEntry("Dialogs", "Last"));
}

TEST_F(RegistryFileDialogsTest, TheViewModeGoesFromOneDialogToTheNext)
{
  const std::string path = file("viewed.txt");
  // Goes both ways: the call opens the dialog in this view and writes back the view the user
  // leaves it in.
  FX::FXuint style = FX::ICONLIST_BIG_ICONS;
  FX::FXuint shownStyle = 0;
  ModalDismisser script({[&](FX::FXWindow* modal) {
    auto* dialog = static_cast<FX::FXFileDialog*>(modal);
    shownStyle = dialog->getFileBoxStyle();
    // Takes out the old view before putting in the new one and keeps the other style bits of the
    // file box.
    dialog->setFileBoxStyle((shownStyle & ~static_cast<FX::FXuint>(FX::ICONLIST_BIG_ICONS)) | FX::ICONLIST_MINI_ICONS);
    dialog->setFilename(path.c_str());
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
  }});
  std::string result;
  EXPECT_TRUE(UTILS::FURegFileOpen(result, &proxyWindow(), nullptr, "All Files (*)", "Open", &style, "Dialogs",
                                   nullptr, 0));
  // The dialog's style can hold bits other than the view, so the comparison is masked. The value
  // handed back is compared whole, because it must hold the view alone.
  EXPECT_EQ(shownStyle & 0x01800000u, static_cast<FX::FXuint>(FX::ICONLIST_BIG_ICONS));
  EXPECT_EQ(style, static_cast<FX::FXuint>(FX::ICONLIST_MINI_ICONS));
}

}
