#pragma once

#include <cstdint>
#include <memory>
#include "plugins/common/bookmarks/GogChange.h"

namespace kelData { class DataStore; }
namespace kelUtil { class GogManager; class GogObject; }

namespace Orvane { namespace BookmarkEvents {

class KelGogSignalProvider;

/**
 * The GOG bookmark in the program: shows or hides the loaded GOG overlay of its file, the free one
 * or the one attached to its platform. A loaded overlay matches when the last parts of the file
 * names are equal and it is free for a bookmark without a platform, or attached to the platform
 * of the bookmark's platform name. The bookmark follows overlays being loaded and unloaded and
 * its platform being renamed and removed, and has its row redrawn on each change. Its editor is a
 * GogChangeFrame.
 */
class KelGogChange : public Ternelo2::BookmarkEvents::GogChange
{
public:
  /// The manager, store and provider are not owned; they outlive every event.
  KelGogChange(kelUtil::GogManager& gogManager, kelData::DataStore& dataStore, KelGogSignalProvider& provider);
  /// A copy with registrations of its own.
  KelGogChange(const KelGogChange& other);
  ~KelGogChange() override;

  BMEvent* clone() const override;
  bool isEventValid() const override;
  std::string userTextString() const override;
  void setText(const std::string& text, const UTILS::FilenameFormatter* formatter) override;
  void fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter) override;
  void constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  bool isGuiValid(QWidget* parent) const override;
  bool executeGOG(const std::string& filename, bool draw) override;

private:
  class DataStoreListener;
  class GogObserver;

  void register_();
  /// Searches the loaded overlays for a match unless one is known; true when none was made now.
  bool checkForExistingMatch_();
  bool matches_(const kelUtil::GogObject& gog) const;
  void onGogAdded_(const std::shared_ptr<kelUtil::GogObject>& gog);
  void onGogRemoved_(const kelUtil::GogObject* gog);
  void onRenamePlatform_(uint64_t id);
  void onRemovePlatform_(uint64_t id);

  kelUtil::GogManager& gogManager_;
  kelData::DataStore& dataStore_;
  KelGogSignalProvider& signals_;
  std::shared_ptr<GogObserver> gogObserver_;
  std::shared_ptr<DataStoreListener> dataStoreListener_;
  uint64_t platformId_ = 0;
  bool found_ = false;
};

/// The last part of a path, the file name with its extension; either slash separates.
std::string gogFileName(const std::string& path);
/// Whether the two paths end in the same file name, exactly.
bool matchFilenames(const std::string& a, const std::string& b);

} }
