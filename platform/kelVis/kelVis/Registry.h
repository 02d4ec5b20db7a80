#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <osg/Node>
#include <osg/ref_ptr>
#include <osgText/Font>

namespace kelCore { class Clock; class FileSearch; }

namespace kelVis {

/// The scene library's process-wide services: the visualization clock, the file search that finds
/// models, icons and fonts, and the caches of loaded models and fonts. Files are looked up with the
/// file search when one is installed, else on the scene graph's data path (osgDB), and then as given.
/// Fonts are looked for by name under "fonts/" on the data path (the installation's data/fonts).
/// Thread-safe.
class Registry
{
public:
  /// The one instance.
  static Registry* instance();

  /// The clock that drives the scene's time (not owned); null when none.
  void setClock(kelCore::Clock* clock);
  kelCore::Clock* getClock() const;

  /// The file search used to find files; null searches the data path only.
  void setFileSearch(std::shared_ptr<kelCore::FileSearch> fileSearch);
  std::shared_ptr<kelCore::FileSearch> getFileSearch() const;

  /// The full path of a model or icon file; "" when it is not found.
  std::string findModelFile(const std::string& name) const;
  /// The full path of a font file; "" when it is not found.
  std::string findFontFile(const std::string& name) const;
  /// The full path of a file of another kind (such as a radar cross-section file), through the
  /// file search, else the data path; "" when it is not found.
  std::string findOtherFile(const std::string& name) const;

  /// The model or icon of that file name, loaded once and cached: a 3-D model as read, or an image
  /// as a textured square of its size in pixels (one unit per pixel, centred on the origin, in the
  /// x-y plane). `isImage` (may be null) tells which. Null when the file is missing or unreadable;
  /// that too is remembered until the cache is cleared.
  osg::ref_ptr<osg::Node> getOrCreateIconModel(const std::string& name, bool* isImage = nullptr);
  /// Forgets the cached models and icons, so that changed files are read again.
  void clearModelCache();

  /// The font of that file name (such as "arial.ttf"), loaded once and cached; the scene graph's
  /// default font when it is not found. Its glyph textures are sampled linearly, without mipmaps or
  /// anisotropic filtering.
  osg::ref_ptr<osgText::Font> getOrCreateFont(const std::string& name);

private:
  Registry();
  struct CachedModel
  {
    osg::ref_ptr<osg::Node> node;
    bool isImage = false;
  };

  mutable std::mutex mutex_;
  kelCore::Clock* clock_ = nullptr;
  std::shared_ptr<kelCore::FileSearch> fileSearch_;
  std::map<std::string, CachedModel> models_;
  std::map<std::string, osg::ref_ptr<osgText::Font>> fonts_;
};

}
