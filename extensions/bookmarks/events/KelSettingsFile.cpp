/*
 * Applies a bookmark's settings file to the settings model and keeps a flag saying whether that
 * file is usable. Setting the text, reading XML and taking the editor's name all end in
 * checkFile_, which looks the file up; loadPrefFile looks it up again and also judges the result
 * of the load. Both routes store their verdict through setValid_, which signals through the shared
 * provider only on a change.
 */
#include "extensions/bookmarks/events/KelSettingsFile.h"

#include <QFileInfo>
#include "core/text/FileUtils.h"
#include "extensions/bookmarks/events/DataFiles.h"
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "extensions/bookmarks/events/SettingsFileFrame.h"
#include "extensions/bookmarks/extension/Orvane9Preferences.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace Orvane { namespace BookmarkEvents {

KelSettingsFile::KelSettingsFile(KelSettingSignalProvider& provider, kelQt::SettingsModel& settings)
  : signals_(provider),
    settings_(settings)
{
}

KelSettingsFile::KelSettingsFile(const KelSettingsFile& other)
  : PrefFileChange(other),
    signals_(other.signals_),
    settings_(other.settings_),
    valid_(other.valid_)
{
}

// Defaulted here because destroying importer_ needs the complete Orvane9Preferences, which the
// header only forward-declares.
KelSettingsFile::~KelSettingsFile() = default;

Ternelo2::BookmarkEvents::BMEvent* KelSettingsFile::clone() const
{
  return new KelSettingsFile(*this);
}

bool KelSettingsFile::isEventValid() const
{
  return valid_;
}

std::string KelSettingsFile::userTextString() const
{
  // Only the last part of the path is shown: "/data/day.prefs" reads "Load: day.prefs".
  return "Load: " + QFileInfo(QString::fromStdString(fileName_)).fileName().toStdString()
    + (valid_ ? "" : " (N/A: File not found)");
}

void KelSettingsFile::setText(const std::string& text, const UTILS::FilenameFormatter* formatter)
{
  PrefFileChange::setText(text, formatter);
  // checkFile_ looks up fileName_, so it has to run after the base class has handled the new text.
  checkFile_();
}

void KelSettingsFile::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter)
{
  PrefFileChange::fromXml(element, formatter);
  checkFile_();
}

void KelSettingsFile::constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const
{
  new SettingsFileFrame(parent, provider);
}

void KelSettingsFile::populateFrame(QWidget* parent) const
{
  if (SettingsFileFrame* frame = frameOf<SettingsFileFrame>(parent))
    frame->setFilename(QString::fromStdString(fileName_));
}

void KelSettingsFile::updateFromFrame(QWidget* parent)
{
  const SettingsFileFrame* frame = frameOf<SettingsFileFrame>(parent);
  // Without a SettingsFileFrame on the page, the name and the validity stay as they were.
  if (!frame)
    return;
  fileName_ = frame->filename().toStdString();
  checkFile_();
}

bool KelSettingsFile::isGuiValid(QWidget* parent) const
{
  const SettingsFileFrame* frame = frameOf<SettingsFileFrame>(parent);
  return frame && !frame->filename().isEmpty();
}

void KelSettingsFile::loadPrefFile(const std::string& fileName)
{
  // The lookup precedes the signal, so a missing file ends here without announcing a load that
  // will not happen.
  const std::string path = foundDataFile(fileName);
  if (path.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "[Settings Bookmarks] Unable to find settings file: " << fileName
                                               << "\n";
    setValid_(false);
    return;
  }
  // Has to go out before either loader runs, while the model still holds the old settings.
  emit signals_.settingsAboutToLoad();
  int result = 0;
  if (kelCore::getExtension(fileName, true) == ".prefs")
  {
    // Created by the first ".prefs" load and reused by later ones of this event.
    if (!importer_)
      importer_ = std::make_unique<Orvane9Preferences>(settings_);
    result = importer_->loadFile(path);
  }
  else
    result = settings_.loadSettingsFile(QString::fromStdString(path));
  if (result != 0)
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "[Settings Bookmarks] Problem encountered loading settings file: "
                                              << fileName << "\n";
  // Zero means success; any other result makes the event invalid although its file was found.
  setValid_(result == 0);
}

void KelSettingsFile::checkFile_()
{
  setValid_(!foundDataFile(fileName_).empty());
}

void KelSettingsFile::setValid_(bool valid)
{
  // A check that confirms the known state sends no signal, so repeated checks cause no needless
  // redraws.
  if (valid == valid_)
    return;
  valid_ = valid;
  signals_.emitDataExternallyChanged(this);
}

} }
