/*
 * Stands in for a bookmark manager when none is installed, failing each request that returns a
 * status with 1.
 */
#pragma once

#include "pluginapi/BookmarkTocManager.h"

namespace Orvane { namespace Extensions {

/// Holds no bookmark; every output is left untouched.
class NullBookmarkTocManager : public BookmarkTocManager
{
public:
  int loadFile(const std::string&, bool) override { return 1; }
  void clear() override {}
  int saveFile(const std::string&) override { return 1; }
  int addBookmarkEvent(double, const std::string&, const std::string&, void**) override { return 1; }
  int getBookmarkEvent(void*, double*, std::string&, std::string&) override { return 1; }
  int removeBookmarkEvent(void*) override { return 1; }
  // The caller's vector is not cleared, so go by the result and not by the vector's contents.
  int getAllBookmarkEvents(std::vector<void*>*) override { return 1; }
  int getBookmarkEventData(void*, double*, std::string&, std::string&) override { return 1; }
};

} }
