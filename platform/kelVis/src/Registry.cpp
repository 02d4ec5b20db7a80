#include "kelVis/Registry.h"

#include <osg/Geometry>
#include <osg/Texture2D>
#include <set>
#include <osgDB/FileNameUtils>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <osgEarth/VirtualProgram>
#include "core/text/FileSearch.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"

namespace kelVis {

namespace {

/// A square of the image's size in pixels, centred on the origin, textured with it and blended.
osg::Node* imageQuad(osg::Image* image)
{
  const float w = static_cast<float>(image->s()), h = static_cast<float>(image->t());
  osg::ref_ptr<osg::Geometry> quad = osg::createTexturedQuadGeometry(
    osg::Vec3(-w / 2.0f, -h / 2.0f, 0.0f), osg::Vec3(w, 0.0f, 0.0f), osg::Vec3(0.0f, h, 0.0f));
  osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image);
  texture->setResizeNonPowerOfTwoHint(false);
  osg::StateSet* state = quad->getOrCreateStateSet();
  state->setTextureAttributeAndModes(0, texture);
  state->setMode(GL_BLEND, osg::StateAttribute::ON);
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
  return quad.release();
}

/// What the file search (if any) finds for the name; "" for none.
std::string searched(const std::shared_ptr<kelCore::FileSearch>& search, const std::string& name,
  kelCore::FileSearch::SearchFileType type)
{
  return search ? search->findFile(name, type) : std::string();
}

/// Whether the file's extension is that of an image (an icon) rather than a model.
bool isImageFile(const std::string& path)
{
  static const std::set<std::string> extensions = {"png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff", "rgb", "rgba", "tga"};
  return extensions.count(osgDB::getLowerCaseFileExtension(path)) > 0;
}

}

Registry* Registry::instance()
{
  static Registry registry;
  return &registry;
}

Registry::Registry() = default;

void Registry::setClock(kelCore::Clock* clock)
{
  std::lock_guard<std::mutex> lock(mutex_);
  clock_ = clock;
}

kelCore::Clock* Registry::getClock() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return clock_;
}

void Registry::setFileSearch(std::shared_ptr<kelCore::FileSearch> fileSearch)
{
  std::lock_guard<std::mutex> lock(mutex_);
  fileSearch_ = std::move(fileSearch);
}

std::shared_ptr<kelCore::FileSearch> Registry::getFileSearch() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return fileSearch_;
}

std::string Registry::findModelFile(const std::string& name) const
{
  if (name.empty())
    return std::string();
  const std::string found = searched(getFileSearch(), name, kelCore::FileSearch::FILE_MODEL);
  return found.empty() ? osgDB::findDataFile(name) : found;
}

std::string Registry::findFontFile(const std::string& name) const
{
  if (name.empty())
    return std::string();
  const std::string found = searched(getFileSearch(), name, kelCore::FileSearch::FILE_OTHER);
  if (!found.empty())
    return found;
  const std::string inFonts = osgDB::findDataFile("fonts/" + name);
  return inFonts.empty() ? osgDB::findDataFile(name) : inFonts;
}

std::string Registry::findOtherFile(const std::string& name) const
{
  if (name.empty())
    return std::string();
  const std::string found = searched(getFileSearch(), name, kelCore::FileSearch::FILE_OTHER);
  return found.empty() ? osgDB::findDataFile(name) : found;
}

osg::ref_ptr<osg::Node> Registry::getOrCreateIconModel(const std::string& name, bool* isImage)
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = models_.find(name);
    if (it != models_.end())
    {
      if (isImage)
        *isImage = it->second.isImage;
      return it->second.node;
    }
  }
  CachedModel model;
  const std::string path = findModelFile(name);
  // The readers open the file themselves: what is no regular file (a FIFO would hold the drawing until
  // something wrote to it) is not read; its reason is told here, once for the name, and the entity's node
  // tells of the model it goes without.
  const std::shared_ptr<kelCore::FileSearch> search = getFileSearch();
  const std::string refusal = !path.empty() ? kelCore::refusalOfPresentFile(path)
                              : search ? search->refusalOf(name, kelCore::FileSearch::FILE_MODEL) : std::string();
  if (!refusal.empty())
    kelNotify::notify(kelNotify::NOTIFY_WARN) << refusal << std::endl;
  else if (!path.empty())
  {
    osg::ref_ptr<osg::Image> image = isImageFile(path) ? osgDB::readRefImageFile(path) : nullptr;
    if (image && image->s() > 0 && image->t() > 0)
    {
      model.node = imageQuad(image);
      model.isImage = true;
    }
    else if (!isImageFile(path))
      model.node = osgDB::readRefNodeFile(path);
  }
  // Lit or recoloured parts of the model keep their looks under the map library's shader functions.
  osgEarth::VirtualProgram::describeSubgraph(model.node.get());
  std::lock_guard<std::mutex> lock(mutex_);
  models_[name] = model;
  if (isImage)
    *isImage = model.isImage;
  return model.node;
}

void Registry::clearModelCache()
{
  std::lock_guard<std::mutex> lock(mutex_);
  models_.clear();
}

osg::ref_ptr<osgText::Font> Registry::getOrCreateFont(const std::string& name)
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = fonts_.find(name);
    if (it != fonts_.end())
      return it->second;
  }
  const std::string path = findFontFile(name);
  // As for models: what is no regular file is not read, and its reason is told once for the name.
  const std::string refusal = path.empty() ? std::string() : kelCore::refusalOfPresentFile(path);
  if (!refusal.empty())
    kelNotify::notify(kelNotify::NOTIFY_WARN) << refusal << std::endl;
  osg::ref_ptr<osgText::Font> font = path.empty() || !refusal.empty() ? nullptr : osgText::readRefFontFile(path);
  if (!font)
    font = osgText::Font::getDefaultFont();
  // Text faces the screen at about the size its glyphs are made at: plain linear sampling draws it
  // as well as mipmaps with anisotropic filtering, at a fraction of the cost in a software renderer.
  font->setMinFilterHint(osg::Texture::LINEAR);
  font->setMaxAnisotropy(1.0f);
  std::lock_guard<std::mutex> lock(mutex_);
  fonts_[name] = font;
  return font;
}

}
