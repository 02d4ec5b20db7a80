/*
 * Holds one shared pointer for each sub-API group and passes plug-in calls through it. The
 * constructor fills the slots with Null objects and the setters refill them through orNull, so the
 * code that uses a slot needs no null check. The server pointer is different: it may be null, and
 * the name methods test it first.
 */
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/NullDoVeri.h"
#include "pluginserver/dispatch/NullPiGui.h"
#include "pluginserver/dispatch/NullPiLintra.h"
#include "pluginserver/dispatch/NullPiOrvane.h"
#include "pluginserver/dispatch/NullZaDezuri.h"
#include "pluginserver/dispatch/PluginServerLink.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"

namespace PIServer
{

namespace
{

/// The given implementation, or a new Null object for an empty pointer.
template <typename Null, typename Api>
std::shared_ptr<Api> orNull(std::shared_ptr<Api> api)
{
  // Null must derive from Api, since the new pointer is converted to the slot's type here.
  return api ? std::move(api) : std::make_shared<Null>();
}

}

// The server is held as a plain pointer and is not owned, so it must outlive the name calls made
// through this context.
PluginApiContext::PluginApiContext(PluginServerLink* server)
  : server_(server),
    zaDezuri_(std::make_shared<NullZaDezuri>()),
    doVeri_(std::make_shared<NullDoVeri>()),
    piGui_(std::make_shared<NullPiGui>()),
    piLintra_(std::make_shared<NullPiLintra>()),
    piOrvane_(std::make_shared<NullPiOrvane>())
{
}

// Each reset gives up this context's share alone; an implementation that is also held elsewhere
// lives on.
PluginApiContext::~PluginApiContext()
{
  // Released in the reverse order of their making.
  piOrvane_.reset();
  piLintra_.reset();
  piGui_.reset();
  doVeri_.reset();
  zaDezuri_.reset();
}

void PluginApiContext::setZaDezuri(std::shared_ptr<ZaDezuriApi> api)
{
  zaDezuri_ = orNull<NullZaDezuri>(std::move(api));
}

void PluginApiContext::setDoVeri(std::shared_ptr<DoVeriApi> api)
{
  doVeri_ = orNull<NullDoVeri>(std::move(api));
}

void PluginApiContext::setPiGui(std::shared_ptr<PiGuiApi> api)
{
  piGui_ = orNull<NullPiGui>(std::move(api));
}

void PluginApiContext::setPiLintra(std::shared_ptr<PiLintraApi> api)
{
  piLintra_ = orNull<NullPiLintra>(std::move(api));
}

void PluginApiContext::setPiOrvane(std::shared_ptr<PiOrvaneApi> api)
{
  piOrvane_ = orNull<NullPiOrvane>(std::move(api));
}

void PluginApiContext::notifyPluginStop(const PluginClientData* plugin)
{
  piGui_->notifyPluginStop(plugin);
  zaDezuri_->notifyPluginStop(plugin);
  doVeri_->notifyPluginStop(plugin);
  piOrvane_->notifyPluginStop(plugin);
}

const std::string& PluginApiContext::overridePluginName() const
{
  // The method returns a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  return server_ ? server_->overridePluginName() : none;
}

void PluginApiContext::setOverridePluginName(const std::string& name)
{
  if (server_)
    server_->setOverridePluginName(name);
}

void PluginApiContext::installTimeBoundsHelper(TimeBoundsHelper* helper)
{
  // The cast finds out at run time whether the installed object takes a helper. Only the object in
  // the slot at this moment gets it: setDoVeri does not pass it on, so install the scenario data
  // first.
  if (auto* user = dynamic_cast<TimeBoundsHelperUser*>(doVeri_.get()))
    user->setTimeBoundsHelper(helper);
}

#include "pluginserver/dispatch/operations/PiGuiApi.contextDefinitions.inc"

#include "pluginserver/dispatch/operations/ZaDezuriApi.contextDefinitions.inc"

#include "pluginserver/dispatch/operations/DoVeriApi.contextDefinitions.inc"

#include "pluginserver/dispatch/operations/PiOrvaneApi.contextDefinitions.inc"

#include "pluginserver/dispatch/operations/PiLintraApi.contextDefinitions.inc"

}
