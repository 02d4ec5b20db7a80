/*
 * Writes and reads the typed fields of the clipboard block. The writer leaves the layout to
 * QDataStream by wrapping values in QVariant, while the reader decodes the same layout by hand
 * from a byte position. A typed read goes through readType_ and then readNumber_ or readString_; a
 * cell goes through readHead_ and readValue_, which picks the decoder by type id. Fields carry no
 * names, so they must be read in the order in which they were written. Failures all pass through
 * fail_, whose flag stays set.
 */
#include "plugins/scenarioeditor/shell/ClipboardStream.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

namespace QtSep
{

namespace
{

/// The smallest field: a type id and a null flag.
constexpr qint64 FIELD_HEAD_BYTES = sizeof(quint32) + sizeof(qint8);
/// Qt's length of a null text.
constexpr quint32 NULL_STRING_LENGTH = 0xFFFFFFFFu;

}

// The stream writes straight into the caller's array, which must outlive the writer.
ClipboardWriter::ClipboardWriter(QByteArray* block) : stream_(block, QIODevice::WriteOnly) {}

void ClipboardWriter::writeText(const std::string& value)
{
  // The explicit size keeps embedded null characters. "ab" takes 13 bytes: 4 for the type, 1 for
  // the null flag, 4 for the length and 4 for two UTF-16 units.
  stream_ << QVariant(QString::fromUtf8(value.data(), static_cast<int>(value.size())));
}

void ClipboardWriter::writeId(uint64_t value)
{
  // The cast fixes the stored type as ULongLong, the one readId accepts.
  stream_ << QVariant(static_cast<qulonglong>(value));
}

void ClipboardWriter::writeInteger(int value)
{
  stream_ << QVariant(value);
}

void ClipboardWriter::writeReal(double value)
{
  stream_ << QVariant(value);
}

void ClipboardWriter::writeFlag(bool value)
{
  stream_ << QVariant(value);
}

void ClipboardWriter::writeCell(const QVariant& value)
{
  stream_ << value;
}

ClipboardReader::ClipboardReader(const QByteArray& block) : block_(block) {}

bool ClipboardReader::readText(std::string* value)
{
  QString text;
  if (!readType_(QVariant::String) || !readString_(&text))
    return false;
  *value = text.toStdString();
  return true;
}

bool ClipboardReader::readId(uint64_t* value)
{
  quint64 id = 0;
  if (!readType_(QVariant::ULongLong) || !readNumber_(&id))
    return false;
  *value = id;
  return true;
}

bool ClipboardReader::readInteger(int* value)
{
  qint32 number = 0;
  if (!readType_(QVariant::Int) || !readNumber_(&number))
    return false;
  *value = number;
  return true;
}

bool ClipboardReader::readReal(double* value)
{
  double number = 0.0;
  if (!readType_(QVariant::Double) || !readNumber_(&number))
    return false;
  *value = number;
  return true;
}

bool ClipboardReader::readFlag(bool* value)
{
  qint8 flag = 0;
  if (!readType_(QVariant::Bool) || !readNumber_(&flag))
    return false;
  *value = flag != 0;
  return true;
}

// A different text answers false without failing the reader, and the field is consumed all the
// same; failed() tells the two cases apart.
bool ClipboardReader::readKeyword(const char* keyword)
{
  std::string text;
  return readText(&text) && text == keyword;
}

bool ClipboardReader::readCell(QVariant* value)
{
  quint32 type = 0;
  return readHead_(&type) && readValue_(type, true, value);
}

// Looks at the position alone: a 5-byte block whose type was refused is at its end and failed as
// well.
bool ClipboardReader::atEnd() const
{
  return remaining_() == 0;
}

bool ClipboardReader::failed() const
{
  return failed_;
}

bool ClipboardReader::readHead_(quint32* type)
{
  qint8 null = 0;
  // Checking for all 5 bytes first means neither read below can run short. The null flag is read
  // only to step over it.
  if (failed() || remaining_() < FIELD_HEAD_BYTES)
    return fail_();
  return readNumber_(type) && readNumber_(&null);
}

bool ClipboardReader::readType_(QVariant::Type expected)
{
  quint32 type = 0;
  return readHead_(&type) && (type == static_cast<quint32>(expected) || fail_());
}

bool ClipboardReader::readValue_(quint32 type, bool allowList, QVariant* value)
{
  switch (type)
  {
  // An invalid cell has no bytes after its head.
  case QVariant::Invalid:
    *value = QVariant();
    return true;
  case QVariant::Bool:
    return readNumberValue_<qint8, bool>(value);
  case QVariant::Int:
    return readNumberValue_<qint32, int>(value);
  case QVariant::UInt:
    return readNumberValue_<quint32, uint>(value);
  case QVariant::LongLong:
    return readNumberValue_<qint64, qlonglong>(value);
  case QVariant::ULongLong:
    return readNumberValue_<quint64, qulonglong>(value);
  case QVariant::Double:
    return readNumberValue_<double, double>(value);
  case QVariant::String:
  {
    QString text;
    if (!readString_(&text))
      return false;
    *value = QVariant(text);
    return true;
  }
  case QVariant::List:
  {
    quint32 count = 0;
    // Elements are read with allowList false, so lists cannot nest and the recursion stops after
    // one level.
    if (!allowList)
      return fail_();
    if (!readNumber_(&count))
      return false;
    // Every element takes at least a field head, so a longer list cannot be in the bytes that remain.
    if (count > remaining_() / FIELD_HEAD_BYTES)
      return fail_();
    QVariantList list;
    list.reserve(static_cast<int>(count));
    for (quint32 index = 0; index < count; ++index)
    {
      quint32 elementType = 0;
      QVariant element;
      if (!readHead_(&elementType) || !readValue_(elementType, false, &element))
        return false;
      list.push_back(element);
    }
    *value = QVariant(list);
    return true;
  }
  default:
    return fail_();
  }
}

bool ClipboardReader::readString_(QString* value)
{
  quint32 bytes = 0;
  if (!readNumber_(&bytes))
    return false;
  // Must come before the length check: this marker is an odd number and would be refused as a
  // length.
  if (bytes == NULL_STRING_LENGTH)
  {
    *value = QString();
    return true;
  }
  if (bytes % 2 != 0 || bytes > remaining_())
    return fail_();
  // The length counts bytes, two per UTF-16 unit. The buffer starts uninitialised and the loop
  // fills every unit, for example 00 41 becomes "A".
  QString text(static_cast<int>(bytes / 2), Qt::Uninitialized);
  const auto* units = reinterpret_cast<const uchar*>(block_.constData() + position_);
  position_ += bytes;
  for (int index = 0; index < text.size(); ++index)
    text[index] = QChar(qFromBigEndian<quint16>(units + 2 * index));
  *value = text;
  return true;
}

bool ClipboardReader::fail_()
{
  failed_ = true;
  return false;
}

qint64 ClipboardReader::remaining_() const
{
  return block_.size() - position_;
}

}
