/*
 * Runs the environment initialisation inside the test process against installations laid out in a
 * scratch directory, then compares the variables, the result and the standard error text it
 * leaves. A fixture test usually builds directories, points the executable link with
 * setExecutable, presets variables, calls initialize and reads the outcome through variable. The
 * process environment and the executable link path are shared by all the tests, so the fixture
 * sets the first before each test and resets both after it. Whether the chosen directory holds the
 * fonts decides between result 0 and 1.
 */
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <gtest/gtest.h>
#include "app/startup/InitializeVariables.h"
#include "app/startup/PythonVersion.h"
#include "app/startup/test/StartupTestSupport.h"
#include "testing/ScratchDirectory.h"

namespace fs = std::filesystem;

namespace
{

/// Variables the environment initialisation reads or writes; each test starts without them.
const char* const DERIVED_VARIABLES[] = {"ORVANE_DIR", "ORVANE_HOME", "ORVANE_USER_DIR", "ORVANE_TERRAIN",
  "ORVANE_COMMON", "ORVANE_DIR_DATA", "ORVANE_SDK_FILE_PATH", "ORVANE_DIR_DEMOS", "PYTHONHOME", "PYTHONPATH",
  "ORVANE_FONTPATH", "GDAL_DATA", "GDAL_DRIVER_PATH", "QT_PLUGIN_PATH"};

/**
 * A temporary HOME and a place for installations; the executable's location is a symbolic link the test
 * points where it likes. The environment is restored afterwards.
 */
class InitializeVariablesTest : public testing::Test
{
protected:
  // The members already exist when this body runs, so all changes made here fall within the
  // lifetime of environment_.
  InitializeVariablesTest()
  {
    // A value inherited from the shell, such as ORVANE_DIR, could otherwise change which
    // installation is chosen.
    for (const char* name : DERIVED_VARIABLES)
      unsetenv(name);
    // The initialisation creates the home directory below HOME, so this keeps it out of the real
    // user's files.
    setenv("HOME", (root_.path() + "/user").c_str(), 1);
    // A fixed value lets the tests compare PATH as a whole.
    setenv("PATH", "/usr/bin:/bin", 1);
    fs::create_directories(root_.path() + "/user");
  }
  // The link path lives outside the fixture; without the reset it would go on naming a link in
  // this test's scratch directory.
  ~InitializeVariablesTest() override { ORVANE::setExecutableLinkPath(""); }

  /// Makes the executable appear at the path (which need not exist).
  void setExecutable(const std::string& path)
  {
    // What counts is the text stored in the link, so the target may be missing or oddly written.
    const std::string link = root_.path() + "/exe";
    // Some tests move the executable several times, and create_symlink fails on an existing name.
    // The removal takes away the link, not its target, and does nothing on the first call.
    fs::remove(link);
    fs::create_symlink(path, link);
    ORVANE::setExecutableLinkPath(link);
  }

  /// Puts the three required fonts into the installation directory.
  static void installFonts(const std::string& directory)
  {
    // All three are installed together. When none is there, the expected message names arialbd.ttf
    // alone.
    for (const char* font : {"arial.ttf", "arialbd.ttf", "times.ttf"})
      startupTest::writeFile(directory + "/data/fonts/" + font, "font");
  }

  /// Runs the initialisation and returns its result; `errors` receives what it wrote to standard error.
  static int initialize(std::string& errors)
  {
    // The capture encloses just this one call, and the assignment below replaces earlier text, so
    // a test can pass the same string again and again.
    testing::internal::CaptureStderr();
    const int result = ORVANE::initializeVariables();
    errors = testing::internal::GetCapturedStderr();
    return result;
  }

  // The placeholder tells an unset variable from one set to empty text. The value is copied, so a
  // later setenv does not change it.
  static std::string variable(const char* name)
  {
    const char* value = getenv(name);
    return value ? value : "<unset>";
  }

  // The whole error output for a chosen directory without fonts. The directory is joined as it is,
  // so "/" gives "//data/fonts/arialbd.ttf". It has to be passed in normalised form, also where
  // ORVANE_DIR keeps back slashes.
  static std::string missingFontMessages(const std::string& directory)
  {
    return directory + "/data/fonts/arialbd.ttf was not found on the file system\n"
                       "ORVANE_DIR environment variable cannot be properly set!\n"
                       "Required files not found in path.\n\n";
  }

  // Must follow the HOME that the constructor sets.
  std::string home() const { return root_.path() + "/user/.config/Tarnwick/home"; }

  // Declared first, so it is built before the scratch directory and destroyed after it.
  startupTest::ScopedEnvironment environment_;
  kelTest::ScratchDirectory root_;
};

// Expected paths are built from the program's own constant, so a change of the Python version
// needs no edit in the tests below.
const std::string PYTHON = ORVANE::PYTHON_DIRECTORY;

}

TEST(ExecutableLocationTest, PythonDirectoryIsNamedAfterAPython3Version)
{
  // regex_match has to cover the whole text: "python3.11" passes, while "python3" or "python3.11/"
  // does not.
  EXPECT_TRUE(std::regex_match(PYTHON, std::regex("python3\\.[0-9]+"))) << PYTHON;
}

TEST(ExecutableLocationTest, RunningExecutableIsFound)
{
  // This test has no fixture, so it selects the running program itself instead of relying on what
  // ran before.
  ORVANE::setExecutableLinkPath("");
  const std::string executable = fs::canonical("/proc/self/exe").string();
  EXPECT_EQ(executable, ORVANE::getExecutableFilename());
  EXPECT_EQ(fs::path(executable).parent_path().string(), ORVANE::getExecutablePath());
}

TEST_F(InitializeVariablesTest, ExecutablePathComesWithSingleForwardSlashes)
{
  struct Case
  {
    // The raw link text, which the file system stores unchanged, doubled separators included.
    const char* target;
    const char* filename;
    const char* path;
  };
  // Each run of slashes or back slashes becomes one slash, also at the start. A bare name has no
  // directory to cut off, so "orvane" is its own path.
  const Case cases[] = {
    {"a//b///c", "a/b/c", "a/b"},
    {"//opt\\\\ORVANE\\bin//amd64-linux///orvane", "/opt/ORVANE/bin/amd64-linux/orvane", "/opt/ORVANE/bin/amd64-linux"},
    {"orvane", "orvane", "orvane"},
  };
  for (const Case& c : cases)
  {
    setExecutable(c.target);
    EXPECT_EQ(c.filename, ORVANE::getExecutableFilename()) << c.target;
    EXPECT_EQ(c.path, ORVANE::getExecutablePath()) << c.target;
  }
  // Nothing exists under this name, so there is no link to read and both functions return empty
  // text.
  ORVANE::setExecutableLinkPath(root_.path() + "/not-a-link");
  EXPECT_EQ("", ORVANE::getExecutableFilename());
  EXPECT_EQ("", ORVANE::getExecutablePath());
}

TEST_F(InitializeVariablesTest, StandardInstallationDerivesEveryVariable)
{
  const std::string dir = root_.path() + "/opt/a/ORVANE";
  installFonts(dir);
  setExecutable(dir + "/bin/amd64-linux/orvane");
  std::string errors;
  EXPECT_EQ(0, initialize(errors));
  EXPECT_EQ("", errors);

  const std::string library = dir + "/lib/amd64-linux/" + PYTHON;
  // Library paths hang below lib/amd64-linux, programs below bin/amd64-linux. PYTHONPATH goes
  // straight from the scripts to lib-dynload because neither a user directory nor a previous value
  // is set.
  const std::pair<const char*, std::string> expected[] = {
    {"ORVANE_DIR", dir},
    {"ORVANE_HOME", home()},
    {"PATH", dir + "/bin/amd64-linux:/usr/bin:/bin"},
    {"ORVANE_COMMON", dir + "/data"},
    {"ORVANE_DIR_DATA", dir + "/data"},
    {"ORVANE_SDK_FILE_PATH", dir + "/data"},
    {"ORVANE_DIR_DEMOS", dir + "/demos"},
    {"PYTHONHOME", library},
    {"PYTHONPATH", library + "/" + PYTHON + ".zip:" + dir + "/bin/pythonScripts:" + library + "/lib-dynload"},
    {"ORVANE_FONTPATH", dir + "/data/fonts"},
    {"ORVANE_TERRAIN", dir + "/data/zxTerrain"},
    {"GDAL_DATA", dir + "/data/GDAL"},
    {"GDAL_DRIVER_PATH", dir + "/lib/amd64-linux/gdalplugins"},
    {"QT_PLUGIN_PATH", dir + "/bin/amd64-linux"},
  };
  for (const auto& [name, value] : expected)
    EXPECT_EQ(value, variable(name)) << name;
  // An unset user directory stays unset; it is not given a default.
  EXPECT_EQ("<unset>", variable("ORVANE_USER_DIR"));
  EXPECT_TRUE(fs::is_directory(home()));
}

TEST_F(InitializeVariablesTest, StandardLocationWinsOverTheUsersDirectoryEvenWithoutFonts)
{
  // This directory gets no fonts, while the one named by ORVANE_DIR has them all.
  const std::string dir = root_.path() + "/opt/a/ORVANE";
  const std::string other = root_.path() + "/other";
  installFonts(other);
  setenv("ORVANE_DIR", other.c_str(), 1);
  setExecutable(dir + "/bin/amd64-linux/orvane");
  std::string errors;
  // The missing fonts change the result and the message but not the choice: the variables are
  // still derived from the standard location.
  EXPECT_EQ(1, initialize(errors));
  EXPECT_EQ(missingFontMessages(dir), errors);
  EXPECT_EQ(dir, variable("ORVANE_DIR"));
  EXPECT_EQ(dir + "/data", variable("ORVANE_COMMON"));
}

TEST_F(InitializeVariablesTest, DirectoryWithTheFontsIsAnInstallationWhateverItsName)
{
  const std::string build = root_.path() + "/home/u/build";
  installFonts(build);
  // This directory is not even created. The fonts next to the executable are enough to replace the
  // user's value.
  setenv("ORVANE_DIR", (root_.path() + "/other").c_str(), 1);
  setExecutable(build + "/bin/x86-64/orvane");
  std::string errors;
  EXPECT_EQ(0, initialize(errors));
  EXPECT_EQ("", errors);
  EXPECT_EQ(build, variable("ORVANE_DIR"));
  // The library directory is amd64-linux although the executable lies in bin/x86-64, so it is not
  // derived from the executable's directory name.
  EXPECT_EQ(build + "/lib/amd64-linux/" + PYTHON, variable("PYTHONHOME"));
}

TEST_F(InitializeVariablesTest, UsersDirectoryIsUsedWhenTheExecutableIsNoInstallation)
{
  const std::string build = root_.path() + "/home/u/build";
  const std::string user = root_.path() + "/opt/orvane";
  installFonts(user);
  // Matches the directory holding the fonts once "//" and the back slash have each become one
  // slash.
  const std::string userText = root_.path() + "//opt\\orvane";
  setenv("ORVANE_DIR", userText.c_str(), 1);
  setExecutable(build + "/bin/x86-64/orvane");
  std::string errors;
  EXPECT_EQ(0, initialize(errors));
  EXPECT_EQ("", errors);
  // ORVANE_DIR keeps the user's text; the Python variables take it as it is, the others normalised.
  EXPECT_EQ(userText, variable("ORVANE_DIR"));
  EXPECT_EQ(user + "/data", variable("ORVANE_COMMON"));
  EXPECT_EQ(user + "/data/fonts", variable("ORVANE_FONTPATH"));
  EXPECT_EQ(userText + "/lib/amd64-linux/" + PYTHON, variable("PYTHONHOME"));
  // Position 0 means that the value starts with this text; the rest is left open.
  EXPECT_EQ(0u, variable("PYTHONPATH").find(userText + "/lib/amd64-linux/" + PYTHON + "/" + PYTHON + ".zip:"));
}

TEST_F(InitializeVariablesTest, UsersDirectoryWithoutFontsIsReported)
{
  const std::string user = root_.path() + "/opt/orvane";
  setenv("ORVANE_DIR", (root_.path() + "/opt\\orvane").c_str(), 1);
  setExecutable(root_.path() + "/home/u/build/bin/x86-64/orvane");
  std::string errors;
  EXPECT_EQ(1, initialize(errors));
  // The message shows the normalised directory, while ORVANE_DIR below keeps its back slash.
  EXPECT_EQ(missingFontMessages(user), errors);
  EXPECT_EQ(root_.path() + "/opt\\orvane", variable("ORVANE_DIR"));
  EXPECT_EQ(user + "/data", variable("ORVANE_DIR_DATA"));
}

TEST_F(InitializeVariablesTest, ExecutableDirectoryIsUsedWhenNothingElseIsKnown)
{
  const std::string build = root_.path() + "/home/u/build";
  setExecutable(build + "/bin/x86-64/orvane");
  std::string errors;
  // Neither fonts nor ORVANE_DIR point anywhere, so the directory above bin is taken:
  // /home/u/build for /home/u/build/bin/x86-64/orvane. The result still reports the missing fonts.
  EXPECT_EQ(1, initialize(errors));
  EXPECT_EQ(missingFontMessages(build), errors);
  EXPECT_EQ(build, variable("ORVANE_DIR"));
}

TEST_F(InitializeVariablesTest, UnreadableExecutableLinkLeavesTheRoot)
{
  ORVANE::setExecutableLinkPath(root_.path() + "/not-a-link");
  std::string errors;
  EXPECT_EQ(1, initialize(errors));
  // Without an executable path the directory falls back to "/", and appending "/data" to it gives
  // the doubled slash expected below.
  EXPECT_EQ(missingFontMessages("/"), errors);
  EXPECT_EQ("/", variable("ORVANE_DIR"));
  EXPECT_EQ("//data", variable("ORVANE_COMMON"));

  const std::string user = root_.path() + "/opt/orvane";
  installFonts(user);
  // The first run left ORVANE_DIR at "/", so it has to be set again before the user's directory
  // can be tried.
  setenv("ORVANE_DIR", user.c_str(), 1);
  EXPECT_EQ(0, initialize(errors));
  EXPECT_EQ(user, variable("ORVANE_DIR"));
}

TEST_F(InitializeVariablesTest, ProgramDirectoryIsPutFirstOnThePathUnlessItIsThere)
{
  const std::string dir = root_.path() + "/opt/ORVANE";
  installFonts(dir);
  setExecutable(dir + "/bin/amd64-linux/orvane");
  const std::string binaries = dir + "/bin/amd64-linux";
  struct Case
  {
    std::string before;
    std::string after;
  };
  // A new entry goes in front, and the old value is normalised: "/usr\bin//x" ends as
  // "/usr/bin/x". In the third row the program directory appears only as the beginning of a longer
  // entry, and PATH is still left as it was.
  const Case cases[] = {
    {"/usr/bin", binaries + ":/usr/bin"},
    {"/usr\\bin//x", binaries + ":/usr/bin/x"},
    {"/usr/bin:" + binaries + "/extra", "/usr/bin:" + binaries + "/extra"},
    {binaries, binaries},
  };
  std::string errors;
  for (const Case& c : cases)
  {
    setenv("PATH", c.before.c_str(), 1);
    // The result does not matter here; initialize mainly keeps the error output out of the test
    // log.
    initialize(errors);
    EXPECT_EQ(c.after, variable("PATH")) << c.before;
  }
  // Without a previous value no empty entry (the working directory) is added.
  unsetenv("PATH");
  initialize(errors);
  EXPECT_EQ(binaries, variable("PATH"));
}

TEST_F(InitializeVariablesTest, PythonPathHoldsTheUsersDirectoryAndThePreviousValue)
{
  const std::string dir = root_.path() + "/opt/ORVANE";
  installFonts(dir);
  setExecutable(dir + "/bin/amd64-linux/orvane");
  const std::string library = dir + "/lib/amd64-linux/" + PYTHON;
  const std::string start = library + "/" + PYTHON + ".zip:" + dir + "/bin/pythonScripts:";
  const std::string userDir = root_.path() + "/mine";
  fs::create_directories(userDir);
  // A regular file, to show that ORVANE_USER_DIR enters PYTHONPATH only when it names a directory.
  startupTest::writeFile(root_.path() + "/aFile", "");
  std::string errors;

  setenv("ORVANE_USER_DIR", userDir.c_str(), 1);
  setenv("PYTHONPATH", "/previous:/path", 1);
  initialize(errors);
  // The order is the zip file, the scripts, the user's directory, lib-dynload and last the
  // previous value.
  EXPECT_EQ(start + userDir + ":" + library + "/lib-dynload:/previous:/path", variable("PYTHONPATH"));

  setenv("ORVANE_USER_DIR", (root_.path() + "/aFile").c_str(), 1);
  // The run above left its own result in PYTHONPATH, which would count as the previous value now.
  // Empty text must add no trailing colon.
  setenv("PYTHONPATH", "", 1);
  initialize(errors);
  EXPECT_EQ(start + library + "/lib-dynload", variable("PYTHONPATH"));
}

TEST_F(InitializeVariablesTest, SomePresetVariablesAreKeptAndTheOthersReplaced)
{
  const std::string dir = root_.path() + "/opt/ORVANE";
  installFonts(dir);
  setExecutable(dir + "/bin/amd64-linux/orvane");
  for (const char* name : DERIVED_VARIABLES)
  {
    // These two stay unset because they are inputs: one steers the choice of the installation, the
    // other adds to PYTHONPATH.
    if (std::string(name) != "ORVANE_DIR" && std::string(name) != "ORVANE_USER_DIR")
      setenv(name, "/preset", 1);
  }
  std::string errors;
  initialize(errors);
  EXPECT_EQ("/preset", variable("ORVANE_SDK_FILE_PATH"));
  EXPECT_EQ("/preset", variable("GDAL_DRIVER_PATH"));
  // ORVANE_TERRAIN belongs to the replaced ones because "/preset" holds no default earth file.
  for (const char* name : {"ORVANE_COMMON", "ORVANE_DIR_DATA", "ORVANE_DIR_DEMOS", "ORVANE_FONTPATH", "GDAL_DATA",
         "QT_PLUGIN_PATH", "PYTHONHOME", "ORVANE_TERRAIN"})
    EXPECT_EQ(0u, variable(name).find(dir)) << name;
  EXPECT_EQ(home(), variable("ORVANE_HOME"));
  const std::string pythonPath = variable("PYTHONPATH");
  // ":/preset" has 8 characters. The previous value is kept at the end and not replaced.
  EXPECT_EQ(":/preset", pythonPath.substr(pythonPath.size() - 8));
}

TEST_F(InitializeVariablesTest, TerrainDirectoryIsKeptOnlyWithTheDefaultEarthFile)
{
  const std::string dir = root_.path() + "/opt/ORVANE";
  installFonts(dir);
  setExecutable(dir + "/bin/amd64-linux/orvane");
  const std::string maps = root_.path() + "/maps";
  const std::string empty = root_.path() + "/empty";
  // This file is what makes maps acceptable as a terrain directory; the other directory exists but
  // stays empty.
  startupTest::writeFile(maps + "/orvaneDefault.earth", "<map/>");
  fs::create_directories(empty);
  const std::string environmentFile = root_.path() + "/user/.config/Tarnwick/Environment.ini";
  std::string errors;

  setenv("ORVANE_TERRAIN", maps.c_str(), 1);
  initialize(errors);
  EXPECT_EQ(maps, variable("ORVANE_TERRAIN"));

  // Each step sets the variable anew, since every run overwrites it with its own choice.
  setenv("ORVANE_TERRAIN", empty.c_str(), 1);
  initialize(errors);
  EXPECT_EQ(dir + "/data/zxTerrain", variable("ORVANE_TERRAIN"));

  // The user environment file overrides the inherited value, and is itself checked.
  setenv("ORVANE_TERRAIN", empty.c_str(), 1);
  startupTest::writeFile(environmentFile, "ORVANE_TERRAIN=" + maps + "\nORVANE_USER_DIR=/u\n");
  initialize(errors);
  EXPECT_EQ(maps, variable("ORVANE_TERRAIN"));
  EXPECT_EQ("/u", variable("ORVANE_USER_DIR"));

  // The inherited value would be valid this time, but the file's value takes its place first and
  // then fails the check. The result is the installation's directory, not a return to the
  // inherited one.
  startupTest::writeFile(environmentFile, "ORVANE_TERRAIN=" + empty + "\n");
  setenv("ORVANE_TERRAIN", maps.c_str(), 1);
  initialize(errors);
  EXPECT_EQ(dir + "/data/zxTerrain", variable("ORVANE_TERRAIN"));
}

TEST_F(InitializeVariablesTest, ArgumentsOfTheMainProgramAreNotUsed)
{
  const std::string dir = root_.path() + "/opt/ORVANE";
  setExecutable(dir + "/bin/amd64-linux/orvane");
  char program[] = "orvane";
  // Shaped like the arguments of main: writable text and a closing null pointer.
  char* argv[] = {program, nullptr};
  testing::internal::CaptureStderr();
  // Called directly because the helper passes no arguments. Result and message equal those of a
  // call without them.
  EXPECT_EQ(1, ORVANE::initializeVariables(1, argv, nullptr));
  EXPECT_EQ(missingFontMessages(dir), testing::internal::GetCapturedStderr());
  installFonts(dir);
  EXPECT_EQ(0, ORVANE::initializeVariables(1, argv, nullptr));
}
