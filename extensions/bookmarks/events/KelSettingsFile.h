#pragma once

#include <memory>
#include "plugins/common/bookmarks/PrefFileChange.h"

namespace kelQt { class SettingsModel; }

namespace Orvane { namespace BookmarkEvents {

class KelSettingSignalProvider;
class Orvane9Preferences;

/**
 * The settings-file bookmark in the program: applies its file to the host's settings model when
 * the clock reaches it, a preference file of the previous major version (".prefs", any letter
 * case) through the importer and any other file through the model's loader. It announces each
 * load first, so that the settings in force can be kept, and is not valid while its file is
 * missing or failed to load. Its editor is a SettingsFileFrame.
 */
class KelSettingsFile : public Ternelo2::BookmarkEvents::PrefFileChange
{
public:
  /// The provider and the model are not owned; they outlive every event.
  KelSettingsFile(KelSettingSignalProvider& provider, kelQt::SettingsModel& settings);
  /// A copy of the event and its validity; the copy makes its own importer when it needs one.
  KelSettingsFile(const KelSettingsFile& other);
  ~KelSettingsFile() override;

  BMEvent* clone() const override;
  bool isEventValid() const override;
  /// "Load: " and the file's name, then " (N/A: File not found)" while not valid.
  std::string userTextString() const override;
  void setText(const std::string& text, const UTILS::FilenameFormatter* formatter) override;
  void fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter) override;
  void constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  bool isGuiValid(QWidget* parent) const override;
  void loadPrefFile(const std::string& fileName) override;

private:
  /// Valid exactly when the file is found.
  void checkFile_();
  /// Stores the validity and has the event's row redrawn when it changed.
  void setValid_(bool valid);

  KelSettingSignalProvider& signals_;
  kelQt::SettingsModel& settings_;
  bool valid_ = true;
  std::unique_ptr<Orvane9Preferences> importer_;
};

} }
