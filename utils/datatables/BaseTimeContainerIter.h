#pragma once

/// A position in a sub-table's row-time container: a row or the end. Each
/// container kind has its own iterator class; a SubTableRowIter holds one.
class BaseTimeContainerIter
{
public:
  virtual ~BaseTimeContainerIter() = default;

  /// Steps to the next row.
  virtual void operator++() = 0;
  /// Steps to the previous row.
  virtual void operator--() = 0;
  /// True when both address the same position of the same container.
  virtual bool equals(const BaseTimeContainerIter* other) const = 0;
  /// True when this position comes before the other's in the same container.
  virtual bool less(const BaseTimeContainerIter* other) const = 0;
  /// The row time at the position.
  virtual double getTime() const = 0;
  /// True when the position addresses a row.
  virtual bool isValid() const = 0;
};
