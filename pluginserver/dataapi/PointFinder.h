#pragma once

#include "kelData/DataSlice.h"
#include "kelData/Interpolator.h"
#include "pluginapi/DOVeriTypes.h"

namespace PIServer
{

/**
 * Picks one record of an entity's time-ordered slice by retrieval method:
 * the record at a time or one interpolated between its neighbours, the next
 * or previous record (inclusive or not), the first, the last or the current
 * one. Records that share a time keep the slice's order; at their time the
 * interpolating read finds the last of them. Built on the stack
 * for one read; an interpolated record lands in the result record, which the
 * caller owns for the length of the read.
 */
template <class Update>
class PointFinder
{
public:
  /// Searches the slice; holdLast (live mode) answers the last record for a time after it.
  PointFinder(const kelData::DataSlice<Update>& slice, bool holdLast, kelData::Interpolator* interpolator,
              Update* result)
    : slice_(slice), holdLast_(holdLast), interpolator_(interpolator), result_(result)
  {
  }

  /// The record the method picks at the time; null when none.
  const Update* find(double time, DOVeri::DOVeriRetrievalMethod_t method) const
  {
    switch (method)
    {
    case DOVeri::PI_RETRIEVE_INTERPOLATE:
    {
      auto after = slice_.lower_bound(time);
      const Update* next = after.next();
      auto before = slice_.upper_bound(time);
      const Update* previous = before.previous();
      if (next && previous)
      {
        if (next == previous)
          return next;
        if (!interpolator_ || !result_)
          return nullptr;
        // Records that share the time: the last of them holds there, as it does in the slice's own record of the
        // time, so that a value it holds is drawn at its time where the first of them lacks it.
        if (previous->time() == next->time())
          return previous;
        interpolator_->interpolate(time, *previous, *next, result_);
        return result_;
      }
      return holdLast_ ? previous : nullptr;
    }
    case DOVeri::PI_RETRIEVE_NEXT:
      return slice_.upper_bound(time).next();
    case DOVeri::PI_RETRIEVE_PREVIOUS:
      return slice_.lower_bound(time).previous();
    case DOVeri::PI_RETRIEVE_NEXT_INCLUSIVE:
      return slice_.lower_bound(time).next();
    case DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE:
      return slice_.upper_bound(time).previous();
    case DOVeri::PI_RETRIEVE_FIRST:
    {
      typename kelData::DataSlice<Update>::Iterator it(slice_);
      it.toFront();
      return it.next();
    }
    case DOVeri::PI_RETRIEVE_LAST:
    {
      typename kelData::DataSlice<Update>::Iterator it(slice_);
      it.toBack();
      return it.previous();
    }
    case DOVeri::PI_RETRIEVE_CURRENT:
      return slice_.current();
    default:
      return nullptr;
    }
  }

private:
  const kelData::DataSlice<Update>& slice_;
  bool holdLast_;
  kelData::Interpolator* interpolator_;
  Update* result_;
};

}
