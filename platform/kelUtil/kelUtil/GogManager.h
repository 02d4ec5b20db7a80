#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace kelVis { namespace GOG { class GogNodeInterface; } }

namespace kelUtil
{

class GogObject;

/**
 * The service that loads GOG overlays and keeps them: the loaded ones (finalized) and the
 * provisional ones, each free-standing or attached to a platform, with observers told of every
 * overlay added and removed. Everything runs on the GUI thread.
 */
class GogManager
{
public:
  /// Told of overlays coming and going.
  class GogChangeObserver
  {
  public:
    virtual ~GogChangeObserver() = default;
    /// Overlays were loaded.
    virtual void addGogs(const std::vector<std::shared_ptr<GogObject>>& gogs) = 0;
    /// These overlays are about to be removed.
    virtual void aboutToRemoveGogs(const std::vector<std::shared_ptr<GogObject>>& gogs) = 0;
    /// One shape of an overlay is about to be removed: told of every shape of the overlays being
    /// removed, in order, after aboutToRemoveGogs and while the shapes are still drawn.
    virtual void aboutToRemoveShape(std::shared_ptr<GogObject> gog,
                                    std::shared_ptr<kelVis::GOG::GogNodeInterface> shape) = 0;
    /// The overlays were removed; their host ids and file names can still be read during the call.
    virtual void removedGogs(const std::vector<GogObject*>& gogs) = 0;
  };

  virtual ~GogManager() = default;

  /// The loaded overlay of that file name not attached to a platform, or null.
  virtual std::shared_ptr<GogObject> getGog(const std::string& fileName) const = 0;
  /// The loaded overlay of that file name attached to that platform, or null.
  virtual std::shared_ptr<GogObject> getAttachedGog(const std::string& fileName, uint64_t hostId) const = 0;
  /// The overlay at that address, loaded or provisional; null when the manager holds none there.
  virtual std::shared_ptr<GogObject> getGogPtr(const GogObject* gog) const = 0;
  /// Appends every loaded overlay, in loading order.
  virtual void getLoadedGogs(std::vector<std::shared_ptr<GogObject>>& gogs) const = 0;
  /// Appends every provisional overlay, in loading order.
  virtual void getProvisionalGogs(std::vector<std::shared_ptr<GogObject>>& gogs) const = 0;
  /// Whether the manager holds the overlay at that address.
  virtual bool isValidGog(const GogObject* gog) const = 0;
  /// Whether the overlay at that address is one of the provisional ones.
  virtual bool isProvisionalGog(const GogObject* gog) const = 0;
  /// Loads a GOG file, loaded when finalized, else provisional; null when it gives no overlay.
  virtual std::shared_ptr<GogObject> loadGog(const std::string& fileName, bool finalized) = 0;
  /// Loads a GOG file attached to the platform.
  virtual std::shared_ptr<GogObject> loadAttachedGog(const std::string& fileName, uint64_t hostId,
                                                     bool finalized) = 0;
  /// Loads GOG text from the stream as a loaded overlay with no file name, attached to the
  /// platform of that id (0: not attached).
  virtual std::shared_ptr<GogObject> loadGog(std::istream& in, uint64_t hostId) = 0;
  /// Removes the overlay at that address: 0 when removed, 1 when the manager holds none there.
  virtual int deleteGog(const GogObject* gog) = 0;
  /// Removes every overlay.
  virtual void deleteAllGogs() = 0;
  virtual void addGogObserver(std::shared_ptr<GogChangeObserver> observer) = 0;
  virtual void removeGogObserver(std::shared_ptr<GogChangeObserver> observer) = 0;
};

}
