#pragma once

#include <cfloat>
#include <utility>
#include "kelData/DataSlice.h"

namespace google { namespace protobuf { class Message; } }

namespace kelData {

/// A data slice whose records can all be read by a visitor, and changed in
/// place by a modifier.
template <class T>
class VisitableDataSlice : public DataSlice<T>
{
public:
  /// Reads the records of a slice one by one, in time order.
  class Visitor
  {
  public:
    virtual ~Visitor() = default;
    /// Called once per record.
    virtual void operator()(const T* record) = 0;
  };

  /// Changes stored records in place, one by one.
  class Modifier
  {
  public:
    /// Looks at one stored record and may change it. Returns 1 when the message is
    /// not of the kind the modifier handles (it is left alone), 0 when the record
    /// stays, -1 when it carries nothing any more and is to be dropped.
    virtual int modify(google::protobuf::Message& message) = 0;
    /// The first and last time (both included) of the records it looks at: the others are not handed to it.
    /// Every record by default.
    virtual std::pair<double, double> span() const { return {-DBL_MAX, DBL_MAX}; }
    virtual ~Modifier() = default;
  };

  /// Hands every record to the visitor, in time order.
  virtual void visit(Visitor* visitor) const = 0;
  /// Runs the modifier over every record of its span, in time order, and drops the
  /// records it reports as empty (-1); a record whose time it changed moves to its place.
  virtual void modify(Modifier* modifier) = 0;
};

}
