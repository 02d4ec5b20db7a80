#pragma once

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/RecordingHost.h"

/**
 * Table rows for tests of the scenario data calls that send a
 * DOVeri::PI_DATA_STRUCT: the fields the call must send, how a host answers,
 * and the result with and without that answer (shown as text, as in
 * ClientCallCase.h).
 */
namespace PITest
{

/// The fields of a PI_DATA_STRUCT as a stub sends them; the defaults are the record's constructor values.
struct DataStructFields
{
  uint64_t id = 0;
  uint64_t id2 = 0;
  std::string text;
  double value1 = DOVeri::PI_INVALID_DOUBLE;
  double value2 = DOVeri::PI_INVALID_DOUBLE;
  double value3 = DOVeri::PI_INVALID_DOUBLE;
  const void* pointer1 = nullptr; ///< stubAddress() where the stub passes a local's address
  const void* pointer2 = nullptr; ///< stubAddress() where the stub passes a local's address
  int32_t int1 = 0;
  int32_t int2 = 0;
  double time = 0.0;
  int32_t objectType = 0;
};

/// The fields a row expects: the defaults changed by set.
inline DataStructFields fields(const std::function<void(DataStructFields&)>& set)
{
  DataStructFields expected;
  set(expected);
  return expected;
}

/// A call that sends one PI_DATA_STRUCT record.
struct DataStructCase
{
  const char* name;
  std::function<std::string()> call; ///< makes the call and shows its result ("" for none)
  PIServerFunctions_t code;
  DataStructFields sent;
  std::function<void*(DOVeri::PI_DATA_STRUCT&)> answer; ///< what an answering host writes and returns
  std::string unanswered; ///< the result when the host leaves the record untouched
  std::string answered;   ///< the result after answer
};

inline void PrintTo(const DataStructCase& row, std::ostream* out)
{
  *out << row.name;
}

/// Answers without writing anything, returning result.
inline std::function<void*(DOVeri::PI_DATA_STRUCT&)> answersOnly(void* result)
{
  return [=](DOVeri::PI_DATA_STRUCT&) { return result; };
}

/// Answers by changing the record, returning null.
inline std::function<void*(DOVeri::PI_DATA_STRUCT&)> writesFields(std::function<void(DOVeri::PI_DATA_STRUCT&)> write)
{
  return [=](DOVeri::PI_DATA_STRUCT& record) -> void* {
    write(record);
    return nullptr;
  };
}

inline void expectPointer(const void* expected, const void* sent, const char* what)
{
  if (expected == stubAddress())
    EXPECT_NE(nullptr, sent) << what;
  else
    EXPECT_EQ(expected, sent) << what;
}

/// Makes the row's call against a host that serves nothing, checking the one record it sends, then against one
/// that answers as the row says.
inline void expectDataStructCall(const DataStructCase& row)
{
  {
    RecordingHost host;
    EXPECT_EQ(row.unanswered, row.call()) << "unanswered";
    const std::vector<RecordedRequest> calls = host.callsOf(row.code);
    ASSERT_EQ(1u, calls.size());
    const RecordedRequest& sent = calls[0];
    const DataStructFields& expected = row.sent;
    EXPECT_EQ(RecordForm::DataStruct, sent.form);
    EXPECT_EQ(expected.id, sent.id);
    EXPECT_EQ(expected.id2, sent.id2);
    EXPECT_EQ(expected.text, sent.text);
    EXPECT_EQ(expected.value1, sent.value1);
    EXPECT_EQ(expected.value2, sent.value2);
    EXPECT_EQ(expected.value3, sent.value3);
    expectPointer(expected.pointer1, sent.pointer1, "pointer1");
    expectPointer(expected.pointer2, sent.pointer2, "pointer2");
    EXPECT_EQ(expected.int1, sent.int1);
    EXPECT_EQ(expected.int2, sent.int2);
    EXPECT_EQ(expected.time, sent.time);
    EXPECT_EQ(expected.objectType, sent.objectType);
  }
  {
    RecordingHost host;
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(row.code, row.answer);
    EXPECT_EQ(row.answered, row.call()) << "answered";
  }
}

/// The test of a table of data-struct calls (ClientCallTablesTest.cpp): a test file instantiates it over its table,
/// named after its subject.
class DataStructCall : public testing::TestWithParam<DataStructCase>
{
};

}
