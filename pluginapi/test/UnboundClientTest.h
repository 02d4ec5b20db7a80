#pragma once

#include <gtest/gtest.h>
#include <string>
#include "pluginapi/PIBase.h"

namespace PITest
{

/// What the client library reports on standard error for every request made while no host is bound.
inline const std::string NO_FUNCTION_MAP =
  "Invalid Plug-in API Support Function Map.  Plug-in API calls are being made outside of the context of a loaded "
  "plug-in.\nAPI service request has not been processed.\n";

/// Runs the test without any host: the client library is unbound, as in a process that loaded no
/// plug-in; the binding before the test is restored after it.
class UnboundClientTest : public ::testing::Test
{
protected:
  void SetUp() override { PIBase::bindFunctionMap(nullptr, nullptr); }
  void TearDown() override { PIBase::bindFunctionMap(previousFunctionMap_, previousThis_); }

private:
  Functor__* previousFunctionMap_ = g_FunctionMap;
  void* previousThis_ = g_This;
};

}
