/*
 * Tests the file delegates and the adapter that lets an older export delegate serve through the
 * newer import and export interface. Small recording delegates return distinct numbers and keep
 * their arguments, so a test can tell which overload ran and what reached it. The adapter owns the
 * delegate it is given, and it answers 1 where it has nothing able to do the work.
 */
#include <gtest/gtest.h>
#include <string>
#include "pluginapi/FileDelegates.h"

namespace
{

using ZADezuri::StringMap;

// Only the addresses of these two bytes matter: they give two distinct, non-null widget pointers
// without creating a widget. The pointers may be compared but must never be dereferenced.
char g_editorTag;
char g_parentTag;
QWidget* const EDITOR = reinterpret_cast<QWidget*>(&g_editorTag);
QWidget* const PARENT = reinterpret_cast<QWidget*>(&g_parentTag);

/// A delegate whose fillOptions reports failure after filling, and which records what it processed.
class RecordingDelegateV2 : public ZADezuri::FileImportExportDelegateV2
{
public:
  QWidget* createEditor(QWidget*) const override { return EDITOR; }
  int fillOptions(const QWidget* editor, Options& options) const override
  {
    // Records which widget arrived, so the test can see that the editor was handed through to this
    // method.
    options["Source"] = editor == EDITOR ? "editor" : "other";
    // A non-zero answer after the options are filled. processFileWithWidget is expected to go on
    // regardless and return the 7 from processFileWithOptions.
    return 1;
  }
  int processFileWithOptions(const std::string& fullPath, const Options& options) const override
  {
    processedPath = fullPath;
    processedOptions = options;
    return 7;
  }

  // Mutable because the overrides that record into these members are const.
  mutable std::string processedPath;
  mutable Options processedOptions;
};

/// An older export delegate that records its calls; sets *deleted when it dies.
class LegacyDelegate : public ZADezuri::FileExportDelegate
{
public:
  // The flag belongs to the caller and must outlive this object, since the destructor writes to
  // it. Null means nobody is watching.
  explicit LegacyDelegate(bool* deleted = nullptr)
    : deleted_(deleted)
  {
  }
  ~LegacyDelegate() override
  {
    if (deleted_)
      *deleted_ = true;
  }
  int saveFile(const std::string& fullPath, const QWidget* editor) const override
  {
    savedPath = fullPath;
    savedEditor = editor;
    return 4;
  }
  QWidget* createEditor(QWidget* parent) const override { return parent == PARENT ? EDITOR : nullptr; }

  mutable std::string savedPath;
  mutable const QWidget* savedEditor = nullptr;

private:
  bool* deleted_;
};

/// An older export delegate that also takes options.
class LegacyDelegateV2 : public ZADezuri::FileExportDelegateV2
{
public:
  int saveFile(const std::string&, const QWidget*) const override { return 4; }
  int saveFile(const std::string& fullPath, const Options& options) const override
  {
    // Gives 0 only for the expected path with the append option set, otherwise 9. Neither matches
    // the 4 of the widget overload, so the result shows which one was called. A missing APPEND key
    // would make at() throw.
    return fullPath == "/out/a.asi" && options.at(APPEND) == "True" ? 0 : 9;
  }
  QWidget* createEditor(QWidget*) const override { return nullptr; }
};

TEST(FileImportExportDelegateV2, ProcessesWithTheFilledOptionsWhateverFillOptionsAnswers)
{
  const RecordingDelegateV2 delegate;
  EXPECT_EQ(7, delegate.processFileWithWidget("/data/a.asi", EDITOR));
  EXPECT_EQ("/data/a.asi", delegate.processedPath);
  EXPECT_EQ((StringMap{{"Source", "editor"}}), delegate.processedOptions);
}

TEST(FileImportExportDelegate, AppendKeysAreTheTextAppend)
{
  EXPECT_EQ("Append", ZADezuri::FileImportExportDelegate::APPEND);
  EXPECT_EQ("Append", ZADezuri::FileExportDelegateV2::APPEND);
}

TEST(FileExportDelegateAdapter, ServesTheEditorAndTheWidgetSaveOfAnOlderDelegate)
{
  // The adapter deletes this object, so the raw pointer is good only while the adapter lives and
  // must not be deleted here.
  auto* legacy = new LegacyDelegate;
  const ZADezuri::FileExportDelegateAdapter adapter(legacy);
  EXPECT_EQ(EDITOR, adapter.createEditor(PARENT));
  EXPECT_EQ(4, adapter.processFileWithWidget("/out/a.asi", EDITOR));
  EXPECT_EQ("/out/a.asi", legacy->savedPath);
  EXPECT_EQ(EDITOR, legacy->savedEditor);
}

TEST(FileExportDelegateAdapter, FailsOptionsOnlyForADelegateWithoutOptions)
{
  const ZADezuri::FileExportDelegateAdapter withoutOptions(new LegacyDelegate);
  // The wrapped delegate's saveFile would have returned 4, so the 1 is the adapter's own failure
  // answer.
  EXPECT_EQ(1, withoutOptions.processFileWithOptions("/out/a.asi", {{"Append", "True"}}));

  const ZADezuri::FileExportDelegateAdapter withOptions(new LegacyDelegateV2);
  EXPECT_EQ(0, withOptions.processFileWithOptions("/out/a.asi", {{"Append", "True"}}));
  EXPECT_EQ(9, withOptions.processFileWithOptions("/out/b.asi", {{"Append", "True"}}));
}

TEST(FileExportDelegateAdapter, WithoutADelegateHasNoEditorAndFailsEveryFile)
{
  const ZADezuri::FileExportDelegateAdapter adapter(nullptr);
  // An adapter around null remains usable: it offers no editor and reports 1 for both ways of
  // processing.
  EXPECT_EQ(nullptr, adapter.createEditor(PARENT));
  EXPECT_EQ(1, adapter.processFileWithWidget("/out/a.asi", EDITOR));
  EXPECT_EQ(1, adapter.processFileWithOptions("/out/a.asi", {}));
}

TEST(FileExportDelegateAdapter, DeletesTheDelegateItWraps)
{
  // Declared outside the inner block so that it can still be read after the adapter, and the
  // delegate with it, is gone.
  bool deleted = false;
  {
    const ZADezuri::FileExportDelegateAdapter adapter(new LegacyDelegate(&deleted));
    EXPECT_FALSE(deleted);
  }
  EXPECT_TRUE(deleted);
}

}
