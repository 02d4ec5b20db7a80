#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/ThisPointerStack.h"
#include "pluginapi/ZADezuriNotify.h"

namespace PITest
{

/// The argument form a function code takes, which tells how a request's record is read.
enum class RecordForm
{
  Plain, ///< no record: null, the address of one plain variable, or a host handle
  CatchAll,
  DataStruct,
  PointerRecord, ///< one of the pointer-first records
  RegisterHandler
};

/// What a stub put into one request record, copied when the request arrived.
struct RecordedRequest
{
  void* context = nullptr;
  PIServerFunctions_t code = PIServerFunctions_t(0);
  void* record = nullptr; ///< the address the stub passed; valid only while the request runs
  RecordForm form = RecordForm::Plain;
  PI_VISUAL_OPTIONS options; ///< the record's options block (defaults for a plain argument)

  // PI_DATA_CATCHALL
  std::vector<double> doubles;
  std::vector<int32_t> ints;
  std::vector<std::string> strings;
  std::vector<void*> pointers;

  // Pointer-first records: the members the record has; the others stay at their defaults.
  void* pointer = nullptr;
  void* pointer2 = nullptr;
  int32_t intValue = 0;
  bool boolValue = false;
  double doubleValue = 0.0;
  FunctorTwoParams__* function = nullptr;
  std::string text;
  std::string text2;

  // PI_REGISTER_HANDLER_DATA
  std::string filePatterns;
  std::string description;
  uint32_t priority = 0;

  // DOVeri::PI_DATA_STRUCT (text above holds its name)
  uint64_t id = 0;
  uint64_t id2 = 0;
  double value1 = 0.0;
  double value2 = 0.0;
  double value3 = 0.0;
  void* pointer1 = nullptr;
  int32_t int1 = 0;
  int32_t int2 = 0;
  double time = 0.0;
  int32_t objectType = 0;

  /// ints[0] of a catch-all record; -1 for any other request or an empty int list.
  int selector() const;
};

/**
 * A host for tests of client calls: a function map that records every
 * request (context, code and a copy of what the record held on arrival) and
 * answers with scripted responders. A request without a responder is left
 * unprocessed: the record stays as sent and the result is null, as with a
 * host that does not know the code. The override stack requests (code 16)
 * are served by a real ThisPointerStack unless switched off.
 *
 * Constructing it binds this copy of the client library to it with the
 * given context; destroying it restores the previous binding.
 */
class RecordingHost : public Functor__
{
public:
  /// Answers one request; the result is what handle returns.
  using Responder = std::function<void*(void* record)>;

  explicit RecordingHost(void* context = defaultContext());
  ~RecordingHost() override;
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  /// The context a host binds when none is given.
  static void* defaultContext();
  /// The context this host bound.
  void* context() const { return context_; }

  void* operator()(void* context, PIServerFunctions_t code, void* record) override;
  void* Call(void* context, PIServerFunctions_t code, void* record) override;

  /// Answers every request of the code.
  void answer(PIServerFunctions_t code, Responder responder);
  /// Answers the catch-all requests of the code whose ints[0] is the selector (before a code-wide responder).
  void answer(PIServerFunctions_t code, int selector, std::function<void*(PI_DATA_CATCHALL&)> responder);
  /// Answers every request of the code with a typed record.
  template <typename Record>
  void answerRecord(PIServerFunctions_t code, std::function<void*(Record&)> responder)
  {
    answer(code, [responder](void* record) { return responder(*static_cast<Record*>(record)); });
  }
  /// Drops every responder: all requests but the override stack ones go unprocessed again.
  void clearAnswers();

  /// Serves (true, the default) or ignores (false) the override stack requests.
  void setServesOverrideStack(bool serves);
  /// The host's override stack.
  PIBase::ThisPointerStack& overrideStack() { return overrideStack_; }
  /// Console messages of rejected override stack requests, in order.
  std::vector<std::string> overrideStackMessages() const;

  /// Every request received, override queries included, in order.
  std::vector<RecordedRequest> requests() const;
  /// The requests without the override queries (code 16 selector 0) that precede every client call.
  std::vector<RecordedRequest> calls() const;
  /// The calls of the code, in order.
  std::vector<RecordedRequest> callsOf(PIServerFunctions_t code) const;
  /// The catch-all calls of the code whose ints[0] is the selector, in order.
  std::vector<RecordedRequest> callsOf(PIServerFunctions_t code, int selector) const;
  /// The texts of the console messages sent with the severity, in order.
  std::vector<std::string> notices(ZADezuri::NotifySeverity severity) const;
  /// The last of calls(); fails the running test when there is none.
  RecordedRequest lastCall() const;
  /// Forgets the recorded requests and messages.
  void clearRequests();
  /// Records the requests it serves (true, the default) or only answers them (false), so that a test of a long
  /// read holds no more than its responders keep.
  void setRecordsRequests(bool records);

  /// The argument form that requests of the code carry.
  static RecordForm formOf(PIServerFunctions_t code);

private:
  void* serve_(void* context, PIServerFunctions_t code, void* record);
  Responder responderFor_(PIServerFunctions_t code, void* record, RecordForm form) const;

  void* context_;
  Functor__* previousFunctionMap_;
  void* previousThis_;
  mutable std::mutex mutex_;
  std::map<int, Responder> codeResponders_;
  std::map<std::pair<int, int>, std::function<void*(PI_DATA_CATCHALL&)>> selectorResponders_;
  bool servesOverrideStack_ = true;
  bool recordsRequests_ = true;
  PIBase::ThisPointerStack overrideStack_;
  std::vector<std::string> overrideStackMessages_;
  std::vector<RecordedRequest> requests_;
};

}
