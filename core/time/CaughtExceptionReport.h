#pragma once

namespace kelCore
{

/**
 * Reports the exception being handled (call it only inside a catch block) at
 * the error severity, followed by an end of line, in the form of its kind:
 * "\n< KELCORE EXC > " with the exception's time for the core library's
 * exception, "\n< STD EXC > " for other standard exceptions and
 * "\n< UNKNOWN EXC > " for anything else (both with the system time), each
 * naming the action that was interrupted ("while parsing arguments for
 * Plug-in API"). Times are ordinal texts with two decimals.
 */
void reportCaughtException(const char* action);

}
