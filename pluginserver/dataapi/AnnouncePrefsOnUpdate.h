#pragma once

#include <osg/Callback>
#include <osg/Node>
#include <osg/observer_ptr>

namespace PIServer
{

class PrefsUpdateAnnouncer;

/**
 * The scene update call-back that makes the preference announcer fire once
 * per update traversal of the node it hangs on (the scenario manager's
 * node), before the call-backs added after it, and then runs the rest of
 * the chain. The hook follows one node at a time: attach moves it from the
 * node it is on to another one. Its owner detaches it and cuts it from the
 * announcer before the announcer goes, since the scene may hold the hook
 * longer.
 */
class AnnouncePrefsOnUpdate : public osg::Callback
{
public:
  explicit AnnouncePrefsOnUpdate(PrefsUpdateAnnouncer* announcer) : announcer_(announcer) {}

  /// Fires the announcer, then traverses the rest of the call-back chain.
  bool run(osg::Object* object, osg::Object* data) override;

  /// Moves the hook from its node (when that is still alive) to this one; null only takes it out. Nothing
  /// happens for the node it is already on.
  void attach(osg::Node* node);
  /// The node the hook is on; null when none or when that node is gone.
  osg::Node* node() const;
  /// From now on the hook only traverses.
  void cut() { announcer_ = nullptr; }

protected:
  ~AnnouncePrefsOnUpdate() override;

private:
  PrefsUpdateAnnouncer* announcer_;
  osg::observer_ptr<osg::Node> node_;
};

}
