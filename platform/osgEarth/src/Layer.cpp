/*
 * Creates layers from configuration and runs the behaviour they share: opening, closing, naming,
 * cache policy and callbacks. Creation looks up a registered creator by kind and driver and
 * otherwise falls back on a built-in class for the kind. A layer starts closed; open calls the
 * overridable implementation, records its status and tells the callbacks, and close undoes this so
 * that the layer can be opened again. The driver table is shared by the process and each layer
 * guards its own callback list, both with a mutex.
 */
#include <osgEarth/Layer>

#include <algorithm>
#include <atomic>
#include <map>
#include <osgEarth/ElevationLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/Notify>
#include <osgEarth/Registry>
#include <osgEarth/VisibleLayer>

namespace osgEarth {

namespace {

std::map<std::pair<std::string, std::string>, Layer::Creator>& drivers()
{
  static std::map<std::pair<std::string, std::string>, Layer::Creator> registered;
  return registered;
}

std::mutex& driversMutex()
{
  static std::mutex mutex;
  return mutex;
}

// Atomic, so layers made on several threads at once get different numbers; the first is 0.
UID nextUID()
{
  static std::atomic<UID> next{0};
  return next++;
}

std::string driverOf(const Config& conf)
{
  return Util::toLower(conf.value("driver"));
}

}

Layer::Options::Options(const Config& conf) : ConfigOptions(conf)
{
  Options::readConfig(conf_);
}

void Layer::Options::readConfig(const Config& conf)
{
  // The qualified call in the constructor reads just this class's part, since a derived part does
  // not exist yet at that point.
  conf.get("name", name);
  if (conf.hasChild("cache_policy"))
    cachePolicy = CachePolicy(conf.child("cache_policy"));
}

Config Layer::Options::getConfig() const
{
  Config conf = ConfigOptions::getConfig();
  conf.set("name", name);
  if (cachePolicy.isSet())
    conf.set(cachePolicy->getConfig());
  return conf;
}

// An unregistered driver does not fail here. The fallback layer is made with its Config intact,
// and Layer::openImplementation then reports the driver as not found. Kinds other than image and
// elevation become a VisibleLayer.
osg::ref_ptr<Layer> Layer::create(const ConfigOptions& options)
{
  const Config conf = options.getConfig();
  // The creator is copied under the lock but called outside it, so that it may itself create
  // layers or register drivers without deadlock.
  Creator creator;
  {
    std::lock_guard<std::mutex> lock(driversMutex());
    const auto found = drivers().find({conf.key(), driverOf(conf)});
    if (found != drivers().end())
      creator = found->second;
  }
  if (creator)
    return creator(conf);
  if (conf.key() == "image")
    return new ImageLayer(ImageLayer::Options(conf));
  if (conf.key() == "elevation")
    return new ElevationLayer(ElevationLayer::Options(conf));
  return new VisibleLayer(VisibleLayer::Options(conf));
}

// A second registration for the same pair replaces the first. Lookup turns the configured driver
// into lower case but compares the kind as written, so the driver name given here must be in lower
// case to be found.
void Layer::registerDriver(const std::string& kind, const std::string& driver, const Creator& creator)
{
  std::lock_guard<std::mutex> lock(driversMutex());
  drivers()[{kind, driver}] = creator;
}

Layer::Layer(const Options& options) : Layer(new Options(options)) {}

Layer::Layer(Options* options) : options_(options), uid_(nextUID())
{
  osg::Object::setName(options_->name.get());
}

Layer::~Layer() = default;

// The name is kept twice, on the object and in the options, and both must change together or a
// saved Config would carry the old one.
void Layer::setName(const std::string& name)
{
  osg::Object::setName(name);
  options_->name = name;
}

// An open layer returns at once without telling the callbacks. A failed attempt leaves open_
// false, so the next call tries again; onOpen fires after failures too, and its receiver has to
// check the status.
const Status& Layer::open()
{
  if (open_)
    return status_;
  const std::string activity = "Opening layer \"" + getName() + "\"";
  Registry::instance()->beginActivity(activity);
  status_ = openImplementation();
  Registry::instance()->endActivity(activity);
  open_ = status_.isOK();
  if (status_.isError())
    notify(osg::WARN, "layer \"" + getName() + "\" failed to open: " + status_.message());
  fireCallback<LayerCallback>([this](LayerCallback* c) { c->onOpen(this); });
  return status_;
}

// The implementation is called only for an open layer, while the status and onClose follow in
// either case.
void Layer::close()
{
  if (open_)
    closeImplementation();
  open_ = false;
  status_ = Status(Status::ResourceUnavailable, "Layer closed");
  fireCallback<LayerCallback>([this](LayerCallback* c) { c->onClose(this); });
}

// Succeeds for a layer that names no driver. One that does has reached this base version for want
// of a class that handles it, so a driver's own layer must override this without calling it.
Status Layer::openImplementation()
{
  const std::string driver = driverOf(options_->getConfig());
  if (!driver.empty())
    return Status(Status::ServiceUnavailable, "driver not found: " + driver);
  return Status();
}

std::string Layer::getConfigKey() const
{
  return options_->getConfig().key();
}

GeoExtent Layer::getExtent() const
{
  return GeoExtent::INVALID;
}

void Layer::setCachePolicy(const CachePolicy& policy)
{
  options_->cachePolicy = policy;
}

// The default is looked up on each call, so a layer without its own policy follows later changes
// to the registry's.
CachePolicy Layer::getCachePolicy() const
{
  return options_->cachePolicy.isSet() ? options_->cachePolicy.get()
                                       : Registry::instance()->getDefaultCachePolicy();
}

osg::StateSet* Layer::getOrCreateStateSet()
{
  if (!stateSet_.valid())
    stateSet_ = new osg::StateSet;
  return stateSet_.get();
}

void Layer::addCallback(LayerCallback* callback)
{
  std::lock_guard<std::mutex> lock(callbacksMutex_);
  if (callback && std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
    callbacks_.emplace_back(callback);
}

void Layer::removeCallback(LayerCallback* callback)
{
  std::lock_guard<std::mutex> lock(callbacksMutex_);
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

// Walking a copy lets callbacks add or remove themselves without meeting a locked mutex, and its
// references keep them alive meanwhile.
std::vector<osg::ref_ptr<LayerCallback>> Layer::callbacksCopy_() const
{
  std::lock_guard<std::mutex> lock(callbacksMutex_);
  return callbacks_;
}

// Keeps just the kind and driver, which is what create needs to choose the same class. The result
// is released with no reference held, so the caller must take ownership, as with clone.
osg::Object* Layer::cloneType() const
{
  Config conf(getConfig().key());
  conf.set("driver", getConfig().value("driver"));
  return create(ConfigOptions(conf)).release();
}

// Builds a new layer from the Config and ignores the copy options: callbacks, state set and open
// status are not carried over.
osg::Object* Layer::clone(const osg::CopyOp&) const
{
  return create(ConfigOptions(getConfig())).release();
}

}
