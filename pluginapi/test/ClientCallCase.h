#pragma once

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"

/**
 * Table rows for tests of client calls against the recording host. A row
 * names the call, makes it, says what it must send and how a host answers it,
 * and gives the result with and without that answer. Results are compared as
 * text made by shown(), so that calls of every result type share one table.
 */
namespace PITest
{

/// A value as text: bools as true/false, numbers in full precision, pointers in hex.
template <typename T>
std::string shown(const T& value)
{
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::boolalpha << std::setprecision(17) << value;
  return text.str();
}

/// A call-back that does nothing, for the calls that take one.
class NullCallback : public FunctorTwoParams__
{
public:
  long operator()(PIObject*, void*) override { return 0; }
  long Call(PIObject*, void*) override { return 0; }
};

/// Stands in a row's expected pointers for an address that the stub chose (a local of its own).
inline void* stubAddress()
{
  static char tag;
  return &tag;
}

/// Stands in a row's expected pointers for the identifier that the stub passes by the address of its own copy.
inline void* const ID = stubAddress();

/// The caller's object as a row's expected pointer.
inline void* address(const void* object)
{
  return const_cast<void*>(object);
}

/// The interface's invalid double, which unset double results hold.
inline constexpr double UNSET = DOVeri::PI_INVALID_DOUBLE;

/// A call made for its effect: shown as the empty text.
template <typename Call>
std::function<std::string()> effectOf(Call call)
{
  return [call] {
    call();
    return std::string();
  };
}

/// A call's result, shown.
template <typename Call>
std::function<std::string()> resultOf(Call call)
{
  return [call] { return shown(call()); };
}

// Answers of a host to a catch-all record.

/// Writes nothing.
inline std::function<void(PI_DATA_CATCHALL&)> writesNothing()
{
  return [](PI_DATA_CATCHALL&) {};
}
/// Writes value into ints[index].
inline std::function<void(PI_DATA_CATCHALL&)> writesInt(size_t index, int32_t value)
{
  return [=](PI_DATA_CATCHALL& record) { record.ints.at(index) = value; };
}
/// Writes value into doubles[index].
inline std::function<void(PI_DATA_CATCHALL&)> writesDouble(size_t index, double value)
{
  return [=](PI_DATA_CATCHALL& record) { record.doubles.at(index) = value; };
}
/// Writes text into strings[index].
inline std::function<void(PI_DATA_CATCHALL&)> writesString(size_t index, const std::string& text)
{
  return [=](PI_DATA_CATCHALL& record) { record.strings.at(index) = text; };
}
/// Stores a handle in the entry pointers[index] itself.
inline std::function<void(PI_DATA_CATCHALL&)> writesPointer(size_t index, void* handle)
{
  return [=](PI_DATA_CATCHALL& record) { record.pointers.at(index) = handle; };
}
/// Writes value through the address in pointers[index].
template <typename T>
std::function<void(PI_DATA_CATCHALL&)> writesThrough(size_t index, T value)
{
  return [=](PI_DATA_CATCHALL& record) { *static_cast<T*>(record.pointers.at(index)) = value; };
}

/// Applies answer only when the value behind the address in pointers[index] is expected.
template <typename T>
std::function<void(PI_DATA_CATCHALL&)> whenThrough(size_t index, T expected,
                                                   std::function<void(PI_DATA_CATCHALL&)> answer)
{
  return [=](PI_DATA_CATCHALL& record) {
    if (*static_cast<const T*>(record.pointers.at(index)) == expected)
      answer(record);
  };
}
/// Applies first, then second.
inline std::function<void(PI_DATA_CATCHALL&)> both(std::function<void(PI_DATA_CATCHALL&)> first,
                                                  std::function<void(PI_DATA_CATCHALL&)> second)
{
  return [=](PI_DATA_CATCHALL& record) {
    first(record);
    second(record);
  };
}

/// A call that sends one PI_DATA_CATCHALL record.
struct CatchAllCase
{
  const char* name;
  std::function<std::string()> call; ///< makes the call and shows its result ("" for none)
  PIServerFunctions_t code;
  std::vector<int32_t> ints;
  std::vector<double> doubles;
  std::vector<std::string> strings;
  std::vector<void*> pointers; ///< stubAddress() where the stub passes a local's address
  std::function<void(PI_DATA_CATCHALL&)> answer; ///< what an answering host writes
  std::string unanswered; ///< the result when the host leaves the record untouched
  std::string answered;   ///< the result after answer
};

inline void PrintTo(const CatchAllCase& row, std::ostream* out)
{
  *out << row.name;
}

/// The row's name, for the names of parameterised tests.
template <typename Row>
std::string rowName(const testing::TestParamInfo<Row>& info)
{
  return info.param.name;
}

/**
 * Makes the row's call twice: first against a host that serves nothing,
 * checking the one request of the row's code that it sends and the preset
 * result, then against a host that answers as the row says.
 */
inline void expectCatchAllCall(const CatchAllCase& row)
{
  {
    RecordingHost host;
    EXPECT_EQ(row.unanswered, row.call()) << "unanswered";
    const std::vector<RecordedRequest> calls = host.callsOf(row.code);
    ASSERT_EQ(1u, calls.size());
    const RecordedRequest& sent = calls[0];
    EXPECT_EQ(RecordForm::CatchAll, sent.form);
    EXPECT_EQ(row.ints, sent.ints);
    EXPECT_EQ(row.doubles, sent.doubles);
    EXPECT_EQ(row.strings, sent.strings);
    ASSERT_EQ(row.pointers.size(), sent.pointers.size());
    for (size_t i = 0; i < row.pointers.size(); ++i)
    {
      if (row.pointers[i] == stubAddress())
        EXPECT_NE(nullptr, sent.pointers[i]) << "pointers[" << i << "]";
      else
        EXPECT_EQ(row.pointers[i], sent.pointers[i]) << "pointers[" << i << "]";
    }
  }
  {
    RecordingHost host;
    host.answer(row.code, [&row](void* record) -> void* {
      row.answer(*static_cast<PI_DATA_CATCHALL*>(record));
      return nullptr;
    });
    EXPECT_EQ(row.answered, row.call()) << "answered";
  }
}

/// The test of a table of catch-all calls (ClientCallTablesTest.cpp): a test file instantiates it over its table,
/// named after its subject,
/// INSTANTIATE_TEST_SUITE_P(Subject, CatchAllCall, testing::ValuesIn(TABLE), rowName<CatchAllCase>).
class CatchAllCall : public testing::TestWithParam<CatchAllCase>
{
};

/// A call whose record is null, the address of one plain variable, or a text.
struct PlainCase
{
  const char* name;
  std::function<std::string()> call; ///< makes the call and shows its result ("" for none)
  PIServerFunctions_t code;
  std::function<std::string(void* record)> sent; ///< what the record holds on arrival, shown
  std::string expectedSent;
  std::function<void*(void* record)> answer; ///< what an answering host writes and returns
  std::string unanswered;                    ///< the result when the host does not serve the code
  std::string answered;                      ///< the result after answer
};

inline void PrintTo(const PlainCase& row, std::ostream* out)
{
  *out << row.name;
}

// What a plain record holds on arrival, and a host's answers to one.

/// "null" for a null record, else "record".
inline std::string presence(void* record)
{
  return record ? "record" : "null";
}
/// The plain variable of type T that the record points at, shown.
template <typename T>
std::function<std::string(void*)> pointee()
{
  return [](void* record) { return shown(*static_cast<T*>(record)); };
}
/// Writes value into the plain variable and returns null.
template <typename T>
std::function<void*(void*)> writesPlain(T value)
{
  return [=](void* record) -> void* {
    *static_cast<T*>(record) = value;
    return nullptr;
  };
}
/// Returns result, writing nothing.
inline std::function<void*(void*)> returns(void* result)
{
  return [=](void*) { return result; };
}

/// Makes the host answer the application-id query with the given id.
inline void answerApplicationId(RecordingHost& host, int32_t id)
{
  host.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, writesPlain<int32_t>(id));
}

/// Makes the row's call against a host that serves nothing, then against one that answers as the row says.
inline void expectPlainCall(const PlainCase& row)
{
  {
    RecordingHost host;
    EXPECT_EQ(row.unanswered, row.call()) << "unanswered";
    const std::vector<RecordedRequest> calls = host.calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(row.code, calls[0].code);
  }
  {
    RecordingHost host;
    std::string seen;
    host.answer(row.code, [&row, &seen](void* record) {
      seen = row.sent(record);
      return row.answer(record);
    });
    EXPECT_EQ(row.answered, row.call()) << "answered";
    EXPECT_EQ(row.expectedSent, seen) << "sent";
  }
}

/// The test of a table of plain calls (ClientCallTablesTest.cpp): a test file instantiates it over its table, named
/// after its subject.
class PlainCall : public testing::TestWithParam<PlainCase>
{
};

}
