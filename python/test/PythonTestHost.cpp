// A small host for the tests of the Python modules: the plug-in server's dispatcher in front of the
// data API over a memory store and the Qt host's plug-in registry in a settings file of a scratch
// folder, in a library that a python3 process loads with global symbols, as a host that runs Python
// is loaded. It exports XPI_GetFunctionMap, through which the modules bind
// at import, and the few calls below, through which the tests drive the host with ctypes.

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <QSettings>
#include <QString>
#include "pluginapi/PIBase.h"
#include "pluginserver/dispatch/NullPiOrvane.h"
#include "pluginserver/qthost/PiGuiImpl.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/PluginContextHost.h"
#include "testing/ScratchDirectory.h"

namespace
{

/// The host-application calls that the tests answer. Streams: saved preferences are fixed bytes
/// that only a load of the same bytes accepts, serialised texts name their format and options, and
/// what every call that reads a stream read is kept for the tests to compare with what Python
/// handed over. Calls with out-parameters write fixed values, and tethering and the cursor at a
/// pixel answer with what they were given.
class HostApplication : public PIServer::NullPiOrvane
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

/// The host and the plug-ins whose contexts the tests push.
struct PythonTestHost
{
  PythonTestHost()
  {
    data.context.setZaDezuri(actions);
    gui->setSettings(&registry);
    data.context.setPiGui(gui);
    data.context.setPiOrvane(application);
  }

  // The registry outlives the data host, whose context holds the services that use it.
  kelTest::ScratchDirectory folder;
  QSettings registryFile{QString::fromStdString(folder.write("registry.ini", "")), QSettings::IniFormat};
  kelQt::SettingsModel registry{nullptr, registryFile};
  std::shared_ptr<PIServer::PiGuiImpl> gui = std::make_shared<PIServer::PiGuiImpl>();
  kelTest::PluginContextHost data;
  std::shared_ptr<kelTest::RecordingActions> actions = std::make_shared<kelTest::RecordingActions>();
  std::shared_ptr<HostApplication> application = std::make_shared<HostApplication>();
  PluginClientData pluginA{"pluginA.so"};
  PluginClientData pluginB{"pluginB.so"};
};

std::unique_ptr<PythonTestHost> g_host;

/// The plug-in of a context number: 1 for A, 2 for B; null for any other.
PluginClientData* pluginOf(int context)
{
  if (!g_host)
    return nullptr;
  if (context == 1)
    return &g_host->pluginA;
  if (context == 2)
    return &g_host->pluginB;
  return nullptr;
}

}

extern "C"
{

/// Starts the host, with the context of plug-in A pushed as a host does before it runs Python; 0 when started.
__attribute__((visibility("default"))) int orvanePythonTestHostStart()
{
  if (g_host)
    return 1;
  g_host = std::make_unique<PythonTestHost>();
  // Ended at exit before the Qt data that its registry's first use set up, which exit ends in the
  // reverse order of their making.
  std::atexit([] { g_host.reset(); });
  return PIBase::pushOverrideThisPointer(&g_host->pluginA);
}

/// Pushes the context of plug-in 1 (A) or 2 (B) on the host's override stack; 0 when pushed.
__attribute__((visibility("default"))) int orvanePythonTestHostPushContext(int context)
{
  PluginClientData* plugin = pluginOf(context);
  return plugin ? PIBase::pushOverrideThisPointer(plugin) : 1;
}

/// Pops the top of the host's override stack; 0 when one was removed.
__attribute__((visibility("default"))) int orvanePythonTestHostPopContext()
{
  return PIBase::popOverrideThisPointer();
}

/// Makes the named action exist in the host.
__attribute__((visibility("default"))) void orvanePythonTestHostAddAction(const char* name)
{
  g_host->actions->names.insert(name);
}

/// Calls the named action's call-back, as the host does when the action is triggered; its result, -1
/// when no plug-in made the action, or -2 when the call-back failed.
__attribute__((visibility("default"))) long orvanePythonTestHostTriggerAction(const char* name)
{
  const auto callback = g_host->actions->callbacks.find(name);
  if (callback == g_host->actions->callbacks.end())
    return -1;
  try
  {
    return (*callback->second)(nullptr, nullptr);
  }
  catch (const std::exception&)
  {
    return -2;
  }
}

/// How many times the host executed the named action.
__attribute__((visibility("default"))) int orvanePythonTestHostActionRuns(const char* name)
{
  return static_cast<int>(std::count(g_host->actions->executed.begin(), g_host->actions->executed.end(), name));
}

/// The context on top of the host's override stack: 1 for A, 2 for B, 0 for none, -1 for another.
__attribute__((visibility("default"))) int orvanePythonTestHostCurrentContext()
{
  void* top = PIBase::getOverriddenThisPointer();
  if (!top)
    return 0;
  for (int context = 1; context <= 2; ++context)
    if (top == pluginOf(context))
      return context;
  return -1;
}

/// What the host's last stream-reading call read; its length goes to `length`.
__attribute__((visibility("default"))) const char* orvanePythonTestHostLastRead(size_t* length)
{
  *length = g_host->application->lastRead.size();
  return g_host->application->lastRead.data();
}

}
