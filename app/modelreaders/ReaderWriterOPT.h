#ifndef APP_MODELREADERS_READERWRITEROPT_H
#define APP_MODELREADERS_READERWRITEROPT_H

#include <vector>
#include <osg/NodeVisitor>
#include <osgDB/ReaderWriter>

namespace osgSim
{
class MultiSwitch;
}

namespace OPT
{

/// The scene graph's reader-writer of OPT model files (".opt"), registered at program start.
class ReaderWriterOPT : public osgDB::ReaderWriter
{
public:
  ReaderWriterOPT();
  ~ReaderWriterOPT() override;

  const char* className() const override;
  bool acceptsExtension(const std::string& extension) const override;
  ReadResult readNode(const std::string& fileName, const osgDB::Options* options) const override;
  /// Writes the node; a scene holding a multi-switch is written as one file per switch set of the
  /// first multi-switch, named after the file with "_" and the set's number.
  WriteResult writeNode(const osg::Node& node, const std::string& fileName, const osgDB::Options* options) const override;
  ReadResult readNode(std::istream& in, const osgDB::Options* options) const override;
  WriteResult writeNode(const osg::Node& node, std::ostream& out, const osgDB::Options* options) const override;

private:
  WriteResult writeFile_(const osg::Node& node, const std::string& fileName, const osgDB::Options* options) const;
  WriteResult writeSwitchSets_(const osg::Node& node, osgSim::MultiSwitch& multiSwitch, const std::string& fileName,
    const osgDB::Options* options) const;
};

/// Collects every multi-switch of a scene, a node before its children, whatever is switched on.
class FindMultiSwitchVisitor : public osg::NodeVisitor
{
public:
  FindMultiSwitchVisitor();

  void apply(osg::Node& node) override;
  const std::vector<osgSim::MultiSwitch*>& getMultiSwitchList() const;

private:
  std::vector<osgSim::MultiSwitch*> multiSwitches_;
};

}

#endif
