#include "utils/datatables/SubTableRowIter.h"

SubTableRowIter::SubTableRowIter(BaseTimeContainerIter* iter) : iter_(iter) {}

SubTableRowIter::SubTableRowIter(const SubTableRowIter& other)
  : iter_(other.iter_ != nullptr ? other.iter_->createCopy() : nullptr)
{
}

SubTableRowIter& SubTableRowIter::operator=(const SubTableRowIter& other)
{
  if (&other != this)
    reset(other.iter_ != nullptr ? other.iter_->createCopy() : nullptr);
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

double SubTableRowIter::getTime() const
{
  return iter_ != nullptr ? iter_->getTime() : 0.0;
}

bool SubTableRowIter::isValid() const
{
  return iter_ != nullptr && iter_->isValid();
}

void SubTableRowIter::reset(BaseTimeContainerIter* iter)
{
  deleteIter_();
  iter_ = iter;
}

void SubTableRowIter::deleteIter_()
{
  delete iter_;
  iter_ = nullptr;
}
