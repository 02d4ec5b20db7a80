/*
 * Ignores the entity it is told to select, so currentSelection keeps answering 0.
 */
#pragma once

#include "app/extensions/Selection.h"

namespace Orvane { namespace Extensions {

/// Never has a selection.
class NullSelection : public Selection
{
public:
  uint64_t currentSelection() const override { return 0; }
  void setSelection(uint64_t) override {}
  void clearSelection() override {}
};

} }
