#pragma once

namespace UTILS
{

/// How a table limits the data it keeps.
enum EDataLimitType : int
{
  DATA_LIMIT_NONE = 0,
  DATA_LIMIT_POINTS = 1,
  DATA_LIMIT_SECONDS = 2,
  DATA_LIMIT_POINTS_OR_SECONDS = 3
};

/// The names of the limit types, indexed by EDataLimitType.
static const char* const DATA_LIMIT_TYPE_STRING_NONE = "None";
static const char* const DATA_LIMIT_TYPE_STRING_POINTS = "Points";
static const char* const DATA_LIMIT_TYPE_STRING_SECONDS = "Seconds";
static const char* const DATA_LIMIT_TYPE_STRING_POINTS_OR_SECONDS = "PointsOrSeconds";
static const char* const DATA_LIMIT_TYPE_STRINGS[] = {DATA_LIMIT_TYPE_STRING_NONE, DATA_LIMIT_TYPE_STRING_POINTS,
  DATA_LIMIT_TYPE_STRING_SECONDS, DATA_LIMIT_TYPE_STRING_POINTS_OR_SECONDS};

}
