// The fields of the entity clipboard block: their bytes in Qt's QVariant serialisation (default stream
// version, big-endian), and a reader that decodes only the format's types and trusts no length.

#include <cstdint>
#include <functional>
#include <string>
#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QVariant>
#include <gtest/gtest.h>
#include "plugins/scenarioeditor/shell/ClipboardStream.h"

namespace
{

QByteArray hex(const char* text)
{
  return QByteArray::fromHex(text);
}

/// The bytes that QDataStream, as Qt sets it up by default, gives for the values.
QByteArray qtBytes(const QVariantList& values)
{
  QByteArray block;
  QDataStream stream(&block, QIODevice::WriteOnly);
  for (const QVariant& value : values)
    stream << value;
  return block;
}

TEST(ClipboardStreamTest, FieldsAreWrittenAsTypedQVariantsOnADefaultBigEndianStream)
{
  struct Case
  {
    const char* name;
    std::function<void(QtSep::ClipboardWriter&)> write;
    const char* bytes;
  };
  // A QVariant is a four-byte type number, a null-flag byte and the value, and the literals are
  // split along these fields. A text's length counts UTF-16 bytes, not characters: the two
  // characters of the first row take four. An invalid variant has nothing after its flag.
  const Case cases[] = {
    {"text", [](QtSep::ClipboardWriter& w) { w.writeText("B\xc3\xa9"); }, "0000000a00" "00000004" "004200e9"},
    {"id", [](QtSep::ClipboardWriter& w) { w.writeId(0x0102030405060708ull); }, "0000000500" "0102030405060708"},
    {"integer", [](QtSep::ClipboardWriter& w) { w.writeInteger(-2); }, "0000000200" "fffffffe"},
    {"real", [](QtSep::ClipboardWriter& w) { w.writeReal(1.5); }, "0000000600" "3ff8000000000000"},
    {"flag", [](QtSep::ClipboardWriter& w) { w.writeFlag(true); }, "0000000100" "01"},
    {"invalid cell", [](QtSep::ClipboardWriter& w) { w.writeCell(QVariant()); }, "0000000001"},
    {"beam target cell",
      [](QtSep::ClipboardWriter& w) { w.writeCell(QVariantList{QString("None"), QVariant(qulonglong(0))}); },
      "0000000900" "00000002" "0000000a00" "00000008" "004e006f006e0065" "0000000500" "0000000000000000"},
  };
  for (const Case& test : cases)
  {
    QByteArray block;
    QtSep::ClipboardWriter writer(&block);
    test.write(writer);
    // Compared as hex text, so a failure prints readable bytes.
    EXPECT_EQ(hex(test.bytes).toHex(), block.toHex()) << test.name;
  }
  // The stream is Qt's default one: version 19 of Qt 5.15, big-endian.
  EXPECT_EQ(QDataStream::Qt_5_15, QDataStream().version());
  EXPECT_EQ(19, QDataStream().version());
}

TEST(ClipboardStreamTest, EveryFieldKindReadsBackWhatWasWritten)
{
  QByteArray block;
  QtSep::ClipboardWriter writer(&block);
  writer.writeText("Platform Definition");
  writer.writeText("");
  // The largest unsigned 64-bit value; it would not survive a detour through a double.
  writer.writeId(18446744073709551615ull);
  writer.writeInteger(256);
  // Minus one eighth is exact in binary, so it can be compared without a tolerance.
  writer.writeReal(-0.125);
  writer.writeFlag(false);
  writer.writeCell(QVariantList{QString("--"), QVariant()});
  writer.writeCell(QVariant(QString("red")));
  writer.writeCell(QVariant(12.5));

  QtSep::ClipboardReader reader(block);
  // The start values differ from what was written, so a read that reports success without storing
  // anything is caught.
  std::string text = "unset";
  uint64_t id = 0;
  int integer = 0;
  double real = 0.0;
  bool flag = true;
  QVariant list;
  QVariant textCell;
  QVariant realCell;
  // The stream carries no field names: the reads must follow the writes in order and type.
  EXPECT_TRUE(reader.readKeyword("Platform Definition"));
  ASSERT_TRUE(reader.readText(&text));
  EXPECT_EQ("", text);
  ASSERT_TRUE(reader.readId(&id));
  EXPECT_EQ(18446744073709551615ull, id);
  ASSERT_TRUE(reader.readInteger(&integer));
  EXPECT_EQ(256, integer);
  ASSERT_TRUE(reader.readReal(&real));
  EXPECT_EQ(-0.125, real);
  ASSERT_TRUE(reader.readFlag(&flag));
  EXPECT_FALSE(flag);
  ASSERT_TRUE(reader.readCell(&list));
  EXPECT_EQ((QVariantList{QString("--"), QVariant()}), list.toList());
  ASSERT_TRUE(reader.readCell(&textCell));
  EXPECT_EQ(QVariant::String, textCell.type());
  EXPECT_EQ("red", textCell.toString());
  // One real cell is left at this point; the end is reached only after it is read.
  EXPECT_FALSE(reader.atEnd());
  ASSERT_TRUE(reader.readCell(&realCell));
  EXPECT_EQ(QVariant(12.5), realCell);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(reader.failed());
}

TEST(ClipboardStreamTest, AFieldOfAnotherTypeFailsAndEveryLaterReadFailsToo)
{
  QByteArray block;
  QtSep::ClipboardWriter writer(&block);
  writer.writeInteger(7);
  writer.writeInteger(8);
  QtSep::ClipboardReader reader(block);
  uint64_t id = 99;
  int integer = 0;
  // The first field is an integer, and its stored type must be the wanted one: no conversion to an
  // id takes place, and the output keeps its 99.
  EXPECT_FALSE(reader.readId(&id));
  EXPECT_EQ(99u, id);
  EXPECT_TRUE(reader.failed());
  // An integer does follow in the block, but the reader stays failed after the first mismatch, so
  // a caller can read a run of fields and ask failed() once at the end.
  EXPECT_FALSE(reader.readInteger(&integer));
  EXPECT_EQ(0, integer);
}

TEST(ClipboardStreamTest, AKeywordMustMatchByteForByte)
{
  QByteArray block;
  QtSep::ClipboardWriter writer(&block);
  writer.writeText("Definition end");
  // The two texts differ only in the case of one letter.
  EXPECT_FALSE(QtSep::ClipboardReader(block).readKeyword("Definition End"));
}

TEST(ClipboardStreamTest, ForeignOrDamagedFieldsAreRefusedWithoutTrustingTheirLengths)
{
  struct Case
  {
    const char* name;
    QByteArray bytes;
  };
  // qtBytes gives well-formed Qt data of refused types; hex gives bytes made by hand. The length
  // cases isolate their checks: 7ffffffe is even, so only the missing bytes can refuse it, while
  // the count of 3 has its three bytes and fails for being odd. The overlong list claims 7fffffff
  // elements with nine bytes left.
  const Case cases[] = {
    {"a date, outside the format", qtBytes({QDateTime::fromSecsSinceEpoch(0, Qt::UTC)})},
    {"a map, outside the format", qtBytes({QVariantMap{{"a", 1}}})},
    {"a user type by name", hex("0000040000" "00000005" "4162634400")},
    {"a list inside a list", qtBytes({QVariant(QVariantList{QVariant(QVariantList{1}), 2})})},
    {"a list with a date", qtBytes({QVariant(QVariantList{1, QDateTime::fromSecsSinceEpoch(0, Qt::UTC)})})},
    {"a list counting more elements than bytes", hex("0000000900" "7fffffff" "0000000200" "00000001")},
    {"a text longer than the block", hex("0000000a00" "7ffffffe" "0041")},
    {"a text of an odd byte count", hex("0000000a00" "00000003" "004100")},
    {"a number cut short", hex("0000000600" "3ff80000")},
    {"a field head cut short", hex("00000006")},
    {"nothing", QByteArray()},
  };
  for (const Case& test : cases)
  {
    // The preset value shows that a refused field leaves the output alone, even where a list fails
    // after its first element.
    QVariant cell(QString("untouched"));
    QtSep::ClipboardReader reader(test.bytes);
    EXPECT_FALSE(reader.readCell(&cell)) << test.name;
    EXPECT_EQ("untouched", cell.toString()) << test.name;
    EXPECT_TRUE(reader.failed()) << test.name;
  }
}

}
