#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/PIVisualOptions.h"

class FunctorTwoParams__;

/**
 * Base of every request record. Owns a visual options block with the
 * defaults of PI_VISUAL_OPTIONS; calls that create widgets overwrite it with
 * the widget's own layout. A record lives on the stub's stack for one call and
 * is never copied (a copy would share the block).
 */
class PI_DATA_BASE_CLASS
{
public:
  PI_DATA_BASE_CLASS();
  virtual ~PI_DATA_BASE_CLASS();
  PI_DATA_BASE_CLASS(const PI_DATA_BASE_CLASS&) = delete;
  PI_DATA_BASE_CLASS& operator=(const PI_DATA_BASE_CLASS&) = delete;

  PI_VISUAL_OPTIONS* options; ///< the record's own options block, never null
};

/**
 * The general record: four lists of arguments and result slots. For a code
 * with sub-functions ints[0] is the selector. Results that need a variable of
 * the caller travel as its address in pointers.
 */
class PI_DATA_CATCHALL : public PI_DATA_BASE_CLASS
{
public:
  std::vector<double> doubles;
  std::vector<int32_t> ints;
  std::vector<std::string> strings;
  std::vector<void*> pointers;
};

// Pointer-first records: the first member is as a rule the host handle of the
// widget or parent the call concerns; the others follow the record's name.

class PI_DATA_POINTER_AND_OPTS : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
};

class PI_DATA_POINTER_AND_BOOL : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  bool boolValue = false;
};

class PI_DATA_POINTER_AND_INT : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  int32_t intValue = 0;
};

class PI_DATA_POINTER_AND_DOUBLE : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  double doubleValue = 0.0;
};

class PI_DATA_POINTER_AND_FUNCTION : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  FunctorTwoParams__* function = nullptr;
};

class PI_DATA_POINTER_AND_POINTER : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  void* pointer2 = nullptr;
};

class PI_DATA_POINTER_AND_STRING : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  std::string text;
};

class PI_DATA_POINTER_INT_AND_BOOL : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  int32_t intValue = 0;
  bool boolValue = false;
};

class PI_DATA_POINTER_INT_AND_FUNCTION : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  int32_t intValue = 0;
  FunctorTwoParams__* function = nullptr;
};

class PI_DATA_POINTER_INT_AND_STRING : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  int32_t intValue = 0;
  std::string text;
};

class PI_DATA_POINTER_POINTER_AND_INT : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  void* pointer2 = nullptr;
  int32_t intValue = 0;
};

class PI_DATA_POINTER_STRING_AND_FUNCTION : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  std::string text;
  FunctorTwoParams__* function = nullptr;
};

class PI_DATA_POINTER_STRING_AND_STRING : public PI_DATA_BASE_CLASS
{
public:
  void* pointer = nullptr;
  std::string text;
  std::string text2;
};

/// Registration of a file handler (patterns and description) or of a network handler (description only).
class PI_REGISTER_HANDLER_DATA : public PI_DATA_BASE_CLASS
{
public:
  std::string filePatterns; ///< file-name patterns; empty for a network handler
  std::string description;  ///< the handler's description
  uint32_t priority = 0;    ///< the file handler's priority; 0 for a network handler
};
