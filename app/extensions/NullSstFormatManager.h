/*
 * Answers 1, not done, to loading, adding and removing formats.
 */
#pragma once

#include "app/extensions/SstFormatManager.h"

namespace Orvane { namespace Extensions {

/// Knows no format; outputs are left untouched.
class NullSstFormatManager : public SstFormatManager
{
public:
  int loadSstFormatFile(const std::string&, std::vector<unsigned>*, const std::string&) override { return 1; }
  int removeSstFormat(unsigned) override { return 1; }
  // The id is not written, so a caller must check the status before reading it.
  int addSstFormat(const std::string&, unsigned*, const std::string&) override { return 1; }
  void clear() override {}
  int count() const override { return 0; }
};

} }
