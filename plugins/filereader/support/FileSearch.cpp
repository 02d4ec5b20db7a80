/*
 * Supplies the scenario finder's rules to the generic directory walk and adapts its callback type.
 * The walk asks one shared, stateless style object which files to exclude, record or search for,
 * while the roots keep the listings. Callbacks pass through a forwarder that holds a pointer it
 * does not own.
 */
#include "plugins/filereader/support/FileSearch.h"

#include <fox-1.6/fx.h>
#include "core/text/FileUtils.h"
#include "plugins/filereader/support/FileFinderSupport.h"

namespace
{

class FUFileFinderSearchStyle : public UTILS::FileSearchStyle
{
public:
  bool excludes(const std::string& name, bool caseInsensitive) const override
  {
    return FUFileFinderSupport::ComparePatterns(FUFileFinderSupport::EXCLUDED_FILE_PATTERNS,
      kelCore::getExtension(name, true), caseInsensitive);
  }

  bool records(const std::string& filePatterns, const std::string& name, bool caseInsensitive) const override
  {
    const std::string extension = kelCore::getExtension(name, true);
    // An empty pattern text records everything, and a file without an extension is recorded
    // whatever the patterns are.
    return filePatterns.empty() || extension.empty() ||
      FUFileFinderSupport::ComparePatterns(filePatterns, extension, caseInsensitive);
  }

  bool widen(std::string& filePatterns, const std::string& name, bool caseInsensitive) const override
  {
    const std::string extension = kelCore::getExtension(name, true);
    if (extension.empty() || FUFileFinderSupport::ComparePatterns(filePatterns, extension, caseInsensitive))
      return false;
    // True tells the caller that the text grew: ".gog" and "a.wav" give ".gog.wav", while a second
    // .wav name changes nothing.
    filePatterns += extension;
    return true;
  }

  std::string childBase(const std::string& resolved, const std::string&) const override
  {
    return resolved;
  }

  std::string directFile(const std::string& candidate) const override
  {
    // Simplifying first resolves ".." in the text alone, so "a/../b.wav" is tested as "b.wav" even
    // when "a" does not exist.
    const std::string simplified = FX::FXPath::simplify(candidate.c_str()).text();
    return UTILS::isReadableFile(simplified) ? std::string(FX::FXPath::absolute(simplified.c_str()).text())
                                             : std::string();
  }

  /// A name beginning with '.' hides only directories from the walk; such files are found like others.
  bool recordsHiddenFiles() const override
  {
    return true;
  }
};

}

const UTILS::FileSearchStyle& fuFileFinderSearchStyle()
{
  // Built at the first call and kept until the program ends, so the roots can hold a reference to
  // it.
  static const FUFileFinderSearchStyle style;
  return style;
}

FUFileFinderCallbackForwarder::FUFileFinderCallbackForwarder(FUFileFinderCallback* callback)
  : callback_(callback)
{
}

void FUFileFinderCallbackForwarder::setCallback(FUFileFinderCallback* callback)
{
  callback_ = callback;
}

int FUFileFinderCallbackForwarder::directoryLoaded(const std::string& realPath)
{
  return callback_ == nullptr ? 0 : callback_->directoryScanned(realPath);
}

FileSearch::FileSearch()
  : UTILS::FileSearchRoots(fuFileFinderSearchStyle())
{
}

FileSearch::~FileSearch() = default;

std::string FileSearch::findFile(const std::string& name, const std::vector<std::string>& skipPaths,
  FUFileFinderCallback* callback)
{
  FUFileFinderCallbackForwarder forwarder(callback);
  // The forwarder lives on the stack for this one walk.
  return UTILS::FileSearchRoots::findFile(name, skipPaths, callback == nullptr ? nullptr : &forwarder);
}
