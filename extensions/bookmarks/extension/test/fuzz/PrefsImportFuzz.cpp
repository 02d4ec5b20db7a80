// Reads arbitrary input as a preference file of the previous major version into a scratch
// settings model. The importer reads files, so the input goes through a scratch file. A refused
// line never stops the reading: a line appended after the input is always applied.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <QSettings>
#include "extensions/bookmarks/extension/Orvane9Preferences.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace {

struct Silent : kelNotify::NotifyHandler
{
  void notify(const std::string&) override {}
};

/// The scratch directory of this process.
const std::string& scratchDirectory()
{
  static const std::string directory = [] {
    char pattern[] = "/tmp/prefsImportFuzz.XXXXXX";
    return std::string(::mkdtemp(pattern));
  }();
  return directory;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool silenced = (kelNotify::setNotifyHandlers(std::make_shared<Silent>()), true);
  (void)silenced;
  const std::string input = scratchDirectory() + "/input.prefs";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out << "\nORVANE ViewCompass on\n";
  }
  // One model and importer for the run; each input starts from empty settings.
  static QSettings file(QString::fromStdString(scratchDirectory() + "/settings.ini"), QSettings::IniFormat);
  static kelQt::SettingsModel settings(nullptr, file);
  static Orvane::BookmarkEvents::Orvane9Preferences importer(settings);
  settings.clear();
  if (importer.loadFile(input) != 0 || !settings.value("HUD/Show Compass").toBool())
    std::abort();
  return 0;
}
