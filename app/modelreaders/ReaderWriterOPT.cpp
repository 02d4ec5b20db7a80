#include "app/modelreaders/ReaderWriterOPT.h"

#include <iostream>
#include <sstream>
#include <osgDB/FileNameUtils>
#include <osgDB/Registry>
#include <osgSim/MultiSwitch>
#include "app/modelreaders/ModelFileWrite.h"
#include "app/modelreaders/OptBuilder.h"
#include "app/modelreaders/OptData.h"
#include "app/modelreaders/OsgBuilder.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"

namespace OPT
{

ReaderWriterOPT::ReaderWriterOPT()
{
  supportsExtension("opt", "ORVANE Model Format");
  supportsOption("setNoRotation", "Do not rotate model 90 degrees north");
}

ReaderWriterOPT::~ReaderWriterOPT() = default;

const char* ReaderWriterOPT::className() const
{
  return "ORVANE Optimized Format Loader";
}

bool ReaderWriterOPT::acceptsExtension(const std::string& extension) const
{
  return osgDB::equalCaseInsensitive(extension, "opt");
}

osgDB::ReaderWriter::ReadResult ReaderWriterOPT::readNode(const std::string& fileName, const osgDB::Options* options) const
{
  if (!acceptsExtension(osgDB::getLowerCaseFileExtension(fileName)))
    return ReadResult::FILE_NOT_HANDLED;
  // A model that a scenario or the user names: what is no regular file is refused without waiting on it.
  kelCore::RegularFileStream in(fileName);
  if (!in.is_open())
    return ReadResult(kelCore::cannotRead(fileName, in.error()));
  // Texture images named in the model are found beside the model file first.
  osg::ref_ptr<osgDB::Options> local =
    options ? static_cast<osgDB::Options*>(options->clone(osg::CopyOp::SHALLOW_COPY)) : new osgDB::Options;
  local->getDatabasePathList().push_front(osgDB::getFilePath(fileName));
  ReadResult read = readNode(in, local.get());
  // The model is what its records hold; bytes after the last one are not read, and the user is told of them (a
  // file of zeros reads as an empty model, a version that does not match the faces' layout reads out of step).
  if (read.validNode() && in.peek() != std::istream::traits_type::eof())
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "OPT model " << fileName << " is not read to its end: bytes follow "
      "its last record, which may not be an OPT model or may be damaged" << std::endl;
  return read;
}

osgDB::ReaderWriter::ReadResult ReaderWriterOPT::readNode(std::istream& in, const osgDB::Options* options) const
{
  OPTData data;
  if (!data.read(in))
    return ReadResult("OPT model is damaged or ends inside a record");
  return ReadResult(OSGBuilder::readFromOPT(data, options).get());
}

osgDB::ReaderWriter::WriteResult ReaderWriterOPT::writeNode(
  const osg::Node& node, std::ostream& out, const osgDB::Options* options) const
{
  OPTBuilder::writeFromOSG(node, out, options);
  out.flush();
  if (!out)
    return WriteResult("Unable to write the OPT model");
  return WriteResult::FILE_SAVED;
}

osgDB::ReaderWriter::WriteResult ReaderWriterOPT::writeNode(
  const osg::Node& node, const std::string& fileName, const osgDB::Options* options) const
{
  if (!acceptsExtension(osgDB::getLowerCaseFileExtension(fileName)))
    return WriteResult::FILE_NOT_HANDLED;
  FindMultiSwitchVisitor finder;
  // The visitor only reads the scene; NodeVisitor's interface takes nodes that may change.
  const_cast<osg::Node&>(node).accept(finder);
  const std::vector<osgSim::MultiSwitch*> multiSwitches = finder.getMultiSwitchList();
  if (multiSwitches.empty())
    return writeFile_(node, fileName, options);
  return writeSwitchSets_(node, *multiSwitches.front(), fileName, options);
}

osgDB::ReaderWriter::WriteResult ReaderWriterOPT::writeSwitchSets_(const osg::Node& node,
  osgSim::MultiSwitch& multiSwitch, const std::string& fileName, const osgDB::Options* options) const
{
  const std::string base = osgDB::getNameLessExtension(fileName);
  const std::string extension = osgDB::getLowerCaseFileExtension(fileName);
  const unsigned int sets = static_cast<unsigned int>(multiSwitch.getSwitchSetList().size());
  if (sets < 1)
    return WriteResult("The multi-switch has no switch sets to write");
  const unsigned int previous = multiSwitch.getActiveSwitchSet();
  WriteResult result = WriteResult::FILE_SAVED;
  for (unsigned int i = 0; i < sets && result.success(); ++i)
  {
    multiSwitch.setActiveSwitchSet(i);
    const std::string setFileName = base + "_" + std::to_string(i) + "." + extension;
    result = writeFile_(node, setFileName, options);
    if (!result.success())
      break;
    // Only files that were written are listed, under a heading given with the first of them.
    if (i == 0)
      std::cerr << "Write Error:  OPT format does not support multi-switch.  The following separate opt files have "
                   "been created: "
                << std::endl;
    std::cerr << setFileName << std::endl;
  }
  // The caller's scene is left as it was given.
  multiSwitch.setActiveSwitchSet(previous);
  return result;
}

osgDB::ReaderWriter::WriteResult ReaderWriterOPT::writeFile_(
  const osg::Node& node, const std::string& fileName, const osgDB::Options* options) const
{
  // The model is made whole first and then replaces the file, so that a failed save leaves the old file.
  std::ostringstream out;
  WriteResult result = writeNode(node, out, options);
  if (!result.success())
    return result;
  // A file that cannot be opened is told apart from one whose writing fails.
  std::string error;
  switch (ModelReaders::writeModelFile(fileName, out.str(), error))
  {
  case ModelReaders::ModelFileWrite::WRITTEN:
    return result;
  case ModelReaders::ModelFileWrite::NOT_OPENED:
    return WriteResult("Unable to open file for output");
  case ModelReaders::ModelFileWrite::FAILED:
    break;
  }
  return WriteResult("Unable to write the OPT model: " + error);
}

FindMultiSwitchVisitor::FindMultiSwitchVisitor() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}

void FindMultiSwitchVisitor::apply(osg::Node& node)
{
  if (osgSim::MultiSwitch* multiSwitch = dynamic_cast<osgSim::MultiSwitch*>(&node))
    multiSwitches_.push_back(multiSwitch);
  traverse(node);
}

const std::vector<osgSim::MultiSwitch*>& FindMultiSwitchVisitor::getMultiSwitchList() const
{
  return multiSwitches_;
}

}

/// Referenced by the program's start-up so that the linker keeps the registering proxy.
extern "C" void osgdb_opt() {}

namespace OPT
{
static osgDB::RegisterReaderWriterProxy<ReaderWriterOPT> g_proxy_ReaderWriterOPT;
}
