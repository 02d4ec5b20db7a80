// Reads and writes earth files: the map of a MapNode as XML (see EarthFileSerializer for the form).

#include <sstream>
#include <osgDB/FileNameUtils>
#include <osgDB/FileUtils>
#include <osgDB/ReaderWriter>
#include <osgDB/Registry>
#include <osgEarth/Config>
#include <osgEarth/EarthFileSerializer>
#include <osgEarth/FileReplacement>
#include <osgEarth/MapNode>
#include "core/text/RegularFile.h"

namespace {

const char* const referrerKey = "osgEarth::URIContext::referrer";
const char* const rewriteAbsolutePathsKey = "RewriteAbsolutePaths";

// The read overloads meet in read_ and the write overloads in write_; the file overloads add the
// extension test, the search for the file and its replacement. The class has no fields of its own:
// the helpers are static and take what they need as arguments.
class ReaderWriterEarth : public osgDB::ReaderWriter
{
public:
  ReaderWriterEarth()
  {
    supportsExtension("earth", "Earth file: a map and its layers");
    supportsOption(rewriteAbsolutePathsKey, "Write absolute paths relative to the file written");
  }

  const char* className() const override { return "Earth file reader/writer"; }

  ReadResult readObject(const std::string& file, const Options* options) const override
  {
    return readNode(file, options);
  }

  ReadResult readObject(std::istream& in, const Options* options) const override
  {
    return readNode(in, options);
  }

  ReadResult readNode(const std::string& file, const Options* options) const override
  {
    // Not handled, rather than an error, lets osgDB go on to another plug-in.
    if (!acceptsExtension(osgDB::getLowerCaseFileExtension(file)))
      return ReadResult::FILE_NOT_HANDLED;
    const std::string path = osgDB::findDataFile(file, options);
    if (path.empty())
      return ReadResult(file + ": file not found");
    // An earth file that a user or a scenario names: what is no regular file is refused without waiting on it.
    kelCore::RegularFileStream in(path);
    if (!in.is_open())
      return ReadResult(kelCore::cannotRead(path, in.error()));
    // The fallback referrer is the path found, not the name asked for, so relative paths in the
    // file start from where it really lies.
    return read_(in, referrer_(options, path), path);
  }

  ReadResult readNode(std::istream& in, const Options* options) const override
  {
    const std::string referrer = referrer_(options, std::string());
    return read_(in, referrer, referrer.empty() ? std::string("earth file stream") : referrer);
  }

  WriteResult writeNode(const osg::Node& node, const std::string& file, const Options* options) const override
  {
    if (!acceptsExtension(osgDB::getLowerCaseFileExtension(file)))
      return WriteResult::FILE_NOT_HANDLED;
    // The text is made whole first and then replaces the file, so that a failed save leaves the old file.
    std::ostringstream out;
    WriteResult result = write_(node, out, referrer_(options, file), options);
    std::string error;
    // Anything but FILE_SAVED from write_, such as the result for a node without a map, skips the
    // replacement and is returned as it is.
    if (result.success() && !osgEarth::Util::replaceFile(file, out.str(), error))
      return WriteResult(file + ": cannot write the file: " + error);
    return result;
  }

  WriteResult writeNode(const osg::Node& node, std::ostream& out, const Options* options) const override
  {
    return write_(node, out, referrer_(options, std::string()), options);
  }

private:
  // The plug-in datum names the referrer; else the first database path (a folder); else the fallback.
  static std::string referrer_(const Options* options, const std::string& fallback)
  {
    if (options)
    {
      const std::string referrer = options->getPluginStringData(referrerKey);
      if (!referrer.empty())
        return referrer;
      // Only the first path counts: if it is empty, the fallback is used even when later ones are
      // not.
      if (!options->getDatabasePathList().empty() && !options->getDatabasePathList().front().empty())
      {
        const std::string& folder = options->getDatabasePathList().front();
        // The closing slash marks the last part as a folder: /data/maps becomes /data/maps/, so
        // that a relative path is taken from inside maps and not from /data.
        return folder.back() == '/' ? folder : folder + "/";
      }
    }
    return fallback;
  }

  // The option string holds "RewriteAbsolutePaths", with or without a value.
  static bool rewriteAbsolutePaths_(const Options* options)
  {
    if (!options)
      return false;
    std::istringstream words(options->getOptionString());
    // Whole words are compared, so RewriteAbsolutePathsNow does not match; rfind at position 0
    // only tests how the word begins.
    for (std::string word; words >> word;)
      if (word == rewriteAbsolutePathsKey || word.rfind(std::string(rewriteAbsolutePathsKey) + "=", 0) == 0)
        return true;
    return false;
  }

  static ReadResult read_(std::istream& in, const std::string& referrer, const std::string& name)
  {
    osgEarth::Config conf;
    osgEarth::Config::XMLError error;
    if (!osgEarth::Config::fromXML(in, conf, &error))
      return ReadResult(name + ": " + error.str());
    if (conf.key() != "map")
      return ReadResult(name + ": the root element is <" + conf.key() + ">, not <map>");
    // The referrer must be set before deserialize, which is given nothing but the Config to
    // resolve relative paths with.
    conf.setReferrer(referrer);
    osg::ref_ptr<osgEarth::Map> map = osgEarth::EarthFileSerializer().deserialize(conf);
    return ReadResult(new osgEarth::MapNode(map.get()));
  }

  static WriteResult write_(const osg::Node& node, std::ostream& out, const std::string& referrer,
                            const Options* options)
  {
    // findMapNode takes a non-const node; the cast is only for the search, and the result is const
    // again. The MapNode may lie below the node given.
    const osgEarth::MapNode* mapNode = osgEarth::MapNode::findMapNode(const_cast<osg::Node*>(&node));
    // Tested before the first output, so a node without a map leaves the stream untouched.
    if (!mapNode || !mapNode->getMap())
      return WriteResult::FILE_NOT_HANDLED;
    const osgEarth::Config conf =
      osgEarth::EarthFileSerializer().serialize(mapNode->getMap(), referrer, rewriteAbsolutePaths_(options));
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    conf.toXML(out);
    // Flushing first brings a failure of buffered output into the stream's state, where the test
    // below sees it.
    out.flush();
    if (!out)
      return WriteResult("cannot write the earth file" + (referrer.empty() ? std::string() : " " + referrer));
    return WriteResult::FILE_SAVED;
  }
};

}

REGISTER_OSGPLUGIN(earth, ReaderWriterEarth)
