#include "pluginapi/test/RecordingHost.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace PITest
{

namespace
{

char g_defaultContextTag;

/// The selector of the console requests that carry a message (ints {2, severity}, strings {text, channel}).
constexpr int NOTIFY_SELECTOR = 2;

// Pointer-first records: the leading pointer, then whichever of the other
// members the record type has (their names are the same in every record).
#define COPY_MEMBER_IF_PRESENT(member)                                                              \
  template <typename Record>                                                                        \
  auto copy_##member(const Record& r, RecordedRequest& s, int)->decltype(void(r.member))           \
  {                                                                                                 \
    s.member = r.member;                                                                            \
  }                                                                                                 \
  template <typename Record>                                                                        \
  void copy_##member(const Record&, RecordedRequest&, long)                                         \
  {                                                                                                 \
  }
COPY_MEMBER_IF_PRESENT(pointer2)
COPY_MEMBER_IF_PRESENT(intValue)
COPY_MEMBER_IF_PRESENT(boolValue)
COPY_MEMBER_IF_PRESENT(doubleValue)
COPY_MEMBER_IF_PRESENT(function)
COPY_MEMBER_IF_PRESENT(text)
COPY_MEMBER_IF_PRESENT(text2)
#undef COPY_MEMBER_IF_PRESENT

template <typename Record>
void snapshotPointerRecord(void* record, RecordedRequest& out)
{
  const auto& r = *static_cast<const Record*>(record);
  out.pointer = r.pointer;
  copy_pointer2(r, out, 0);
  copy_intValue(r, out, 0);
  copy_boolValue(r, out, 0);
  copy_doubleValue(r, out, 0);
  copy_function(r, out, 0);
  copy_text(r, out, 0);
  copy_text2(r, out, 0);
}

void snapshotCatchAll(void* record, RecordedRequest& out)
{
  const auto& r = *static_cast<const PI_DATA_CATCHALL*>(record);
  out.doubles = r.doubles;
  out.ints = r.ints;
  out.strings = r.strings;
  out.pointers = r.pointers;
}

void snapshotDataStruct(void* record, RecordedRequest& out)
{
  const auto& r = *static_cast<const DOVeri::PI_DATA_STRUCT*>(record);
  out.id = r.id;
  out.id2 = r.id2;
  out.text = r.text;
  out.value1 = r.value1;
  out.value2 = r.value2;
  out.value3 = r.value3;
  out.pointer1 = r.pointer1;
  out.pointer2 = r.pointer2;
  out.int1 = r.int1;
  out.int2 = r.int2;
  out.time = r.time;
  out.objectType = r.objectType;
}

void snapshotRegisterHandler(void* record, RecordedRequest& out)
{
  const auto& r = *static_cast<const PI_REGISTER_HANDLER_DATA*>(record);
  out.filePatterns = r.filePatterns;
  out.description = r.description;
  out.priority = r.priority;
}

using Snapshot = void (*)(void* record, RecordedRequest& out);

/// The argument form of a range of codes; the first range that holds a code decides.
struct FormRange
{
  int first;
  int last;
  RecordForm form;
  Snapshot snapshot;
};

template <typename Record>
constexpr FormRange pointerRecord(int first, int last)
{
  return {first, last, RecordForm::PointerRecord, &snapshotPointerRecord<Record>};
}
template <typename Record>
constexpr FormRange pointerRecord(int code)
{
  return pointerRecord<Record>(code, code);
}
constexpr FormRange catchAll(int first, int last) { return {first, last, RecordForm::CatchAll, &snapshotCatchAll}; }
constexpr FormRange catchAll(int code) { return catchAll(code, code); }
constexpr FormRange dataStruct(int first, int last) { return {first, last, RecordForm::DataStruct, &snapshotDataStruct}; }
constexpr FormRange dataStruct(int code) { return dataStruct(code, code); }

// Which record each code takes; codes in none of the ranges take a plain argument.
const FormRange FORM_RANGES[] = {
  catchAll(15, 16), catchAll(127), catchAll(155), catchAll(157, 168), catchAll(171), catchAll(200),
  catchAll(244, 247), catchAll(252, 254), catchAll(257, 258), catchAll(260, 265), catchAll(267, 280),
  catchAll(308, 309), catchAll(315), catchAll(317, 327),
  pointerRecord<PI_DATA_POINTER_AND_POINTER>(401, 402),
  catchAll(403, 410), catchAll(412, 499), // 411 carries the address of a bare int
  {500, 501, RecordForm::RegisterHandler, &snapshotRegisterHandler},
  catchAll(502, 599),
  dataStruct(215), dataStruct(220, 233), dataStruct(238, 242), dataStruct(248, 250), dataStruct(255, 256),
  dataStruct(266),
  pointerRecord<PI_DATA_POINTER_AND_POINTER>(100),
  pointerRecord<PI_DATA_POINTER_STRING_AND_STRING>(101),
  pointerRecord<PI_DATA_POINTER_AND_STRING>(102, 103),
  pointerRecord<PI_DATA_POINTER_STRING_AND_FUNCTION>(105, 106),
  pointerRecord<PI_DATA_POINTER_AND_OPTS>(108, 109),
  pointerRecord<PI_DATA_POINTER_AND_STRING>(110),
  pointerRecord<PI_DATA_POINTER_AND_INT>(111, 112),
  pointerRecord<PI_DATA_POINTER_AND_OPTS>(113),
  pointerRecord<PI_DATA_POINTER_AND_STRING>(114),
  pointerRecord<PI_DATA_POINTER_STRING_AND_FUNCTION>(118),
  pointerRecord<PI_DATA_POINTER_INT_AND_FUNCTION>(119),
  pointerRecord<PI_DATA_POINTER_AND_STRING>(120),
  pointerRecord<PI_DATA_POINTER_STRING_AND_FUNCTION>(121, 122),
  pointerRecord<PI_DATA_POINTER_INT_AND_FUNCTION>(123),
  pointerRecord<PI_DATA_POINTER_STRING_AND_FUNCTION>(124),
  pointerRecord<PI_DATA_POINTER_INT_AND_FUNCTION>(125),
  pointerRecord<PI_DATA_POINTER_INT_AND_STRING>(126),
  pointerRecord<PI_DATA_POINTER_AND_INT>(128, 130),
  pointerRecord<PI_DATA_POINTER_INT_AND_BOOL>(131),
  pointerRecord<PI_DATA_POINTER_INT_AND_STRING>(133, 134),
  pointerRecord<PI_DATA_POINTER_AND_INT>(135),
  pointerRecord<PI_DATA_POINTER_POINTER_AND_INT>(136),
  pointerRecord<PI_DATA_POINTER_INT_AND_STRING>(137),
  pointerRecord<PI_DATA_POINTER_AND_INT>(138),
  pointerRecord<PI_DATA_POINTER_INT_AND_STRING>(139),
  pointerRecord<PI_DATA_POINTER_POINTER_AND_INT>(140, 141),
  pointerRecord<PI_DATA_POINTER_AND_BOOL>(143, 145),
  pointerRecord<PI_DATA_POINTER_AND_FUNCTION>(146),
  pointerRecord<PI_DATA_POINTER_AND_INT>(149),
  pointerRecord<PI_DATA_POINTER_AND_DOUBLE>(150),
  pointerRecord<PI_DATA_POINTER_AND_STRING>(151),
  pointerRecord<PI_DATA_POINTER_AND_INT>(152),
  pointerRecord<PI_DATA_POINTER_AND_DOUBLE>(153),
  pointerRecord<PI_DATA_POINTER_AND_STRING>(154),
  pointerRecord<PI_DATA_POINTER_INT_AND_FUNCTION>(169),
  pointerRecord<PI_DATA_POINTER_POINTER_AND_INT>(170),
  pointerRecord<PI_DATA_POINTER_STRING_AND_STRING>(306),
};

const FormRange* rangeOf(PIServerFunctions_t code)
{
  for (const FormRange& range : FORM_RANGES)
    if (code >= range.first && code <= range.last)
      return &range;
  return nullptr;
}

bool isOverrideQuery(const RecordedRequest& request)
{
  return request.code == PI_SERVERFUNC_ENGINE_THISPOINTER && request.selector() == 0;
}

}

int RecordedRequest::selector() const
{
  return form == RecordForm::CatchAll && !ints.empty() ? ints[0] : -1;
}

RecordingHost::RecordingHost(void* context)
  : context_(context), previousFunctionMap_(g_FunctionMap), previousThis_(g_This)
{
  PIBase::bindFunctionMap(this, context);
}

RecordingHost::~RecordingHost()
{
  PIBase::bindFunctionMap(previousFunctionMap_, previousThis_);
}

void* RecordingHost::defaultContext()
{
  return &g_defaultContextTag;
}

void* RecordingHost::operator()(void* context, PIServerFunctions_t code, void* record)
{
  return serve_(context, code, record);
}

void* RecordingHost::Call(void* context, PIServerFunctions_t code, void* record)
{
  return serve_(context, code, record);
}

void RecordingHost::answer(PIServerFunctions_t code, Responder responder)
{
  std::lock_guard<std::mutex> lock(mutex_);
  codeResponders_[code] = std::move(responder);
}

void RecordingHost::answer(PIServerFunctions_t code, int selector, std::function<void*(PI_DATA_CATCHALL&)> responder)
{
  std::lock_guard<std::mutex> lock(mutex_);
  selectorResponders_[{code, selector}] = std::move(responder);
}

void RecordingHost::clearAnswers()
{
  std::lock_guard<std::mutex> lock(mutex_);
  codeResponders_.clear();
  selectorResponders_.clear();
}

void RecordingHost::setServesOverrideStack(bool serves)
{
  std::lock_guard<std::mutex> lock(mutex_);
  servesOverrideStack_ = serves;
}

std::vector<std::string> RecordingHost::overrideStackMessages() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return overrideStackMessages_;
}

std::vector<RecordedRequest> RecordingHost::requests() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

std::vector<RecordedRequest> RecordingHost::calls() const
{
  std::vector<RecordedRequest> result = requests();
  result.erase(std::remove_if(result.begin(), result.end(), isOverrideQuery), result.end());
  return result;
}

std::vector<RecordedRequest> RecordingHost::callsOf(PIServerFunctions_t code) const
{
  std::vector<RecordedRequest> found = calls();
  found.erase(std::remove_if(found.begin(), found.end(), [code](const RecordedRequest& r) { return r.code != code; }),
              found.end());
  return found;
}

std::vector<RecordedRequest> RecordingHost::callsOf(PIServerFunctions_t code, int selector) const
{
  std::vector<RecordedRequest> found = callsOf(code);
  found.erase(std::remove_if(found.begin(), found.end(),
                             [selector](const RecordedRequest& r) { return r.selector() != selector; }),
              found.end());
  return found;
}

std::vector<std::string> RecordingHost::notices(ZADezuri::NotifySeverity severity) const
{
  std::vector<std::string> texts;
  for (const RecordedRequest& call : callsOf(PI_SERVERFUNC_COMMON_NOTIFY, NOTIFY_SELECTOR))
    if (call.ints.size() > 1 && call.ints[1] == severity && !call.strings.empty())
      texts.push_back(call.strings[0]);
  return texts;
}

RecordedRequest RecordingHost::lastCall() const
{
  const std::vector<RecordedRequest> all = calls();
  if (all.empty())
  {
    ADD_FAILURE() << "the host received no call";
    return {};
  }
  return all.back();
}

void RecordingHost::clearRequests()
{
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.clear();
  overrideStackMessages_.clear();
}

void RecordingHost::setRecordsRequests(bool records)
{
  std::lock_guard<std::mutex> lock(mutex_);
  recordsRequests_ = records;
}

RecordForm RecordingHost::formOf(PIServerFunctions_t code)
{
  const FormRange* range = rangeOf(code);
  return range ? range->form : RecordForm::Plain;
}

void* RecordingHost::serve_(void* context, PIServerFunctions_t code, void* record)
{
  RecordedRequest request;
  request.context = context;
  request.code = code;
  request.record = record;
  const FormRange* range = record ? rangeOf(code) : nullptr;
  if (range)
  {
    request.form = range->form;
    request.options = *static_cast<PI_DATA_BASE_CLASS*>(record)->options;
    range->snapshot(record, request);
  }

  Responder responder;
  bool servesOverride = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (recordsRequests_)
      requests_.push_back(request);
    servesOverride = code == PI_SERVERFUNC_ENGINE_THISPOINTER && servesOverrideStack_;
    if (!servesOverride)
      responder = responderFor_(code, record, request.form);
  }

  if (servesOverride)
  {
    const std::string message = overrideStack_.serve(record);
    if (!message.empty())
    {
      std::lock_guard<std::mutex> lock(mutex_);
      overrideStackMessages_.push_back(message);
    }
    return this; // the override handler always answers non-null
  }
  return responder ? responder(record) : nullptr;
}

RecordingHost::Responder RecordingHost::responderFor_(PIServerFunctions_t code, void* record, RecordForm form) const
{
  if (form == RecordForm::CatchAll)
  {
    auto* catchAllRecord = static_cast<PI_DATA_CATCHALL*>(record);
    if (!catchAllRecord->ints.empty())
    {
      const auto found = selectorResponders_.find({code, catchAllRecord->ints[0]});
      if (found != selectorResponders_.end())
        return [respond = found->second](void* r) { return respond(*static_cast<PI_DATA_CATCHALL*>(r)); };
    }
  }
  const auto found = codeResponders_.find(code);
  return found != codeResponders_.end() ? found->second : Responder();
}

}
