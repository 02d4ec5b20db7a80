/*
 * Checks the byte form of FileDialogState through toBytes and fromBytes. One test fixes the
 * leading bytes and reads written states back; the other feeds fromBytes damaged input and
 * requires false with the target unchanged. Both start from sample(), whose fields are non-empty,
 * so that a lost or overwritten field shows.
 */
#include <gtest/gtest.h>

#include "extensions/export/FileDialogState.h"

using Orvane::Export::FileDialogState;

namespace
{

FileDialogState sample()
{
  FileDialogState state;
  state.selectedNameFilter = "Scenario (*.asi)";
  state.selectedFiles = QStringList{"/data/run1.asi", "/data/run2.asi"};
  // The length is given because the data starts with a zero byte, at which a plain C string would
  // end.
  state.dialogState = QByteArray("\x00\x01qt state", 10);
  return state;
}

void expectEqual(const FileDialogState& expected, const FileDialogState& actual)
{
  EXPECT_EQ(expected.selectedNameFilter, actual.selectedNameFilter);
  EXPECT_EQ(expected.selectedFiles, actual.selectedFiles);
  EXPECT_EQ(expected.dialogState, actual.dialogState);
}

TEST(FileDialogStateTest, BeginsWithMarkerAndVersionAndRoundTrips)
{
  const QByteArray bytes = sample().toBytes();
  EXPECT_EQ(QByteArray("\x00\x00\x57\x73\x00\x00\x00\x00", 8), bytes.left(8));
  FileDialogState read;
  ASSERT_TRUE(FileDialogState::fromBytes(bytes, read));
  expectEqual(sample(), read);
  FileDialogState empty;
  // The target still holds the sample here, so reading an empty state has to clear all three
  // fields.
  ASSERT_TRUE(FileDialogState::fromBytes(FileDialogState().toBytes(), read));
  expectEqual(empty, read);
}

TEST(FileDialogStateTest, ForeignOrCutStatesChangeNothing)
{
  const QByteArray bytes = sample().toBytes();
  std::vector<QByteArray> refused = {QByteArray(), QByteArray("\x00\x00\x57\x73", 4)};
  QByteArray otherVersion = bytes;
  // Byte 7 is the low byte of the big-endian version, which turns 0 into 1.
  otherVersion[7] = 1;
  refused.push_back(otherVersion);
  QByteArray otherMarker = bytes;
  otherMarker[3] = 0x74;
  refused.push_back(otherMarker);
  for (int size = 0; size < bytes.size(); ++size)
    refused.push_back(bytes.left(size));
  // A file count far beyond what the bytes can hold.
  QByteArray hugeCount = FileDialogState().toBytes();
  // In an empty state the count follows 8 header bytes and 4 bytes of filter length, so it starts
  // at offset 12.
  hugeCount.replace(12, 4, QByteArray("\x7f\xff\xff\xff", 4));
  refused.push_back(hugeCount);
  QByteArray negativeCount = hugeCount;
  // The count is now ff ff ff ff, which is -1 as a signed number.
  negativeCount[12] = '\xff';
  refused.push_back(negativeCount);
  for (const QByteArray& candidate : refused)
  {
    FileDialogState state = sample();
    EXPECT_FALSE(FileDialogState::fromBytes(candidate, state)) << candidate.toHex().toStdString();
    expectEqual(sample(), state);
  }
}

}
