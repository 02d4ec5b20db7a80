#pragma once

#include <string>
#include <vector>

namespace UTILS
{

/// A branch of the Windows registry. The registry exists only on Windows: on this
/// platform every operation does nothing and returns 1, the failure value (0 is
/// success), so callers build unchanged and take every read as "not found".
class RegistryBranch
{
public:
  /// The registry branches; 2 is the per-user branch.
  enum BranchName : int
  {
    CURRENT_USER = 2
  };

  /// How a key is opened.
  enum ReadWriteFlag : int
  {
    READ_ONLY,
    READ_WRITE
  };

  /// A branch with no key open.
  explicit RegistryBranch(BranchName branchName);
  virtual ~RegistryBranch();

  /// The branch this object was built for.
  BranchName branchName() const;

  /// Opens the key below the branch; 1 (nothing to open on this platform).
  int open(const std::string& keyPath, ReadWriteFlag readWriteFlag);
  /// Closes the open key; 1 on this platform.
  int close();
  /// Reads a value's bytes and size; 1 on this platform, leaving both untouched.
  int readData(const std::string& valueName, std::vector<unsigned char>& bytes, unsigned long& size);
  /// Writes `length` bytes of `data` as a value of registry type `type`; 1 on this platform.
  int writeValue(const std::string& valueName, const void* data, unsigned long length, unsigned long type);
  /// Writes the bytes as a value of registry type `type`; 1 on this platform.
  int writeValue(const std::string& valueName, const std::vector<unsigned char>& bytes, unsigned long type);

private:
  [[maybe_unused]] void* key_; ///< The open key's handle on Windows; always null here.
  BranchName branchName_;
};

/// The per-user branch of the Windows registry; inert on this platform.
class HkcuRegistry : public RegistryBranch
{
public:
  /// A registry branch on branch number 2.
  HkcuRegistry();

  /// Removes the key and everything below it; 1 on this platform.
  int removeKey(const std::string& keyPath);
  /// Tells the running programs that the environment changed, waiting at most `timeout` ms; 1 on this platform.
  int broadcastEnvironmentChanges(unsigned int timeout);
};

}
