/*
 * Ties a bookmark to a loaded overlay, either a free one or one attached to a named platform, and
 * shows or hides it. The state is the pair of names, gogName_ and hostPlatform_, plus what they
 * currently resolve to, found_ and platformId_, where 0 stands for no platform. Setting the names
 * from text or XML clears the resolved part and searches the loaded overlays; afterwards the two
 * listeners keep it current as overlays load and unload and platforms are renamed or removed.
 * Handlers that change this state have emitDataExternallyChanged() sent. The listeners refer back
 * to the event, so they are registered per object and removed in the destructor.
 */
#include "extensions/bookmarks/events/KelGogChange.h"

#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/GogChangeFrame.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelUtil/GogManager.h"
#include "kelUtil/GogObject.h"

namespace Orvane { namespace BookmarkEvents {

std::string gogFileName(const std::string& path)
{
  // Both separators count, so "C:\gogs\range.gog" and "/data/range.gog" each give "range.gog"; a
  // path without a separator comes back whole.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool matchFilenames(const std::string& a, const std::string& b)
{
  // Folders are ignored but case counts: a/range.gog matches b/range.gog, not a/Range.gog.
  return gogFileName(a) == gogFileName(b);
}

/// Hands the platforms removed and renamed to the event.
class KelGogChange::DataStoreListener : public kelData::DataStore::DefaultListener
{
public:
  explicit DataStoreListener(KelGogChange& event) : event_(event) {}
  void onRemoveEntity(kelData::DataStore*, kelData::ObjectId id, kelData::ObjectType type) override
  {
    // Ids of other entity types are dropped here, since only platforms are hosts to this event.
    if (type == kelData::PLATFORM)
      event_.onRemovePlatform_(id);
  }
  void onNameChange(kelData::DataStore* store, kelData::ObjectId id) override
  {
    if (store && store->objectType(id) == kelData::PLATFORM)
      event_.onRenamePlatform_(id);
  }

private:
  KelGogChange& event_;
};

/// Hands the overlays loaded and unloaded to the event.
class KelGogChange::GogObserver : public kelUtil::GogManager::GogChangeObserver
{
public:
  explicit GogObserver(KelGogChange& event) : event_(event) {}
  void addGogs(const std::vector<std::shared_ptr<kelUtil::GogObject>>& gogs) override
  {
    for (const std::shared_ptr<kelUtil::GogObject>& gog : gogs)
      event_.onGogAdded_(gog);
  }
  void aboutToRemoveGogs(const std::vector<std::shared_ptr<kelUtil::GogObject>>&) override {}
  void aboutToRemoveShape(std::shared_ptr<kelUtil::GogObject>, std::shared_ptr<kelVis::GOG::GogNodeInterface>) override
  {
  }
  // onGogRemoved_() still reads the file name and host through these plain pointers, so the
  // objects must be alive during the call.
  void removedGogs(const std::vector<kelUtil::GogObject*>& gogs) override
  {
    for (const kelUtil::GogObject* gog : gogs)
      event_.onGogRemoved_(gog);
  }

private:
  KelGogChange& event_;
};

KelGogChange::KelGogChange(kelUtil::GogManager& gogManager, kelData::DataStore& dataStore,
  KelGogSignalProvider& provider)
  : gogManager_(gogManager),
    dataStore_(dataStore),
    signals_(provider)
{
  register_();
}

KelGogChange::KelGogChange(const KelGogChange& other)
  : GogChange(other),
    gogManager_(other.gogManager_),
    dataStore_(other.dataStore_),
    signals_(other.signals_),
    platformId_(other.platformId_),
    found_(other.found_)
{
  // The copy takes over the resolved state but needs listeners of its own, as the other's report
  // to the other event.
  register_();
}

KelGogChange::~KelGogChange()
{
  dataStore_.removeListener(dataStoreListener_);
  gogManager_.removeGogObserver(gogObserver_);
}

void KelGogChange::register_()
{
  dataStoreListener_ = std::make_shared<DataStoreListener>(*this);
  dataStore_.addListener(dataStoreListener_);
  gogObserver_ = std::make_shared<GogObserver>(*this);
  gogManager_.addGogObserver(gogObserver_);
}

Ternelo2::BookmarkEvents::BMEvent* KelGogChange::clone() const
{
  return new KelGogChange(*this);
}

bool KelGogChange::isEventValid() const
{
  // A free overlay only has to be found; an attached one also needs its platform.
  return found_ && (hostPlatform_.empty() || platformId_ != 0);
}

std::string KelGogChange::userTextString() const
{
  // With nothing resolved, a hidden range.gog on Ship 1 reads "Hide: range.gog (N/A: GOG not
  // found) : Ship 1 (N/A: Platform not found)".
  std::string text = (show_ ? "Draw: " : "Hide: ") + gogFileName(gogName_);
  if (!found_)
    text += " (N/A: GOG not found)";
  if (!hostPlatform_.empty())
  {
    text += " : " + hostPlatform_;
    if (platformId_ == 0)
      text += " (N/A: Platform not found)";
  }
  return text;
}

void KelGogChange::setText(const std::string& text, const UTILS::FilenameFormatter* formatter)
{
  GogChange::setText(text, formatter);
  // Cleared before the search, because checkForExistingMatch_() returns at once while found_ is
  // true.
  found_ = false;
  platformId_ = 0;
  checkForExistingMatch_();
}

void KelGogChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter)
{
  GogChange::fromXml(element, formatter);
  found_ = false;
  platformId_ = 0;
  checkForExistingMatch_();
}

void KelGogChange::constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const
{
  new GogChangeFrame(parent, gogManager_, dataStore_, provider);
}

void KelGogChange::populateFrame(QWidget* parent) const
{
  GogChangeFrame* frame = frameOf<GogChangeFrame>(parent);
  if (!frame)
    return;
  frame->setSelection(QString::fromStdString(gogName_), platformId_);
  frame->setDraw(show_);
}

void KelGogChange::updateFromFrame(QWidget* parent)
{
  const GogChangeFrame* frame = frameOf<GogChangeFrame>(parent);
  if (!frame)
    return;
  gogName_ = frame->filename().toStdString();
  hostPlatform_ = frame->attachedPlatformCallsign().toStdString();
  // No search follows: the editor's choice counts as found, and its platform id is taken along
  // with the name.
  found_ = true;
  platformId_ = frame->attachedPlatformId();
  show_ = frame->draw();
}

bool KelGogChange::isGuiValid(QWidget* parent) const
{
  const GogChangeFrame* frame = frameOf<GogChangeFrame>(parent);
  return frame && !frame->filename().isEmpty();
}

bool KelGogChange::executeGOG(const std::string& filename, bool draw)
{
  std::shared_ptr<kelUtil::GogObject> gog;
  // A named host that is not resolved takes neither branch, so gog stays empty and the call fails
  // instead of touching a free overlay of the same file name.
  if (platformId_ != 0)
    gog = gogManager_.getAttachedGog(filename, platformId_);
  else if (hostPlatform_.empty())
    gog = gogManager_.getGog(filename);
  if (!gog)
    return false;
  gog->setVisible(draw);
  return true;
}

bool KelGogChange::matches_(const kelUtil::GogObject& gog) const
{
  if (gogName_.empty() || !matchFilenames(gogName_, gog.fileName()))
    return false;
  // Host id 0 means a free overlay, which matches only a bookmark without a platform name; an
  // overlay on Ship 1 in turn never matches such a bookmark.
  if (gog.hostId() == 0)
    return hostPlatform_.empty();
  return !hostPlatform_.empty() && hostPlatform_ == kelData::DataStoreHelpers::nameFromId(gog.hostId(), &dataStore_);
}

// Returns false only when this call made the match, because onGogAdded_() has then already sent
// the notice. True means no notice went out: the event was found before, or nothing matched.
bool KelGogChange::checkForExistingMatch_()
{
  if (found_)
    return true;
  std::vector<std::shared_ptr<kelUtil::GogObject>> gogs;
  gogManager_.getLoadedGogs(gogs);
  for (const std::shared_ptr<kelUtil::GogObject>& gog : gogs)
  {
    onGogAdded_(gog);
    if (found_)
      return false;
  }
  return true;
}

void KelGogChange::onGogAdded_(const std::shared_ptr<kelUtil::GogObject>& gog)
{
  // The first match wins; while found_ is true, further overlays of the same name change nothing.
  if (!gog || found_ || !matches_(*gog))
    return;
  found_ = true;
  platformId_ = gog->hostId();
  signals_.emitDataExternallyChanged(this);
}

void KelGogChange::onGogRemoved_(const kelUtil::GogObject* gog)
{
  if (!gog || !found_ || !matches_(*gog))
    return;
  // Has to be cleared before the search below, which would otherwise stop at once. For an attached
  // overlay platformId_ is kept, since the platform itself is still there.
  found_ = false;
  if (gog->hostId() != 0)
  {
    // Another loaded overlay on the platform may match still; a match made tells the model itself.
    if (checkForExistingMatch_())
      signals_.emitDataExternallyChanged(this);
    return;
  }
  platformId_ = 0;
  signals_.emitDataExternallyChanged(this);
}

void KelGogChange::onRemovePlatform_(uint64_t id)
{
  if (id != platformId_)
    return;
  // hostPlatform_ is kept, so an overlay loaded on a platform of that name, or a platform renamed
  // to it, can match again.
  platformId_ = 0;
  found_ = false;
  signals_.emitDataExternallyChanged(this);
}

void KelGogChange::onRenamePlatform_(uint64_t id)
{
  if (hostPlatform_.empty())
    return;
  const std::string name = kelData::DataStoreHelpers::nameFromId(id, &dataStore_);
  // With a platform resolved, only its own rename counts and the stored name follows it, as from
  // Ship 1 to Ship 2.
  if (platformId_ != 0)
  {
    if (platformId_ != id || name == hostPlatform_)
      return;
    hostPlatform_ = name;
    signals_.emitDataExternallyChanged(this);
    return;
  }
  if (name != hostPlatform_)
    return;
  found_ = false;
  // With none resolved, a platform that takes the stored name is adopted, even if no matching
  // overlay is loaded on it.
  platformId_ = id;
  std::vector<std::shared_ptr<kelUtil::GogObject>> gogs;
  gogManager_.getLoadedGogs(gogs);
  for (const std::shared_ptr<kelUtil::GogObject>& gog : gogs)
  {
    // The host is compared by id, as the name has just been matched.
    if (gog && gog->hostId() == id && matchFilenames(gogName_, gog->fileName()))
    {
      found_ = true;
      break;
    }
  }
  // Sent once whether or not an overlay was found, because the platform part of the text has
  // changed either way.
  signals_.emitDataExternallyChanged(this);
}

} }
