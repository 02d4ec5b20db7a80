#include "plugins/filewriter/hdf5/HDF5Object.h"
#include "plugins/filewriter/hdf5/HDF5ChunkDeflater.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <sys/statvfs.h>

namespace
{

// A file whose close failed (the disk full at the close) stays registered with the library half torn down,
// and the library's clean-up at the program's exit closes it again and crashes. Every file of a tree is
// closed by its owner, so that clean-up is left out. Asking for it takes effect only before the library's
// first start: it is asked for as the program loads.
[[maybe_unused]] const bool LIBRARY_CLEAN_UP_AT_EXIT_LEFT_OUT = H5dont_atexit() >= 0;

/// The free bytes on a file's disk below which its flush is left out.
constexpr unsigned long long LEAST_ROOM_FOR_A_FLUSH = 1024 * 1024;

/// Whether the disk of the file has the room that a flush may take. A flush that finds no room fails the file's
/// close as well, as the library flushes nothing more after a failed flush, and the close would then leave out the
/// metadata that it could still write in the room that is left. Where the room is not known it is taken to be there.
bool roomForAFlush(const std::string& file)
{
  struct statvfs disk = {};
  if (::statvfs(file.c_str(), &disk) != 0)
    return true;
  return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize >= LEAST_ROOM_FOR_A_FLUSH;
}

/// The text of the most specific error on the library's stack of the failed call; empty where it holds none.
std::string innermostLibraryError()
{
  std::string text;
  H5Ewalk2(H5E_DEFAULT, H5E_WALK_UPWARD, [](unsigned n, const H5E_error2_t* error, void* found) -> herr_t {
    if (n == 0 && error->desc != nullptr)
      *static_cast<std::string*>(found) = error->desc;
    return 0;
  }, &text);
  return text;
}

}

HDF5Object::HDF5Object(HDF5Composite* parent, HDF5Compression compression)
  : parent_(parent), compression_(compression)
{
}

HDF5Compression HDF5Object::GetCompression()
{
  if (compression_ == HDF5_COMPRESSION_FROM_PARENT && parent_ != nullptr)
    return parent_->GetCompression();
  return compression_;
}

void HDF5Object::SetError(int code)
{
  if (code == 0)
    return;
  error_ = code;
  if (parent_ != nullptr)
    parent_->SetError(code);
}

int HDF5Object::GetError()
{
  if (error_ == 0 && parent_ != nullptr)
    error_ = parent_->GetError();
  return error_;
}

void HDF5Object::recordClose(herr_t status)
{
  if (status < 0 && GetError() == 0)
    SetError(static_cast<int>(status));
}

HDF5ChunkDeflater* HDF5Object::chunkDeflater()
{
  return parent_ != nullptr ? parent_->chunkDeflater() : nullptr;
}

void HDF5Object::commitBuffered()
{
}

HDF5ObjectList::~HDF5ObjectList()
{
  for (HDF5Object* object : *this)
    delete object;
}

void HDF5Composite::AddChild(HDF5Object* child)
{
  if (children_ == nullptr)
    children_ = std::make_unique<HDF5ObjectList>();
  children_->push_back(child);
}

void HDF5Composite::commitBuffered()
{
  if (children_ == nullptr)
    return;
  for (HDF5Object* child : *children_)
  {
    if (child != nullptr)
      child->commitBuffered();
  }
}

void HDF5Composite::closeChildren()
{
  if (children_ == nullptr)
    return;
  for (auto child = children_->rbegin(); child != children_->rend(); ++child)
  {
    if (*child != nullptr)
      (*child)->Close();
  }
  // Children may not register while the list is deleted: it is detached first and goes on return.
  const std::unique_ptr<HDF5ObjectList> children = std::move(children_);
}

/// A name that an HDF5File of this process writes: the library, which refuses to create a file it holds open, sees
/// only the new file beside it, so the files themselves refuse a second writer of one name, whose close would
/// replace what the first one wrote.
class HDF5NameInUse
{
public:
  /// Takes the name, when no other file holds it; `taken` tells whether it did.
  explicit HDF5NameInUse(const std::string& name)
    : name_(heldName(name))
  {
    const std::lock_guard<std::mutex> lock(guard());
    taken_ = held().insert(name_).second;
  }
  ~HDF5NameInUse()
  {
    const std::lock_guard<std::mutex> lock(guard());
    if (taken_)
      held().erase(name_);
  }
  HDF5NameInUse(const HDF5NameInUse&) = delete;
  HDF5NameInUse& operator=(const HDF5NameInUse&) = delete;

  bool taken() const { return taken_; }

private:
  /// The name as the file system finds it, so that two spellings of one file are one name.
  static std::string heldName(const std::string& name)
  {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(name, error);
    return error ? name : canonical.string();
  }
  static std::mutex& guard()
  {
    static std::mutex mutex;
    return mutex;
  }
  static std::set<std::string>& held()
  {
    static std::set<std::string> names;
    return names;
  }

  const std::string name_;
  bool taken_ = false;
};

HDF5File::HDF5File(const std::string& name, HDF5Compression compression, hid_t accessList,
  kelCore::AtomicFileWriter::LaterFile laterFile)
  : HDF5Composite(nullptr, compression == HDF5_COMPRESSION_FROM_PARENT ? HDF5_COMPRESSION_NONE : compression),
    nameInUse_(std::make_unique<HDF5NameInUse>(name))
{
  H5check_version(H5_VERS_MAJOR, H5_VERS_MINOR, H5_VERS_RELEASE);
  H5open();
  // The library would print the stack of each of its failed calls on the standard error stream of the
  // writing thread, a hundred lines under the one notice that tells the user what became of the file.
  // Each failure reaches the tree's owner through its error and its reason instead.
  H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
  if (!nameInUse_->taken())
  {
    error_ = -1;
    createFailure_ = "the file is being written by this program already";
    return;
  }
  replacement_ =
    std::make_unique<kelCore::AtomicFileWriter::Replacement>(name, kelCore::AtomicFileWriter::UNFINISHED, laterFile);
  if (replacement_->openError() != 0)
  {
    error_ = -1;
    createCause_ = replacement_->openError();
    createFailure_ = std::strerror(createCause_);
    return;
  }
  // The replacement locks the new file as long as it is written, so that one left by a writer that ended before its
  // close is told from one being written: the library's own lock of the file, which would meet that one, is left out.
  const hid_t access = accessList == H5P_DEFAULT ? H5Pcreate(H5P_FILE_ACCESS) : H5Pcopy(accessList);
  H5Pset_file_locking(access, false, true);
  errno = 0;
  const hid_t file = H5Fcreate(replacement_->fileName().c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, access);
  H5Pclose(access);
  if (file < 0)
  {
    error_ = static_cast<int>(file);
    createCause_ = errno;
    createFailure_ = errno != 0 ? std::strerror(errno) : innermostLibraryError();
  }
  else
    file_ = file;
}

HDF5File::~HDF5File()
{
  Close();
}

std::string HDF5File::keepIncomplete()
{
  return error_ != 0 && replacement_ ? replacement_->keep() : std::string();
}

long HDF5File::GetDataSet()
{
  return file_;
}

HDF5Compression HDF5File::GetCompression()
{
  return compression_;
}

void HDF5File::SetError(int code)
{
  if (code != 0)
    error_ = code;
}

int HDF5File::GetError()
{
  return error_;
}

void HDF5File::Close()
{
  closeChildren();
  // Every dataset wrote its chunks in flight as it closed.
  deflater_.reset();
  if (file_ != 0)
  {
    // The file's metadata is written here: a close that fails leaves the file incomplete.
    recordClose(H5Fclose(file_));
    file_ = 0;
    // Only a file the library wrote completely takes the named one's place.
    if (error_ == 0 && !replacement_->commit(replaceFailure_))
      error_ = -1;
  }
  nameInUse_.reset();
}

bool HDF5File::flush()
{
  if (file_ == 0 || error_ != 0 || !roomForAFlush(replacement_->fileName()))
    return false;
  commitBuffered();
  if (error_ == 0)
    recordClose(H5Fflush(file_, H5F_SCOPE_GLOBAL));
  return error_ == 0;
}

HDF5ChunkDeflater* HDF5File::chunkDeflater()
{
  if (!deflater_)
    deflater_ = std::make_unique<HDF5ChunkDeflater>(HDF5ChunkDeflater::workersForThisMachine());
  return deflater_.get();
}

HDF5Group::HDF5Group(HDF5Composite* parent, const std::string& name, HDF5Compression compression)
  : HDF5Composite(parent, compression), name_(name)
{
  parent_->AddChild(this);
}

HDF5Group::~HDF5Group()
{
  Close();
}

long HDF5Group::GetDataSet()
{
  if (GetError() != 0)
    return 0;
  if (group_ == 0)
  {
    const hid_t group = H5Gcreate2(parent_->GetDataSet(), name_.c_str(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    if (group < 0)
    {
      SetError(static_cast<int>(group));
      return 0;
    }
    group_ = group;
  }
  return group_;
}

void HDF5Group::Close()
{
  closeChildren();
  if (group_ != 0)
    recordClose(H5Gclose(group_));
  group_ = 0;
}

HDF5Container::HDF5Container(HDF5Composite* parent, const std::string& name, HDF5Compression compression, int rank)
  : HDF5Object(parent, compression), name_(name), rank_(rank)
{
  parent_->AddChild(this);
}

long HDF5Container::GetDataSet()
{
  return dataSet_;
}

void HDF5Container::AddChild(HDF5Object* child)
{
  parent_->AddChild(child);
}

int HDF5Container::GetNumberRows() const
{
  return rowsWritten_;
}

void HDF5Container::commitBuffered()
{
  leastChunkRows_ = bufferRows();
  CommitRows();
  leastChunkRows_ = 0;
  drainChunks_();
}

bool HDF5Container::appendBlock(hsize_t rows, hsize_t columns, const void* data)
{
  if (GetError() != 0 || rows == 0)
    return false;
  const hsize_t count[2] = {rows, columns};
  if (dataSet_ == 0)
  {
    if (type_ == 0)
      type_ = createType();
    const hsize_t maximum[2] = {H5S_UNLIMITED, H5S_UNLIMITED};
    const hid_t space = H5Screate_simple(rank_, count, maximum);
    const hid_t creation = H5Pcreate(H5P_DATASET_CREATE);
    const bool deflated = GetCompression() == HDF5_COMPRESSION_DEFLATE;
    const hsize_t chunk[2] = {std::max(rows, leastChunkRows_), columns};
    herr_t status = H5Pset_chunk(creation, rank_, chunk);
    if (status == 0 && deflated)
      status = H5Pset_deflate(creation, 6);
    hid_t dataSet = status;
    if (status == 0)
      dataSet = H5Dcreate2(parent_->GetDataSet(), name_.c_str(), type_, space, H5P_DEFAULT, creation, H5P_DEFAULT);
    recordClose(H5Pclose(creation));
    if (dataSet < 0)
    {
      H5Sclose(space);
      SetError(static_cast<int>(dataSet));
      return false;
    }
    dataSet_ = dataSet;
    memorySpace_ = space;
    std::copy(count, count + 2, dimensions_);
    std::copy(count, count + 2, memoryDimensions_);
    fileSpace_ = H5Dget_space(dataSet_);
    // The deflater writes the bytes as they are: elements that hold pointers (variable-length strings)
    // need the library's conversion.
    chunkRows_ = chunk[0];
    elementBytes_ = H5Tget_size(type_);
    deflatesChunks_ =
      deflated && rank_ == 1 && H5Tis_variable_str(type_) == 0 && H5Tdetect_class(type_, H5T_VLEN) == 0;
  }
  else
  {
    dimensions_[0] += rows;
    dimensions_[1] = columns;
    H5Dset_extent(dataSet_, dimensions_);
    recordClose(H5Sclose(fileSpace_));
    fileSpace_ = H5Dget_space(dataSet_);
    if (!std::equal(count, count + rank_, memoryDimensions_))
    {
      recordClose(H5Sclose(memorySpace_));
      memorySpace_ = H5Screate_simple(rank_, count, nullptr);
      std::copy(count, count + 2, memoryDimensions_);
    }
  }
  const hsize_t start[2] = {dimensions_[0] - rows, 0};
  if (fillsDeflatedChunk_(rows, start[0]))
  {
    deflater_ = chunkDeflater();
    deflater_->submit(this, dataSet_, start, data, static_cast<size_t>(rows) * elementBytes_);
    return GetError() == 0;
  }
  drainChunks_();
  herr_t status = H5Sselect_hyperslab(fileSpace_, H5S_SELECT_SET, start, nullptr, count, nullptr);
  if (status == 0)
    status = H5Dwrite(dataSet_, type_, memorySpace_, fileSpace_, H5P_DEFAULT, data);
  if (status != 0)
  {
    SetError(status);
    return false;
  }
  return true;
}

bool HDF5Container::fillsDeflatedChunk_(hsize_t rows, hsize_t start) const
{
  return deflatesChunks_ && rows == chunkRows_ && start % chunkRows_ == 0;
}

void HDF5Container::drainChunks_()
{
  if (deflater_ != nullptr)
    deflater_->drain();
}

bool HDF5Container::widenDataSet(hsize_t columns)
{
  if (dataSet_ == 0)
    return true;
  dimensions_[1] = columns;
  const herr_t status = H5Dset_extent(dataSet_, dimensions_);
  if (status != 0)
  {
    SetError(status);
    return false;
  }
  return true;
}

void HDF5Container::releaseDataSet()
{
  drainChunks_();
  deflater_ = nullptr;
  for (hid_t* space : {&memorySpace_, &fileSpace_})
  {
    if (*space > 0)
      recordClose(H5Sclose(*space));
    *space = 0;
  }
  if (type_ > 0)
    recordClose(H5Tclose(type_));
  type_ = 0;
  // The chunks still in the library's cache are written here.
  if (dataSet_ > 0)
    recordClose(H5Dclose(dataSet_));
  dataSet_ = 0;
}

namespace
{

/// Writes one value of the type (a copy of the base type, sized when stringSize is nonzero) as a
/// scalar dataset.
int addScalar(HDF5Composite* composite, const std::string& name, hid_t baseType, size_t stringSize, const void* value)
{
  const int error = composite->GetError();
  if (error != 0)
    return error;
  const hid_t space = H5Screate(H5S_SCALAR);
  const hid_t type = H5Tcopy(baseType);
  herr_t status = stringSize == 0 ? 0 : H5Tset_size(type, stringSize) < 0 ? -1 : 0;
  if (status == 0)
  {
    const hid_t dataSet = H5Dcreate2(composite->GetDataSet(), name.c_str(), type, space, H5P_DEFAULT, H5P_DEFAULT,
      H5P_DEFAULT);
    if (dataSet < 0)
    {
      H5Sclose(space);
      H5Tclose(type);
      composite->SetError(static_cast<int>(dataSet));
      return static_cast<int>(dataSet);
    }
    status = H5Dwrite(dataSet, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, value);
    // The value may still be in the library's buffer: its close writes it.
    const herr_t closed = H5Dclose(dataSet);
    if (status == 0)
      status = closed;
  }
  for (const herr_t closed : {H5Sclose(space), H5Tclose(type)})
  {
    if (status == 0)
      status = closed;
  }
  composite->SetError(status);
  return status;
}

}

int HDF5AddScalar(HDF5Composite* composite, const std::string& name, const std::string& value)
{
  return addScalar(composite, name, H5T_C_S1, value.size() + 1, value.c_str());
}

int HDF5AddScalar(HDF5Composite* composite, const std::string& name, double value)
{
  return addScalar(composite, name, H5T_NATIVE_DOUBLE, 0, &value);
}

int HDF5AddScalar(HDF5Composite* composite, const std::string& name, float value)
{
  return addScalar(composite, name, H5T_NATIVE_FLOAT, 0, &value);
}

int HDF5AddScalar(HDF5Composite* composite, const std::string& name, short value)
{
  return addScalar(composite, name, H5T_NATIVE_SHORT, 0, &value);
}

int HDF5AddScalar(HDF5Composite* composite, const std::string& name, unsigned short value)
{
  return addScalar(composite, name, H5T_NATIVE_USHORT, 0, &value);
}

int HDF5AddScalar(HDF5Composite* composite, const std::string& name, int value)
{
  return addScalar(composite, name, H5T_NATIVE_INT, 0, &value);
}

int HDF5AddScalar(HDF5Composite* composite, const std::string& name, unsigned int value)
{
  return addScalar(composite, name, H5T_NATIVE_UINT, 0, &value);
}

int HDF5AddScalar(HDF5Composite* composite, const std::string& name, long value)
{
  return addScalar(composite, name, H5T_NATIVE_LONG, 0, &value);
}

int HDF5AddScalar(HDF5Composite* composite, const std::string& name, unsigned long value)
{
  return addScalar(composite, name, H5T_NATIVE_ULONG, 0, &value);
}

int HDF5AddScalar(HDF5Composite* composite, const std::string& name, bool value)
{
  char text[8] = {};
  std::string(value ? "True" : "False").copy(text, sizeof(text));
  return addScalar(composite, name, H5T_C_S1, sizeof(text), text);
}
