/*
 * Keeps one iterator inside the object's own room: copying clones it there, and assignment
 * destroys the old one first. Stepping and comparing forward to the held iterator.
 */
#include "utils/datatables/SubTableRowIter.h"

SubTableRowIter::SubTableRowIter(const SubTableRowIter& other)
{
  copyFrom_(other);
}

SubTableRowIter& SubTableRowIter::operator=(const SubTableRowIter& other)
{
  if (&other != this)
  {
    destroyIter_();
    copyFrom_(other);
  }
  return *this;
}

SubTableRowIter::~SubTableRowIter()
{
  destroyIter_();
}

SubTableRowIter& SubTableRowIter::operator++()
{
  if (iter_ != nullptr)
    ++*iter_;
  return *this;
}

SubTableRowIter& SubTableRowIter::operator--()
{
  if (iter_ != nullptr)
    --*iter_;
  return *this;
}

SubTableRowIter SubTableRowIter::operator++(int)
{
  SubTableRowIter copy(*this);
  ++*this;
  return copy;
}

SubTableRowIter SubTableRowIter::operator--(int)
{
  SubTableRowIter copy(*this);
  --*this;
  return copy;
}

bool SubTableRowIter::operator==(const SubTableRowIter& other) const
{
  return iter_ != nullptr && other.iter_ != nullptr && iter_->equals(other.iter_);
}

bool SubTableRowIter::operator<(const SubTableRowIter& other) const
{
  return iter_ != nullptr && other.iter_ != nullptr && iter_->less(other.iter_);
}

void SubTableRowIter::copyFrom_(const SubTableRowIter& other)
{
  // Leaving early keeps both members as they are, which is null here: by their initializers in the
  // constructor, by destroyIter_ in assignment.
  if (other.copyInRoom_ == nullptr)
    return;
  iter_ = other.copyInRoom_(*other.iter_, room_);
  copyInRoom_ = other.copyInRoom_;
}

void SubTableRowIter::destroyIter_()
{
  // The iterator was built in room_ by placement new, so just its destructor runs and no memory is
  // released.
  if (iter_ != nullptr)
    iter_->~BaseTimeContainerIter();
  iter_ = nullptr;
  copyInRoom_ = nullptr;
}
