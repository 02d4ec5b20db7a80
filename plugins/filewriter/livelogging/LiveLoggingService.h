#pragma once

#include <string>
#include "pluginapi/ZADezuriServices.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"

namespace FileWriterLib
{

/// The named live-logging service that the file writer offers the host and other plug-ins: its adapter.
class LiveLoggingService : public ZADezuri::Service
{
public:
  ZADezuri::BindableInterface* getInterface() override { return &adapter_; }
  std::string getName() const override;
  LiveLoggingAdapter& adapter() { return adapter_; }

private:
  LiveLoggingAdapter adapter_;
};

}
