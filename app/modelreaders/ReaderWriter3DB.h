#ifndef APP_MODELREADERS_READERWRITER3DB_H
#define APP_MODELREADERS_READERWRITER3DB_H

#include <iosfwd>
#include <mutex>
#include <osg/ref_ptr>
#include <osgDB/ReaderWriter>

namespace Builder3db
{

/// The scene graph's reader-writer of 3DB model files: OpenFlight files in which every byte is
/// replaced by its two's complement. The OpenFlight reader-writer of the registry does the work,
/// on bytes decoded into memory or encoded on their way out; options pass through unchanged.
class ReaderWriter3DB : public osgDB::ReaderWriter
{
public:
  ReaderWriter3DB();
  ~ReaderWriter3DB() override;

  const char* className() const override;
  bool acceptsExtension(const std::string& extension) const override;
  ReadResult readObject(const std::string& fileName, const osgDB::Options* options) const override;
  ReadResult readNode(const std::string& fileName, const osgDB::Options* options) const override;
  WriteResult writeObject(const osg::Object& object, const std::string& fileName, const osgDB::Options* options) const override;
  WriteResult writeNode(const osg::Node& node, const std::string& fileName, const osgDB::Options* options) const override;
  ReadResult readObject(std::istream& in, const osgDB::Options* options) const override;
  ReadResult readNode(std::istream& in, const osgDB::Options* options) const override;
  WriteResult writeObject(const osg::Object& object, std::ostream& out, const osgDB::Options* options) const override;
  WriteResult writeNode(const osg::Node& node, std::ostream& out, const osgDB::Options* options) const override;

  /// Replaces the byte by its two's complement; the transform is its own inverse.
  static void twosComplement(char& byte);
  /// Copies the input to the output with every byte transformed: 0 on success, 1 on failure.
  static int twosComplement(std::istream& in, std::ostream& out);

private:
  bool findFltReader_() const;
  /// Whether the OpenFlight reader, given the options, reads a model with colours handed down to it
  /// by the model referring to it, found by reading a small model of its own colour through it.
  bool coloursHandedDown_(const osgDB::Options* options) const;

  /// The registry's OpenFlight reader-writer, looked up once by the first read or write, whichever thread makes it.
  mutable std::once_flag fltReaderFound_;
  mutable osg::ref_ptr<osgDB::ReaderWriter> fltReader_;
};

}

#endif
