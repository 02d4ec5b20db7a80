/*
 * Creates label callbacks that format through one shared environment and run their scripts through
 * one interpreter. The manager owns both and lends them out by reference or bare pointer, and so
 * each label also carries a counted reference back to its manager.
 */
#include "kelVis/View.h"
#include "pluginapi/ServiceProvider.h"
#include "extensions/labelcontent/labels/EntityLabelCallback.h"
#include "extensions/labelcontent/labels/LabelEnvironment.h"
#include "extensions/labelcontent/script/PythonInterpreter.h"
#include "extensions/labelcontent/labels/LabelContentManagerImpl.h"
#include "pluginserver/qthost/PluginServerQt.h"

namespace Orvane { namespace LabelContent {

/// An entity's label that holds its manager.
class LabelContentManagerImpl::ManagedLabel : public EntityLabelCallback
{
public:
  ManagedLabel(kelData::ObjectId id, LabelContentManagerImpl& manager)
    : EntityLabelCallback(id, manager.environment_->sources(), manager.environment_->formatter(),
        manager.environment_->units(), manager.environment_->elevation(), manager.interpreter_.get(),
        manager.environment_->statsTimer()),
      manager_(&manager)
  {
  }

private:
  ~ManagedLabel() override = default;

  osg::ref_ptr<LabelContentManagerImpl> manager_;
};

LabelContentManagerImpl::LabelContentManagerImpl(const Orvane::Extensions::ServiceProvider& provider)
  : environment_(std::make_unique<LabelEnvironment>(provider, "LabelContent"))
{
  // Made in the body because it takes the environment's formatter, which must exist first.
  interpreter_ = std::make_unique<PythonInterpreter>(provider.pluginServer(), provider.unitRegistry(),
    environment_->formatter(), *provider.dataStore(), provider.mainView());
}

LabelContentManagerImpl::~LabelContentManagerImpl()
{
  // The interpreter was given the environment's formatter, so it goes first. The member order
  // would give the same result; this line keeps it so if the members are ever reordered.
  interpreter_.reset();
}

osg::ref_ptr<kelVis::LabelContentCallback> LabelContentManagerImpl::createLabelContentCallback(kelData::ObjectId id)
{
  return new ManagedLabel(id, *this);
}

void LabelContentManagerImpl::reset()
{
  interpreter_->reset();
}

} }
