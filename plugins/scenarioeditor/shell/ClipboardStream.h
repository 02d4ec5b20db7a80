#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <QByteArray>
#include <QDataStream>
#include <QVariant>
#include <QtEndian>

/**
 * The fields of the editor's entity clipboard block. Every field is one QVariant in Qt's own
 * serialisation (type id as unsigned 32-bit number, a one-byte null flag, then the value), on a stream
 * with QDataStream's default version and byte order.
 */
namespace QtSep
{

/// Appends fields to a block.
class ClipboardWriter
{
public:
  explicit ClipboardWriter(QByteArray* block);

  void writeText(const std::string& value);
  void writeId(uint64_t value);
  void writeInteger(int value);
  void writeReal(double value);
  void writeFlag(bool value);
  /// A cell exactly as its data source gave it, an invalid value included.
  void writeCell(const QVariant& value);

private:
  QDataStream stream_;
};

/**
 * Reads the fields of a block that may come from any process. The type id of every field is checked
 * before its value is read, and only the types that the format writes are decoded; a length or count
 * read from the block is checked against the bytes that remain before anything is allocated by it. The
 * first failed read leaves the reader failed: every later read fails as well, and an output is written
 * only by a successful read. The reader decodes the bytes in place, as Qt's serialisation lays them out
 * (big-endian numbers, texts as UTF-16).
 */
class ClipboardReader
{
public:
  explicit ClipboardReader(const QByteArray& block);

  bool readText(std::string* value);
  bool readId(uint64_t* value);
  bool readInteger(int* value);
  bool readReal(double* value);
  bool readFlag(bool* value);
  /// Reads a text field and answers whether it equals the keyword byte for byte.
  bool readKeyword(const char* keyword);
  /// A cell: invalid, a flag, a whole or real number, a text, or a list of those.
  bool readCell(QVariant* value);

  /// Whether every byte of the block was read.
  bool atEnd() const;
  /// Whether a read failed.
  bool failed() const;

private:
  /// Reads a field's type id and null flag.
  bool readHead_(quint32* type);
  /// Reads a field's type id and null flag; fails unless the type is the expected one.
  bool readType_(QVariant::Type expected);
  /// Reads the value of a field whose type id was read; lists only when allowed.
  bool readValue_(quint32 type, bool allowList, QVariant* value);
  bool readString_(QString* value);
  /// Reads a fixed-size number, when the block still holds its bytes.
  template <typename Number>
  bool readNumber_(Number* value)
  {
    if (failed_ || remaining_() < static_cast<qint64>(sizeof(Number)))
      return fail_();
    const char* bytes = block_.constData() + position_;
    if constexpr (std::is_same_v<Number, double>)
    {
      const quint64 bits = qFromBigEndian<quint64>(bytes);
      std::memcpy(value, &bits, sizeof bits);
    }
    else
    {
      *value = qFromBigEndian<Number>(bytes);
    }
    position_ += static_cast<qint64>(sizeof(Number));
    return true;
  }
  /// Reads a number as the cell value of its type.
  template <typename Number, typename Value>
  bool readNumberValue_(QVariant* value)
  {
    Number number = 0;
    if (!readNumber_(&number))
      return false;
    *value = QVariant(static_cast<Value>(number));
    return true;
  }
  bool fail_();
  qint64 remaining_() const;

  const QByteArray block_;
  qint64 position_ = 0;
  bool failed_ = false;
};

}
