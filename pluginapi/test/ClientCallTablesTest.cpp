// The tests of the tables of client calls. Each test file of a subject
// instantiates them over its own table, INSTANTIATE_TEST_SUITE_P(Subject, ...);
// they are defined once here, for all the subjects of the test program.
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/DataStructCase.h"

namespace PITest
{

TEST_P(CatchAllCall, SendsItsRecordAndReadsTheAnswer)
{
  expectCatchAllCall(GetParam());
}

TEST_P(PlainCall, SendsItsRecordAndReadsTheAnswer)
{
  expectPlainCall(GetParam());
}

TEST_P(DataStructCall, SendsItsRecordAndReadsTheAnswer)
{
  expectDataStructCall(GetParam());
}

}
