#pragma once

#include "core/text/AtomicFileWriter.h"
#include <hdf5.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// How the datasets below an object are compressed.
enum HDF5Compression : int32_t
{
  /// Chunked, no filter.
  HDF5_COMPRESSION_NONE = 0,
  /// The parent's setting, resolved each time it is asked for.
  HDF5_COMPRESSION_FROM_PARENT = 1,
  /// The deflate filter at level 6.
  HDF5_COMPRESSION_DEFLATE = 2
};

class HDF5ChunkDeflater;
class HDF5Composite;
class HDF5NameInUse;

/// A node of the tree of wrapper objects whose root is an HDF5 file. The
/// error code is sticky and shared by the whole tree: once any object failed,
/// every later creation or write in the file does nothing and reports failure.
class HDF5Object
{
public:
  virtual ~HDF5Object() = default;
  HDF5Object(const HDF5Object&) = delete;
  HDF5Object& operator=(const HDF5Object&) = delete;

  /// The HDF5 identifier of the object in the file; 0 while it does not exist.
  virtual long GetDataSet() = 0;
  /// Hands the child to the nearest composite, which owns and closes it from then on.
  virtual void AddChild(HDF5Object* child) = 0;
  /// The own setting, or the parent's when the own is HDF5_COMPRESSION_FROM_PARENT.
  virtual HDF5Compression GetCompression();
  /// Records a nonzero code here and in every ancestor; 0 changes nothing.
  virtual void SetError(int code);
  /// The own code when nonzero, else the parent's (which is then kept).
  virtual int GetError();
  /// Writes what is buffered and releases the object's HDF5 identifiers, recording a failure of the
  /// library's closes (where it writes what it still holds) as a failed write; may be called again.
  virtual void Close() = 0;
  /// The deflater of the file's full chunks, which the file starts on the first call; null without a file.
  virtual HDF5ChunkDeflater* chunkDeflater();
  /// Hands what the object and those below it buffer to the library, so that a flush of the file writes it;
  /// an object that buffers nothing does nothing.
  virtual void commitBuffered();

protected:
  HDF5Object(HDF5Composite* parent, HDF5Compression compression);
  /// Records the failure of a close (a negative status) as a failed write is recorded: a close writes
  /// what the library still holds of the object. A tree already in error keeps its first code.
  void recordClose(herr_t status);

  int error_ = 0;
  HDF5Composite* parent_;
  HDF5Compression compression_;
};

/// Owns the objects registered with it, in the order they registered, and
/// deletes every non-null one when it is destroyed.
class HDF5ObjectList : public std::vector<HDF5Object*>
{
public:
  HDF5ObjectList() = default;
  HDF5ObjectList(const HDF5ObjectList&) = delete;
  HDF5ObjectList& operator=(const HDF5ObjectList&) = delete;
  virtual ~HDF5ObjectList();
};

/// An object that owns children: the file or a group.
class HDF5Composite : public HDF5Object
{
public:
  void AddChild(HDF5Object* child) override;
  /// Commits what each child buffers, in the order they registered.
  void commitBuffered() override;

protected:
  using HDF5Object::HDF5Object;
  /// Closes the children from the last registered to the first, then deletes them.
  void closeChildren();

private:
  std::unique_ptr<HDF5ObjectList> children_;
};

/// The root of the tree: an HDF5 file written as a new file beside the one of its name, which it replaces only
/// when it closes complete, so that a file that fails (a full disk) leaves the one it was to replace as it was.
/// The new file is named "<name>.unfinished" (or "-2", "-3" and on after it, the first that is free), where a user
/// finds it when the program ends before the file's close, and is locked while it is written
/// (kelCore::AtomicFileWriter::Replacement::leftBeside finds those left).
class HDF5File : public HDF5Composite
{
public:
  /// Creates the new file; GetError tells whether that failed. HDF5_COMPRESSION_FROM_PARENT is stored as NONE.
  /// The access list chooses the file driver (the default one writes to disk).
  /// What the close does with a file that came into being at the name while it was written is `laterFile`'s
  /// (kelCore::AtomicFileWriter::LaterFile).
  HDF5File(const std::string& name, HDF5Compression compression, hid_t accessList = H5P_DEFAULT,
    kelCore::AtomicFileWriter::LaterFile laterFile = kelCore::AtomicFileWriter::LaterFile::KEPT);
  /// Closes the file; a new file that was not written completely is removed, unless it was kept.
  ~HDF5File() override;

  /// Why the file could not be created: the system's text of the cause, or the library's most specific one
  /// where the system gave none, or the one of a file of that name that this process is writing already;
  /// empty where it was created.
  const std::string& createFailure() const { return createFailure_; }
  /// The system's cause (an errno value) of a file that could not be created; 0 where it gave none or the file was.
  int createCause() const { return createCause_; }
  /// Why the file closed complete could not take the named one's place ("Could not write <name>: <cause>");
  /// empty where it did, or where the failure was the library's.
  const std::string& replaceFailure() const { return replaceFailure_; }
  /// After a Close that failed: keeps what was written in the new file beside the named one, which keeps what
  /// it held, and gives the new file's name; empty where no new file was written.
  std::string keepIncomplete();

  long GetDataSet() override;
  HDF5Compression GetCompression() override;
  void SetError(int code) override;
  int GetError() override;
  /// Closes and deletes the whole tree, then ends the chunk deflater and closes the file.
  void Close() override;
  /// Writes what the tree holds so far into the new file, its metadata included, so that the file reads as it
  /// stands now with the HDF5 tools also where the program ends before its close; a flush that fails is recorded
  /// as a failed write. On a disk with less than a mebibyte free nothing is flushed: the library flushes nothing
  /// more after a flush that failed, not even at the close. Whether it flushed: false where it was left out or failed.
  bool flush();
  HDF5ChunkDeflater* chunkDeflater() override;

private:
  /// The new file and the name it replaces.
  std::unique_ptr<kelCore::AtomicFileWriter::Replacement> replacement_;
  /// Holds the name while this file writes it, so that a second file of the name in this process is refused.
  std::unique_ptr<HDF5NameInUse> nameInUse_;
  hid_t file_ = 0;
  std::string createFailure_;
  int createCause_ = 0;
  std::string replaceFailure_;
  std::unique_ptr<HDF5ChunkDeflater> deflater_;
};

/// A group, created in the file when the first dataset below it commits.
class HDF5Group : public HDF5Composite
{
public:
  /// Registers the group with the parent; nothing is created in the file yet.
  HDF5Group(HDF5Composite* parent, const std::string& name, HDF5Compression compression);
  ~HDF5Group() override;

  /// Creates the group on first use; 0 while the tree is in error or when creating it failed.
  long GetDataSet() override;
  void Close() override;

private:
  std::string name_;
  hid_t group_ = 0;
};

/// The common part of every dataset: a one- or two-dimensional dataset,
/// extendible without limit, created at its first commit and chunked by it.
class HDF5Container : public HDF5Object
{
public:
  /// The dataset identifier; 0 until the first commit created the dataset.
  long GetDataSet() override;
  /// A dataset holds no children: the child goes to the parent composite.
  void AddChild(HDF5Object* child) override;
  /// Rows (for vectors: elements) handed over so far, those still buffered included.
  virtual int GetNumberRows() const;
  /// Writes the buffered rows; false when none are buffered, the tree is in error or writing failed.
  virtual bool CommitRows() = 0;
  /// Commits the buffered rows, then writes the chunks this dataset has in flight. A dataset that this
  /// creates is chunked by the rows of a full buffer, as the buffer's first fill would have chunked it.
  void commitBuffered() override;

protected:
  /// Registers with the parent. Rank is 1 for vectors and tables, 2 for arrays.
  HDF5Container(HDF5Composite* parent, const std::string& name, HDF5Compression compression, int rank);

  /// The element type of the dataset, made once at the first commit.
  virtual hid_t createType() = 0;
  /// The rows (for vectors: elements) that a full buffer holds.
  virtual hsize_t bufferRows() const = 0;
  /// Appends a block of rows (times columns, for arrays) from the data: the first call creates the
  /// dataset, chunked by this block (by a full buffer, at least, where commitBuffered creates it) and deflated when the resolved compression asks for it; later
  /// calls extend it. A block of a deflated vector or table that fills a whole chunk goes to the file's
  /// chunk deflater, which copies it and writes it later; any other block is written at once, after the
  /// chunks this dataset handed over. False, doing nothing, while the tree is in error; a failing call is recorded.
  bool appendBlock(hsize_t rows, hsize_t columns, const void* data);
  /// Widens an existing dataset to that many columns; new cells read as zero.
  bool widenDataSet(hsize_t columns);
  /// Writes the chunks in flight, then closes the dataset, its type and dataspaces, recording a failed
  /// close; the dataset identifier becomes 0.
  void releaseDataSet();
  /// Writes the attributes (an attribute or a list of them) onto the dataset as it closes, when it exists:
  /// one the library refuses fails the file as a failed close does.
  template <typename Attributes>
  void writeAttributes(Attributes& attributes)
  {
    if (dataSet_ != 0 && !attributes.Write(dataSet_))
      recordClose(-1);
  }

  hid_t dataSet_ = 0;
  int rowsWritten_ = 0;
  std::string name_;

private:
  /// Whether the block fills one whole chunk of a dataset whose chunks the deflater writes.
  bool fillsDeflatedChunk_(hsize_t rows, hsize_t start) const;
  /// Writes the chunks in flight of the file, if this dataset handed any over.
  void drainChunks_();

  int rank_;
  /// The fewest rows of a chunk of the dataset that the present commit creates.
  hsize_t leastChunkRows_ = 0;
  /// The rows of a chunk, and whether the deflater writes the dataset's full chunks: deflated
  /// vectors and tables of fixed-size elements.
  hsize_t chunkRows_ = 0;
  bool deflatesChunks_ = false;
  size_t elementBytes_ = 0;
  HDF5ChunkDeflater* deflater_ = nullptr;
  hid_t type_ = 0;
  hid_t memorySpace_ = 0;
  hid_t fileSpace_ = 0;
  hsize_t dimensions_[2] = {0, 0};
  hsize_t memoryDimensions_[2] = {0, 0};
};

/// Stores one value as a scalar dataset of that name under the composite: 0 on success, otherwise
/// the first failing status (of the write or of a close), which is also recorded in the tree. Nothing
/// is done while the tree is in error.
int HDF5AddScalar(HDF5Composite* composite, const std::string& name, const std::string& value);
int HDF5AddScalar(HDF5Composite* composite, const std::string& name, double value);
int HDF5AddScalar(HDF5Composite* composite, const std::string& name, float value);
int HDF5AddScalar(HDF5Composite* composite, const std::string& name, short value);
int HDF5AddScalar(HDF5Composite* composite, const std::string& name, unsigned short value);
int HDF5AddScalar(HDF5Composite* composite, const std::string& name, int value);
int HDF5AddScalar(HDF5Composite* composite, const std::string& name, unsigned int value);
int HDF5AddScalar(HDF5Composite* composite, const std::string& name, long value);
int HDF5AddScalar(HDF5Composite* composite, const std::string& name, unsigned long value);
/// Stores "True" or "False" as an 8-byte string.
int HDF5AddScalar(HDF5Composite* composite, const std::string& name, bool value);
