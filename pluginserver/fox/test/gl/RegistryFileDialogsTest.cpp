#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include "FoxTestSupport.h"
#include "pluginserver/fox/RegistryFileDialogs.h"
#include "testing/ScratchDirectory.h"

using namespace PIFoxTest;

namespace
{

/// Acts on each modal window in turn when it shows: a file dialog gets its choice, a message box its answer.
class ModalScript : public FX::FXObject
{
  FXDECLARE(ModalScript)

public:
  enum
  {
    ID_STEP = 1
  };
  using Step = std::function<void(FX::FXWindow*)>;
  explicit ModalScript(std::vector<Step> steps = {}) : steps_(std::move(steps))
  {
    if (!steps_.empty())
      application().addTimeout(this, ID_STEP, 30);
  }
  ~ModalScript() override { application().removeTimeout(this, ID_STEP); }
  long onStep(FX::FXObject*, FX::FXSelector, void*)
  {
    // Each step ends the modal run it acts on, so a modal window at a later tick is the next one.
    if (FX::FXWindow* modal = application().getModalWindow())
      steps_[done++](modal);
    if (done < steps_.size())
      application().addTimeout(this, ID_STEP, 20);
    return 1;
  }
  size_t done = 0;

private:
  std::vector<Step> steps_;
};

FXDEFMAP(ModalScript) ModalScriptMap[] = {
  FXMAPFUNC(FX::SEL_TIMEOUT, ModalScript::ID_STEP, ModalScript::onStep),
};
FXIMPLEMENT(ModalScript, FX::FXObject, ModalScriptMap, ARRAYNUMBER(ModalScriptMap))

/// Confirms a file dialog with the file chosen.
ModalScript::Step choose(const std::string& path)
{
  return [path](FX::FXWindow* modal) {
    static_cast<FX::FXFileDialog*>(modal)->setFilename(path.c_str());
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
  };
}

/// Answers a dialog or message box with the id, keeping its title.
ModalScript::Step answer(FX::FXuint id, std::string* title = nullptr)
{
  return [id, title](FX::FXWindow* modal) {
    if (title)
      *title = static_cast<FX::FXTopWindow*>(modal)->getTitle().text();
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, id), nullptr);
  };
}

class RegistryFileDialogsTest : public testing::Test
{
protected:
  RegistryFileDialogsTest() { application().reg().deleteSection("Dialogs"); }
  ~RegistryFileDialogsTest() override { application().reg().deleteSection("Dialogs"); }
  std::string file(const std::string& name, const char* content = "x")
  {
    const std::string path = scratch.file(name);
    std::ofstream(path) << content;
    return path;
  }
  kelTest::ScratchDirectory scratch;
};

TEST_F(RegistryFileDialogsTest, AChosenFileIsAnsweredAndItsDirectoryRemembered)
{
  const std::string path = file("chosen.txt");
  ModalScript script({choose(path)});
  std::string result;
  EXPECT_TRUE(UTILS::FURegGetReadableFile(result, &proxyWindow(), "Last", "All Files (*)", "Open", nullptr, "Dialogs",
                                          nullptr, 0));
  EXPECT_EQ(result, path);
  EXPECT_EQ(std::string(application().reg().readStringEntry("Dialogs", "Last", "")), scratch.path());
}

TEST_F(RegistryFileDialogsTest, ACancelledDialogWritesNothing)
{
  ModalScript script({answer(FX::FXDialogBox::ID_CANCEL)});
  std::string result = "kept";
  EXPECT_FALSE(UTILS::FURegGetReadableFile(result, &proxyWindow(), "Last", "All Files (*)", "Open", nullptr,
                                           "Dialogs", nullptr, 0));
  EXPECT_EQ(result, "");
  EXPECT_FALSE(application().reg().existingEntry("Dialogs", "Last"));
}

TEST_F(RegistryFileDialogsTest, TheChosenPatternsExtensionIsAddedToANameWithoutIt)
{
  ModalScript script({choose(scratch.file("settings"))});
  std::string result;
  EXPECT_TRUE(UTILS::FURegGetWritableFile(&proxyWindow(), result, "Last", "Plug-in API Configuration Files (*.ini)",
                                          true, "Save", nullptr, "Dialogs", nullptr, true));
  EXPECT_EQ(result, scratch.file("settings.ini"));
  // Case counts: a name ending in the extension in capitals gets it added after.
  ModalScript capitals({choose(scratch.file("SETTINGS.INI"))});
  EXPECT_TRUE(UTILS::FURegGetWritableFile(&proxyWindow(), result, nullptr, "Plug-in API Configuration Files (*.ini)",
                                          true, "Save", nullptr, "Dialogs", nullptr, false));
  EXPECT_EQ(result, scratch.file("SETTINGS.INI.ini"));
}

TEST_F(RegistryFileDialogsTest, AnExistingTargetIsReplacedOnlyWhenTheUserAgrees)
{
  const std::string path = file("exists.txt");
  std::string question;
  ModalScript script({choose(path), answer(FX::FXMessageBox::ID_CLICKED_NO, &question), answer(FX::FXDialogBox::ID_CANCEL)});
  std::string result;
  EXPECT_FALSE(UTILS::FURegGetWritableFile(&proxyWindow(), result, nullptr, "All Files (*)", false, "Save Caption",
                                           nullptr, "Dialogs", nullptr, true));
  EXPECT_EQ(question, "Save Caption");
  EXPECT_EQ(result, "");
}

TEST_F(RegistryFileDialogsTest, DefaultDirectoriesAreStoredUnlessSomethingUsableIsThere)
{
  const FX::FXString section("Dialogs");
  EXPECT_FALSE(UTILS::setDefaultRegDirectory(&proxyWindow(), section, "Key", "", "/nowhere/at/all", false));
  EXPECT_STREQ(application().reg().readStringEntry("Dialogs", "Key", ""), "/nowhere/at/all");
  const std::string plain = file("plain.txt");
  EXPECT_FALSE(UTILS::setDefaultRegDirectory(&proxyWindow(), section, "Key", "", plain.c_str(), false));
  // An existing plain file is kept, though it is no directory.
  EXPECT_TRUE(UTILS::setDefaultRegDirectory(&proxyWindow(), section, "Key", "", "/other", false));
  EXPECT_TRUE(UTILS::initialDirectoryRegistrySettingNeeded(&application(), "Dialogs", "Key"));
  EXPECT_FALSE(UTILS::setDefaultRegDirectory(&proxyWindow(), section, "Key", "", scratch.path().c_str(), true));
  EXPECT_FALSE(UTILS::initialDirectoryRegistrySettingNeeded(&application(), "Dialogs", "Key"));
  EXPECT_TRUE(UTILS::initialDirectoryRegistrySettingNeeded(&application(), "Dialogs", nullptr));
  kelTest::EnvironmentGuard environment;
  environment.set("FILE_DIALOG_ROOT", "/root/dir");
  UTILS::setDefaultRegDirectory(&proxyWindow(), section, "Joined", "FILE_DIALOG_ROOT", "/sub", true);
  EXPECT_STREQ(application().reg().readStringEntry("Dialogs", "Joined", ""), "/root/dir/sub");
}

TEST_F(RegistryFileDialogsTest, AWritableCheckNamesWhatIsWrong)
{
  std::string directoryTitle;
  std::string missingTitle;
  ModalScript script({answer(FX::FXMessageBox::ID_CLICKED_OK, &directoryTitle),
                      answer(FX::FXMessageBox::ID_CLICKED_OK, &missingTitle)});
  EXPECT_FALSE(UTILS::FUCheckWritableFilename(&proxyWindow(), scratch.path(), "Save", false));
  EXPECT_FALSE(UTILS::FUCheckWritableFilename(&proxyWindow(), scratch.file("missing/out.txt"), "Save", false));
  EXPECT_EQ(directoryTitle, "File Write Error");
  EXPECT_EQ(missingTitle, "File Write Error");
  EXPECT_TRUE(UTILS::FUCheckWritableFilename(&proxyWindow(), scratch.file("new.txt"), "Save", false));
  EXPECT_FALSE(UTILS::FUCheckWritableFilename(&proxyWindow(), "", "Save", false));
}

}
