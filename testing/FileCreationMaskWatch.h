#pragma once

namespace kelTest
{

/**
 * Counts the calls of umask() that the process makes while the watch lives, by the code under test or any
 * library it uses. A program can learn its file-creation mask through umask() only by setting it, and a
 * file that another thread creates while the mask is changed gets the changed mask: code that only wants to
 * know the mask makes no such call. One watch at a time.
 */
class FileCreationMaskWatch
{
public:
  FileCreationMaskWatch();
  ~FileCreationMaskWatch();
  FileCreationMaskWatch(const FileCreationMaskWatch&) = delete;
  FileCreationMaskWatch& operator=(const FileCreationMaskWatch&) = delete;

  /// The calls of umask() made since the watch began.
  int changes() const;
};

}
