#pragma once

#include <functional>
#include <osg/Group>
#include <osg/observer_ptr>
#include "kelUtil/GogManager.h"

namespace kelVis { class ScenarioManager; }

namespace kelUtil
{

/**
 * The GOG manager that reads overlays with GogReader and draws each one under a scene group.
 * Overlays are listed in loading order; an overlay loaded twice is two overlays. Attached overlays
 * keep their platform's id; with a scenario manager they follow their platform on every update
 * traversal and are hidden while it is not drawn, else they are drawn at the positions their files
 * give.
 */
class GogManagerImpl : public GogManager
{
public:
  /// Draws the overlays under the group (none when it is null or gone); attached overlays follow
  /// their platforms in the scenario manager (held weakly) when one is given.
  explicit GogManagerImpl(osg::Group* parent, kelVis::ScenarioManager* scenario = nullptr);
  ~GogManagerImpl() override;

  std::shared_ptr<GogObject> getGog(const std::string& fileName) const override;
  std::shared_ptr<GogObject> getAttachedGog(const std::string& fileName, uint64_t hostId) const override;
  std::shared_ptr<GogObject> getGogPtr(const GogObject* gog) const override;
  void getLoadedGogs(std::vector<std::shared_ptr<GogObject>>& gogs) const override;
  void getProvisionalGogs(std::vector<std::shared_ptr<GogObject>>& gogs) const override;
  bool isValidGog(const GogObject* gog) const override;
  bool isProvisionalGog(const GogObject* gog) const override;
  /// A file that cannot be opened, or that holds no shape, gives null with a warning.
  std::shared_ptr<GogObject> loadGog(const std::string& fileName, bool finalized) override;
  std::shared_ptr<GogObject> loadAttachedGog(const std::string& fileName, uint64_t hostId, bool finalized) override;
  std::shared_ptr<GogObject> loadGog(std::istream& in, uint64_t hostId) override;
  int deleteGog(const GogObject* gog) override;
  void deleteAllGogs() override;
  void addGogObserver(std::shared_ptr<GogChangeObserver> observer) override;
  void removeGogObserver(std::shared_ptr<GogChangeObserver> observer) override;

private:
  typedef std::vector<std::shared_ptr<GogObject>> GogList;

  std::shared_ptr<GogObject> loadFile_(const std::string& fileName, uint64_t hostId, bool finalized);
  std::shared_ptr<GogObject> add_(std::istream& in, const std::string& fileName, const std::string& source,
                                  uint64_t hostId, bool finalized);
  std::shared_ptr<GogObject> find_(const std::string& fileName, uint64_t hostId) const;
  void remove_(const GogList& gogs);
  /// Tells each observer registered now that is still registered when its turn comes: an observer told may add
  /// or remove observers, itself or others.
  void tellObservers_(const std::function<void(GogChangeObserver&)>& tell) const;

  osg::observer_ptr<osg::Group> parent_;
  osg::observer_ptr<kelVis::ScenarioManager> scenario_;
  GogList loaded_;
  GogList provisional_;
  std::vector<std::shared_ptr<GogChangeObserver>> observers_;
};

}
