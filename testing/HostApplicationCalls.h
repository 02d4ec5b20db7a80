#pragma once

// Host-application calls answered for tests of code that makes them through the client library.
// Header-only; the program links pluginServerDispatch.

#include <iterator>
#include <list>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "pluginserver/dispatch/NullPiOrvane.h"

namespace kelTest
{

/// The host-application calls that the tests answer. Streams: saved preferences are fixed bytes
/// that only a load of the same bytes accepts, serialised texts name their format and options, and
/// what every call that reads a stream read is kept for the tests to compare with what the caller
/// handed over. Calls with out-parameters write fixed values, and tethering and the cursor at a
/// pixel answer with what they were given.
class HostApplicationCalls : public PIServer::NullPiOrvane
{
public:
  /// The preferences that a save writes: bytes that are not UTF-8 and a NUL among them.
  static std::string preferences() { return std::string("prefs \xff\xfe\x00 end", 13); }

  int savePreferencesStream(std::ostream& out) override
  {
    out << preferences();
    return 0;
  }
  int loadPreferencesStream(std::istream& in) override { return read_(in) == preferences() ? 0 : 2; }
  int saveEntityPreferencesStream(unsigned long entity, std::ostream& out) override
  {
    out << "entity " << entity;
    return 0;
  }
  int loadEntityPreferencesStream(unsigned long entity, std::istream& in) override
  {
    return read_(in) == "entity " + std::to_string(entity) ? 0 : 2;
  }
  int serializeToStream(PIORVANE::FileFormat format, std::ostream& out,
    const std::map<std::string, std::string>& options) override
  {
    out << "format " << format << "\n";
    for (const auto& [key, value] : options)
      out << key << "=" << value << "\n";
    return 0;
  }
  int deserializeStream(PIORVANE::FileFormat, std::istream& in, const std::map<std::string, std::string>&) override
  {
    return read_(in).empty() ? 2 : 0;
  }
  void* loadGOGStream(std::istream& in, unsigned long) override
  {
    gog_ = read_(in);
    return gog_.empty() ? nullptr : &gog_;
  }
  int serializeGOGToStream(void* gog, std::ostream& out) override
  {
    if (gog != &gog_)
      return 1;
    out << gog_;
    return 0;
  }
  int addTextureStream(std::istream& in, int, const std::string&, long* id) override
  {
    textures_[++lastTexture_] = read_(in);
    *id = lastTexture_;
    return 0;
  }
  int updateTextureStream(long id, std::istream& in, int, int) override
  {
    const auto texture = textures_.find(id);
    if (texture == textures_.end())
      return 1;
    texture->second = read_(in);
    return 0;
  }
  int addBookmarkEvent(double time, const std::string& category, const std::string& text, void** handle) override
  {
    bookmarks_.push_back({time, category, text});
    *handle = &bookmarks_.back();
    return 0;
  }
  int getBookmarkEvent(void* handle, double* time, std::string* category, std::string* text) override
  {
    for (const Bookmark& bookmark : bookmarks_)
      if (handle == &bookmark)
      {
        *time = bookmark.time;
        *category = bookmark.category;
        *text = bookmark.text;
        return 0;
      }
    return 1;
  }

  int getAllBookmarkEvents(std::vector<void*>* ids) override
  {
    for (Bookmark& bookmark : bookmarks_)
      ids->push_back(&bookmark);
    return 0;
  }
  int getCameraRAE(double* range, double* azimuth, double* elevation) override
  {
    *range = 1500.0;
    *azimuth = 0.5;
    *elevation = -0.25;
    return 0;
  }
  int getMouseCursorLLA(int x, int y, double* lat, double* lon, double* alt, DOVeri::PIVerticalDatum_t datum) override
  {
    *lat = x;
    *lon = y;
    if (alt)
      *alt = datum;
    return 0;
  }
  int tetherCamera(const std::string&, const std::vector<unsigned long>& ids) override
  {
    return static_cast<int>(ids.size());
  }
  void getEntityHooks(std::vector<unsigned long>& hooks) override { hooks = {3, 9}; }
  int getGOGFiles(std::vector<std::string>* files) override
  {
    *files = {"harbour.gog", "route.gog"};
    return 0;
  }
  int getFileMetadata(PIORVANE::FileFormat, std::map<std::string, std::string>* metadata) override
  {
    (*metadata)["Version"] = "4";
    return 0;
  }
  int getPreferenceList(DOVeri::PIScenarioObjectType_t, std::vector<PIORVANE::PISetPreferenceEntry>& entries) override
  {
    entries.push_back({"commonPrefs.name", "string", "Ferry 1"});
    return 0;
  }

  /// What the last call that reads a stream read.
  std::string lastRead;

private:
  struct Bookmark
  {
    double time;
    std::string category;
    std::string text;
  };

  std::string read_(std::istream& in)
  {
    lastRead.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return lastRead;
  }

  std::string gog_;
  std::map<long, std::string> textures_;
  long lastTexture_ = 0;
  std::list<Bookmark> bookmarks_;
};

}
