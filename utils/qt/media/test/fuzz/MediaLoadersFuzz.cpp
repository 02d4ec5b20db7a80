#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "utils/qt/media/PlaylistFileLoader.h"
#include "utils/qt/media/TmdFileLoader.h"

namespace
{

/// Takes every call and keeps nothing.
class NullBuilder : public Ternelo2::PlaylistBuilder, public Ternelo2::AbstractPstBuilder
{
public:
  void setHideWhenNotPlaying(bool) override {}
  void loadAudio(const Ternelo2::MediaParameters&) override {}
  void loadVideo(const Ternelo2::MediaParameters&) override {}
  void loadImage(const Ternelo2::MediaParameters&) override {}
  void loadBookmarks(const std::string&) override {}
  void notifyTmdFound(const std::string&) override {}
  void loadPlaylist(const std::string&) override {}
};

}

// Any bytes in a scratch file, read as a playlist, a list of playlists and a media description,
// give a result: overlong lines, unclosed quotes and undecodable bytes cost only their lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  char path[] = "/tmp/mediaLoadersFuzzXXXXXX";
  const int descriptor = mkstemp(path);
  if (descriptor < 0)
    return 0;
  const bool written = write(descriptor, data, size) == static_cast<ssize_t>(size);
  close(descriptor);
  if (written)
  {
    NullBuilder builder;
    Ternelo2::PlaylistFileLoader(builder).loadFile(path);
    Ternelo2::PstFileLoader(builder).loadFile(path);
    Ternelo2::TmdBuilderAdapter adapter;
    Ternelo2::TmdFileLoader(adapter).loadFile(path);
  }
  std::remove(path);
  return 0;
}
