#include "utils/datatables/SubTableRowIter.h"

SubTableRowIter::SubTableRowIter(BaseTimeContainerIter* iter) : iter_(iter) {}

SubTableRowIter::SubTableRowIter(const SubTableRowIter& other)
{
  copyFrom_(other);
}

SubTableRowIter& SubTableRowIter::operator=(const SubTableRowIter& other)
{
  if (&other != this)
  {
    deleteIter_();
    copyFrom_(other);
  }
  return *this;
}

SubTableRowIter::~SubTableRowIter()
{
  deleteIter_();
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

void SubTableRowIter::reset(BaseTimeContainerIter* iter)
{
  deleteIter_();
  iter_ = iter;
}

void SubTableRowIter::copyFrom_(const SubTableRowIter& other)
{
  if (other.copyInRoom_ != nullptr)
  {
    iter_ = other.copyInRoom_(*other.iter_, room_);
    copyInRoom_ = other.copyInRoom_;
  }
  else if (other.iter_ != nullptr)
    iter_ = other.iter_->createCopy();
}

void SubTableRowIter::deleteIter_()
{
  if (copyInRoom_ != nullptr)
    iter_->~BaseTimeContainerIter();
  else
    delete iter_;
  iter_ = nullptr;
  copyInRoom_ = nullptr;
}
