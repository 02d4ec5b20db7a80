#pragma once

#include <map>
#include <stdexcept>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIORVANEPreferences.h"

namespace PIServerTest
{

/// An entity status call-back that keeps every change it hears and, when told to, throws.
class RecordingStatusCallback : public PIORVANE::EntityStatusCallback
{
public:
  using Changes = std::map<DOVeri::UniqueID_t, bool>;

  void change(const Changes& statuses) override
  {
    heard.push_back(statuses);
    if (throws)
      throw std::runtime_error("status call-back failed");
  }
  std::vector<Changes> heard;
  bool throws = false;
};

}
