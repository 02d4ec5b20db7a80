#pragma once

// The notifications that plug-in code sends to the host's console, kept by the recording common services of
// a plug-in API context in place of its own. Header-only; the program links pluginServerDispatchTesting.

#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/ZADezuriNotify.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/test/OperationLog.h"
#include "pluginserver/dispatch/test/RecordingZaDezuri.h"

namespace kelTest
{

/// A notification: its severity and text.
using Notice = std::pair<ZADezuri::NotifySeverity, std::string>;

/// Serves the context's common calls with recording ones for its lifetime; the context must not outlive it.
class NoticeRecorder
{
public:
  explicit NoticeRecorder(PIServer::PluginApiContext& context)
  {
    context.setZaDezuri(std::make_shared<PIServerTest::RecordingZaDezuri>(calls_));
  }

  /// The notifications since the last call, in the order sent.
  std::vector<Notice> take()
  {
    std::vector<Notice> notices;
    for (const PIServerTest::RecordedOperation& call : calls_.operations())
      if (call.name == "notify")
        notices.emplace_back(static_cast<ZADezuri::NotifySeverity>(std::stoi(call.arguments.at(1))),
          unquoted(call.arguments.at(0)));
    calls_.clear();
    return notices;
  }

  /// The texts of the toasts shown over the view since the last take, in the order shown.
  std::vector<std::string> toasts() const
  {
    std::vector<std::string> texts;
    for (const PIServerTest::RecordedOperation& call : calls_.operations())
      if (call.name == "showToastNotification")
        texts.push_back(unquoted(call.arguments.at(0)));
    return texts;
  }

private:
  static std::string unquoted(const std::string& quoted) { return quoted.substr(1, quoted.size() - 2); }

  PIServerTest::OperationLog calls_;
};

}
