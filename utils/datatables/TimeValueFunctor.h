#pragma once

#include <string>

#include "utils/datatables/Blob.h"

/// Receives a row time and a column value in the column's own type. A result
/// of 0 lets a walk over a column go on; any other result stops it and is
/// passed back. Every base operator answers 1.
class TimeValueFunctor
{
public:
  virtual ~TimeValueFunctor() = default;

  virtual int operator()(const double&, const unsigned char&) { return 1; }
  virtual int operator()(const double&, const signed char&) { return 1; }
  virtual int operator()(const double&, const unsigned short&) { return 1; }
  virtual int operator()(const double&, const short&) { return 1; }
  virtual int operator()(const double&, const unsigned int&) { return 1; }
  virtual int operator()(const double&, const int&) { return 1; }
  virtual int operator()(const double&, const unsigned long&) { return 1; }
  virtual int operator()(const double&, const long&) { return 1; }
  virtual int operator()(const double&, const float&) { return 1; }
  virtual int operator()(const double&, const double&) { return 1; }
  virtual int operator()(const double&, const std::string&) { return 1; }
  virtual int operator()(const double&, const UTILS::Blob&) { return 1; }
};
