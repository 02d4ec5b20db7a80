#pragma once

#include "kelVis/LabelContentCallback.h"

namespace kelVis {

/// The label content of an entity that has none of its own: no text besides the name.
class NullEntityCallback : public LabelContentCallback
{
protected:
  ~NullEntityCallback() override = default;
};

}
