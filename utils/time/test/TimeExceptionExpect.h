#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/time/Exception.h"

namespace kelTest
{

/// Expects the call to throw kelCore::TimeException with exactly this code and message.
template <typename Call>
void expectTimeException(Call call, int code, const std::string& message)
{
  try
  {
    call();
    ADD_FAILURE() << "no kelCore::TimeException; expected code " << code << " \"" << message << "\"";
  }
  catch (const kelCore::TimeException& error)
  {
    EXPECT_EQ(code, error.code());
    EXPECT_EQ(message, error.message());
  }
}

}
