#include "kelVis/ProjectorNode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <osg/Math>
#include <osgDB/FileNameUtils>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include <osgEarth/VirtualProgram>
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "kelVis/ClockOptions.h"
#include "kelVis/EntityGeometry.h"
#include "kelVis/OverrideColor.h"
#include "kelVis/Registry.h"
#include "kelVis/Utils.h"

namespace kelVis {

namespace {

/// Whether a raster file is read as a picture: the scene graph's reader of its extension reads
/// pictures, or no reader of it is known. Media such as playlists have readers of scene nodes only,
/// and a picture asked of them would only be reported as not implemented.
bool readsAsPicture(const std::string& path)
{
  osgDB::ReaderWriter* reader =
    osgDB::Registry::instance()->getReaderWriterForExtension(osgDB::getLowerCaseFileExtension(path));
  return !reader || (reader->supportedFeatures() & osgDB::ReaderWriter::FEATURE_READ_IMAGE) != 0;
}

/// The texture units the projectors share out, two each, above the override colour's unit.
class ProjectorUnits
{
public:
  static constexpr int kFirst = static_cast<int>(OverrideColor::kTextureUnit) + 1;

  /// The first unit of a free pair; -1 when none is left.
  static int take()
  {
    std::lock_guard<std::mutex> lock(mutex());
    for (size_t i = 0; i < taken().size(); ++i)
      if (!taken()[i])
      {
        taken()[i] = true;
        return kFirst + 2 * static_cast<int>(i);
      }
    return -1;
  }

  static void give(int unit)
  {
    if (unit < 0)
      return;
    std::lock_guard<std::mutex> lock(mutex());
    taken()[static_cast<size_t>((unit - kFirst) / 2)] = false;
  }

private:
  static std::array<bool, ProjectorNode::kMaxProjectors>& taken()
  {
    static std::array<bool, ProjectorNode::kMaxProjectors> pairs{};
    return pairs;
  }
  static std::mutex& mutex()
  {
    static std::mutex lock;
    return lock;
  }
};

const GLenum kTexGenModes[] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q};

}

ProjectorNode::ProjectorNode(kelData::ObjectId id, EntityNode* host)
  : EntityNode(kelData::PROJECTOR, id, new Locator(host->getLocator(), Locator::COMP_ALL), host),
    locatorNode_(new LocatorNode(getLocator())),
    geode_(new osg::Geode),
    texture_(new ProjectorTexture),
    mask_(new osg::Texture3D),
    passCombine_(new osg::TexEnvCombine),
    castCombine_(new osg::TexEnvCombine),
    maskTexGen_(new osg::TexGenNode),
    imageTexGen_(new osg::TexGenNode),
    unit_(ProjectorUnits::take())
{
  setName("ProjectorNode");
  locatorNode_->addChild(geode_);
  addChild(locatorNode_);

  osg::ref_ptr<osg::Image> texel = new osg::Image;
  texel->allocateImage(1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  mask_->setImage(texel);
  mask_->setBorderColor(osg::Vec4d(0.0, 0.0, 0.0, 0.0));
  for (osg::Texture::WrapParameter wrap : {osg::Texture::WRAP_S, osg::Texture::WRAP_T, osg::Texture::WRAP_R})
    mask_->setWrap(wrap, osg::Texture::CLAMP_TO_BORDER);
  mask_->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
  mask_->setFilter(osg::Texture::MAG_FILTER, osg::Texture::NEAREST);
  mask_->setDataVariance(osg::Object::DYNAMIC);
  applyAlpha_();
  if (unit_ < 0)
    return;

  // The mask's unit passes the colour on; the image's unit mixes the image in by the mask's alpha.
  passCombine_->setCombine_RGB(osg::TexEnvCombine::REPLACE);
  passCombine_->setSource0_RGB(osg::TexEnvCombine::PREVIOUS);
  passCombine_->setCombine_Alpha(osg::TexEnvCombine::REPLACE);
  passCombine_->setSource0_Alpha(osg::TexEnvCombine::PREVIOUS);
  castCombine_->setCombine_RGB(osg::TexEnvCombine::INTERPOLATE);
  castCombine_->setSource0_RGB(osg::TexEnvCombine::TEXTURE);
  castCombine_->setSource1_RGB(osg::TexEnvCombine::PREVIOUS);
  castCombine_->setSource2_RGB(static_cast<osg::TexEnvCombine::SourceParam>(osg::TexEnvCombine::TEXTURE0 + unit_));
  castCombine_->setOperand2_RGB(osg::TexEnvCombine::SRC_ALPHA);
  castCombine_->setCombine_Alpha(osg::TexEnvCombine::REPLACE);
  castCombine_->setSource0_Alpha(osg::TexEnvCombine::PREVIOUS);

  // Both units take the same coordinates; their planes are placed in the projector's frame each frame.
  maskTexGen_->getTexGen()->setMode(osg::TexGen::EYE_LINEAR);
  imageTexGen_->setTexGen(maskTexGen_->getTexGen());
  maskTexGen_->setTextureUnit(static_cast<unsigned int>(unit_));
  imageTexGen_->setTextureUnit(static_cast<unsigned int>(unit_ + 1));
  for (osg::TexGenNode* node : {maskTexGen_.get(), imageTexGen_.get()})
  {
    node->setReferenceFrame(osg::TexGenNode::RELATIVE_RF);
    // Without drawables they have no bounds; they must be visited wherever the projector is.
    node->setCullingActive(false);
    locatorNode_->addChild(node);
  }
}

ProjectorNode::~ProjectorNode()
{
  for (const osg::observer_ptr<osg::Node>& surface : surfaces_)
  {
    osg::ref_ptr<osg::Node> node;
    if (casting_ && surface.lock(node))
      removeCastingState_(*node);
  }
  ProjectorUnits::give(unit_);
}

double ProjectorNode::getFov() const
{
  if (prefs_.overridefov())
    return prefs_.overridefovangle();
  return hasUpdate_ ? update_.fov() : 0.0;
}

void ProjectorNode::setImage(osg::Image* image)
{
  texture_->setImage(image);
}

osg::Matrixd ProjectorNode::getTextureMatrix() const
{
  // The projector's frame to a camera's (looking along -z, y up), its perspective, then [-1, 1] to [0, 1].
  const osg::Matrixd toEye(1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1);
  const double fov = std::max(getFov(), 1e-6);
  osg::Matrixd matrix = toEye * osg::Matrixd::perspective(osg::RadiansToDegrees(fov), 1.0, kNearDistance, 1.0) *
                        osg::Matrixd::scale(0.5, 0.5, 0.5) * osg::Matrixd::translate(0.5, 0.5, 0.5);
  // r is the near distance, so that r/q is in (0, 1] from the near distance on and negative behind.
  matrix(0, 2) = 0.0;
  matrix(1, 2) = 0.0;
  matrix(2, 2) = 0.0;
  matrix(3, 2) = kNearDistance;
  return matrix;
}

void ProjectorNode::castOn(osg::Node* surface)
{
  if (!surface || isCastingOn(surface))
    return;
  if (unit_ < 0)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Projector " << getEntityName() << " cannot cast its image: "
                                              << kMaxProjectors << " other projectors take every texture unit for projectors" << std::endl;
    return;
  }
  surfaces_.emplace_back(surface);
  if (casting_)
    addCastingState_(*surface);
}

void ProjectorNode::stopCastingOn(osg::Node* surface)
{
  auto found = std::find_if(surfaces_.begin(), surfaces_.end(),
    [surface](const osg::observer_ptr<osg::Node>& held) { return held.get() == surface; });
  if (!surface || found == surfaces_.end())
    return;
  surfaces_.erase(found);
  if (casting_)
    removeCastingState_(*surface);
}

bool ProjectorNode::isCastingOn(const osg::Node* surface) const
{
  return surface && std::any_of(surfaces_.begin(), surfaces_.end(),
                      [surface](const osg::observer_ptr<osg::Node>& held) { return held.get() == surface; });
}

void ProjectorNode::rebuild_()
{
  geode_->removeDrawables(0, geode_->getNumDrawables());
  drawnFov_ = getFov();
  // New planes in a new TexGen: a draw thread may still be placing the one before.
  osg::ref_ptr<osg::TexGen> texGen = new osg::TexGen(*maskTexGen_->getTexGen());
  texGen->setPlanesFromMatrix(getTextureMatrix());
  maskTexGen_->setTexGen(texGen);
  imageTexGen_->setTexGen(texGen);
  if (!prefs_.showfrustum() || drawnFov_ <= 0.0)
    return;
  // The four edges from the apex and the square at the far end.
  const float reach = static_cast<float>(kFrustumLength), side = static_cast<float>(kFrustumLength * std::tan(drawnFov_ / 2.0));
  const osg::Vec3 corners[] = {{-side, reach, -side}, {side, reach, -side}, {side, reach, side}, {-side, reach, side}};
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  for (int i = 0; i < 4; ++i)
  {
    vertices->push_back(osg::Vec3());
    vertices->push_back(corners[i]);
    vertices->push_back(corners[i]);
    vertices->push_back(corners[(i + 1) % 4]);
  }
  geode_->addDrawable(EntityGeometry::lines(vertices, EntityGeometry::colorOf(prefs_.commonprefs()), 1.0f));
}

void ProjectorNode::loadRasterFile_()
{
  if (prefs_.rasterfile() == rasterFile_)
    return;
  rasterFile_ = prefs_.rasterfile();
  if (media_)
    removeChild(media_);
  media_ = nullptr;
  setImage(nullptr);
  if (rasterFile_.empty())
    return;
  std::string path = Registry::instance()->findOtherFile(rasterFile_);
  // The readers open the file themselves: what is no regular file (a FIFO would hold the drawing until
  // something wrote to it) is not read, and told as an image that could not be loaded.
  if (!path.empty() && !kelCore::RegularFileStream(path).is_open())
    path.clear();
  osg::ref_ptr<osg::Image> image = path.empty() || !readsAsPicture(path) ? nullptr : osgDB::readRefImageFile(path);
  if (image)
  {
    setImage(image);
    return;
  }
  if (!path.empty())
  {
    // Not a picture: media (a video) that plays into the texture on the scenario's clock.
    osg::ref_ptr<ClockOptions> options = new ClockOptions(Registry::instance()->getClock());
    options->setPluginData("ProjectorTextureProvider", texture_.get());
    media_ = osgDB::readRefNodeFile(path, options.get());
  }
  if (media_)
    addChild(media_);
  else
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not load the image \"" << rasterFile_ << "\" of projector "
                                              << getEntityName() << std::endl;
}

void ProjectorNode::applyAlpha_()
{
  const double alpha = std::min(std::max(prefs_.projectoralpha(), 0.0), 1.0);
  unsigned char* texel = mask_->getImage()->data();
  std::fill(texel, texel + 3, 255);
  texel[3] = static_cast<unsigned char>(std::lround(alpha * 255.0));
  mask_->getImage()->dirty();
}

void ProjectorNode::applyCasting_()
{
  surfaces_.erase(std::remove_if(surfaces_.begin(), surfaces_.end(),
                    [](const osg::observer_ptr<osg::Node>& held) { return !held.valid(); }),
    surfaces_.end());
  const bool casting = isVisible() && unit_ >= 0 && getFov() > 0.0;
  if (casting == casting_)
    return;
  casting_ = casting;
  for (const osg::observer_ptr<osg::Node>& surface : surfaces_)
  {
    osg::ref_ptr<osg::Node> node;
    if (!surface.lock(node))
      continue;
    if (casting)
      addCastingState_(*node);
    else
      removeCastingState_(*node);
  }
}

void ProjectorNode::addCastingState_(osg::Node& surface) const
{
  // The mask's alpha, the picture and the projection change while the surface is drawn.
  osg::StateSet* state = changeableStateSet(surface);
  const unsigned int mask = static_cast<unsigned int>(unit_), image = mask + 1;
  state->setTextureAttributeAndModes(mask, mask_, osg::StateAttribute::ON);
  state->setTextureAttribute(mask, passCombine_);
  state->setTextureAttributeAndModes(image, texture_->getTexture(), osg::StateAttribute::ON);
  state->setTextureAttribute(image, castCombine_);
  for (unsigned int unit : {mask, image})
    for (GLenum mode : kTexGenModes)
      state->setTextureMode(unit, mode, osg::StateAttribute::ON);
  osgEarth::VirtualProgram::describeFixedFunction(state);
}

void ProjectorNode::removeCastingState_(osg::Node& surface) const
{
  if (!surface.getStateSet())
    return;
  osg::StateSet* state = changeableStateSet(surface);
  const unsigned int mask = static_cast<unsigned int>(unit_), image = mask + 1;
  state->removeTextureAttribute(mask, mask_.get());
  state->removeTextureAttribute(mask, passCombine_.get());
  state->removeTextureAttribute(image, texture_->getTexture());
  state->removeTextureAttribute(image, castCombine_.get());
  for (unsigned int unit : {mask, image})
    for (GLenum mode : kTexGenModes)
      state->removeTextureMode(unit, mode);
  osgEarth::VirtualProgram::describeFixedFunction(state);
}

std::string ProjectorNode::createLabelContent_(LabelContentCallback& content,
  const kelData::DisplayFields& fields) const
{
  return content.createString(prefs_, update_, fields);
}

void ProjectorNode::updateFromDataStore(const kelData::DataStore& store, bool prefsChanged)
{
  kelData::DataStore::Transaction txn;
  const kelData::ProjectorPrefs* prefs = store.projectorPrefs(getId(), &txn);
  const kelData::DataStore::ProjectorUpdateSlice* slice = store.projectorUpdateSlice(getId());
  if (!prefs || !slice)
    return;
  if (prefsChanged)
  {
    prefs_ = *prefs;
    applyName_(prefs_.commonprefs());
    loadRasterFile_();
    applyAlpha_();
  }
  const kelData::ProjectorUpdate* current = slice->current();
  hasUpdate_ = current != nullptr;
  if (current)
    update_ = *current;
  if (prefsChanged || getFov() != drawnFov_)
    rebuild_();
  applyVisibility_(hasUpdate_, prefs_.commonprefs());
  applyCasting_();
  updateLabel_(prefsChanged);
}

}
