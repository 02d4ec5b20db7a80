/*
 * Opens the open or save dialog for a path field and announces each name that is set. The button
 * and a double-click in the text field both end in loadButton_, which hands the title, key and
 * filter to FileDialog; the dialog's answer, a name set by the owner and text the user typed all
 * pass through setFilename, the one place that converts separators and emits filenameChanged. The
 * title, key, default path and filter setters only store their value, which is read afresh at the
 * next dialog, while label, order and tool tips go to the PathSelectorRow at once.
 */
#include "qttoolkit/widgets/FileSelectorWidget.h"

#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/PathSelectorRow.h"
#include "qttoolkit/console/ResourceInitializer.h"
#include "core/text/FilePatterns.h"

namespace kelQt {

namespace {

const QString INVALID_FILE_STYLE = "QLineEdit {color: red}";

/// The catalogue texts in the order of FilterOptions.
const std::string* const CATALOGUE_FILTERS[] = {
  &kelCore::ALL_ORVANE_FILE_PATTERNS,
  &kelCore::ALL_ORVANE_ASCII_FILE_PATTERNS,
  &kelCore::ALL_ORVANE_TEXTURE_FILE_PATTERNS,
  &kelCore::ORVANE_ASI_FILE_PATTERNS,
  &kelCore::ORVANE_FCT_FILE_PATTERNS,
  &kelCore::ORVANE_ZIP_FILE_PATTERNS,
  &kelCore::ORVANE_PREFS_FILE_PATTERNS,
  &kelCore::ORVANE_RULE_FILE_PATTERNS,
  &kelCore::ORVANE_VIEW_FILE_PATTERNS,
  &kelCore::ORVANE_BOOKMARK_FILE_PATTERNS,
  &kelCore::ORVANE_BOOKMARK_SAVE_FILE_PATTERNS,
  &kelCore::ORVANE_IMAGERY_CONFIG_FILE_PATTERNS,
  &kelCore::ORVANE_RASTER_DB_FILE_PATTERNS,
  &kelCore::ORVANE_MODEL_FILE_PATTERNS,
  &kelCore::ORVANE_IMAGE_FILE_PATTERNS,
  &kelCore::MEDIA_FILE_PATTERNS,
  &kelCore::ORVANE_MEDIA_FILE_PATTERNS,
  &kelCore::ANTENNA_FILE_PATTERNS,
  &kelCore::GOG_FILE_PATTERNS,
  &kelCore::RELATIVE_GOG_FILE_PATTERNS,
  &kelCore::GOG_FILE_SAVE_PATTERNS,
  &kelCore::POINT_MAP_FILE_PATTERNS,
  &kelCore::WVS_FILE_PATTERNS,
  &kelCore::RFPROP_CONFIG_FILE_PATTERNS,
  &kelCore::AREPS_CONFIG_FILE_PATTERNS,
  &kelCore::APM_CONFIG_FILE_PATTERNS,
  &kelCore::RCS_CONFIG_FILE_PATTERNS,
  &kelCore::HDF5_FILE_PATTERNS,
  &kelCore::TRACKSTATUS_REPORT_FILE_PATTERNS,
  &kelCore::GDAL_IMAGE_LAYER_FILE_PATTERNS,
  &kelCore::MBTILES_IMAGE_LAYER_FILE_PATTERNS,
  &kelCore::XML_FILE_PATTERNS,
};
// The enumerators serve as indexes into the table, so CUSTOM_USERDEFINED_FILTER, which follows the
// last catalogue option, equals the number of texts: XML_FILE_PATTERNS is 31 and the custom option
// 32. The assertion catches a missing or extra text but not two swapped ones, so a new option
// needs its text at the same position in both lists.
static_assert(sizeof(CATALOGUE_FILTERS) / sizeof(CATALOGUE_FILTERS[0]) == FileSelectorWidget::CUSTOM_USERDEFINED_FILTER,
  "one catalogue text per filter option");

}

FileSelectorWidget::FileSelectorWidget(QWidget* parent)
  : QWidget(parent),
    registryKey_("Private/file"),
    includeLabel_(false),
    labelText_(tr("File")),
    browserTitle_(tr("Load Data File")),
    fileOption_(FileLoad),
    filterOption_(ORVANE_ASI_FILE_PATTERNS),
    customFileFilter_(tr("All Files (*)")),
    iconBeforeText_(false),
    valid_(true)
{
  ResourceInitializer::initialize();
  if (objectName().isEmpty())
    setObjectName("FileSelectorWidget");
  resize(308, 28);
  setAutoFillBackground(true);
  ui_ = std::make_unique<PathSelectorRow>(this, "fileText", "fileButton", tr("No File Selected"));
  setWindowTitle(tr("Form"));

  connect(ui_->button(), &QPushButton::clicked, this, &FileSelectorWidget::loadButton_);
  // textEdited fires for the user's typing only, not for setText, so a name set by setFilename
  // does not switch on the editing highlight.
  connect(ui_->textField(), &QLineEdit::textEdited, this, &FileSelectorWidget::textEdited_);
  connect(ui_->textField(), &QLineEdit::editingFinished, this, &FileSelectorWidget::editingFinished_);
  ui_->textField()->installEventFilter(this);
  // The option already has this value; the call is made for the tool tips, and it needs the row
  // created above.
  setFileOptions(fileOption_);
}

FileSelectorWidget::~FileSelectorWidget()
{
}

bool FileSelectorWidget::includeLabel() const
{
  return includeLabel_;
}

void FileSelectorWidget::setIncludeLabel(bool includeLabel)
{
  includeLabel_ = includeLabel;
  // The text is passed along each time because labelText_ keeps it while no label is included.
  ui_->setLabelIncluded(includeLabel_, labelText_, iconBeforeText_);
}

QString FileSelectorWidget::label() const
{
  return labelText_;
}

void FileSelectorWidget::setLabel(const QString& label)
{
  labelText_ = label;
  ui_->setLabelText(labelText_);
}

FileSelectorWidget::FileOption FileSelectorWidget::fileOptions() const
{
  return fileOption_;
}

void FileSelectorWidget::setFileOptions(const FileOption& option)
{
  fileOption_ = option;
  if (fileOption_ == FileSave)
  {
    ui_->textField()->setToolTip(formatTooltip(tr("Save"),
      tr("Enter a file name to save.<p>Double clicking the text field displays a file browser to specify a file name to save.")));
    ui_->button()->setToolTip(formatTooltip(tr("Save"), tr("Displays a file browser to specify a file name to save.")));
  }
  else
  {
    ui_->textField()->setToolTip(formatTooltip(tr("Open"),
      tr("Enter a file name to open.<p>Double clicking the text field displays a file browser to select a file to open.")));
    ui_->button()->setToolTip(formatTooltip(tr("Open"), tr("Displays a file browser to select a file to open.")));
  }
}

QString FileSelectorWidget::browserTitle() const
{
  return browserTitle_;
}

void FileSelectorWidget::setBrowserTitle(const QString& title)
{
  browserTitle_ = title;
}

FileSelectorWidget::FilterOptions FileSelectorWidget::filterOption() const
{
  return filterOption_;
}

void FileSelectorWidget::setFilterOption(FilterOptions option)
{
  filterOption_ = option;
}

QString FileSelectorWidget::customFileFilter() const
{
  return customFileFilter_;
}

void FileSelectorWidget::setCustomFileFilter(const QString& filter)
{
  customFileFilter_ = filter;
}

QString FileSelectorWidget::registryKey() const
{
  return registryKey_;
}

void FileSelectorWidget::setRegistryKey(const QString& key)
{
  registryKey_ = key;
}

QString FileSelectorWidget::defaultPath() const
{
  return defaultPath_;
}

void FileSelectorWidget::setDefaultPath(const QString& path)
{
  defaultPath_ = path;
}

bool FileSelectorWidget::iconBeforeText() const
{
  return iconBeforeText_;
}

void FileSelectorWidget::setIconBeforeText(bool iconBeforeText)
{
  if (iconBeforeText == iconBeforeText_)
    return;
  iconBeforeText_ = iconBeforeText;
  ui_->arrange(iconBeforeText_);
}

bool FileSelectorWidget::isValid() const
{
  return valid_;
}

QString FileSelectorWidget::filename() const
{
  return ui_->textField()->text();
}

bool FileSelectorWidget::eventFilter(QObject* watched, QEvent* event)
{
  // Returning true consumes the double-click, so the text field does not also select the word
  // under the mouse; every other event gets false and reaches the field as usual.
  if (watched == ui_->textField() && event->type() == QEvent::MouseButtonDblClick && isEnabled())
  {
    loadButton_();
    return true;
  }
  return false;
}

// No check stops an unchanged name, so a slot of filenameChanged that sets the name on this same
// selector again, without a condition of its own, would re-enter here endlessly. The valid mark is
// left alone: the owner decides it through setValid.
void FileSelectorWidget::setFilename(const QString& filename)
{
  const QString nativeName = QDir::toNativeSeparators(filename);
  ui_->textField()->setText(nativeName);
  emit filenameChanged(nativeName);
}

void FileSelectorWidget::setValid(bool valid)
{
  // valid_ starts as true to match the unstyled field, so the style sheet is set only on a real
  // change; an empty sheet takes the red away again.
  if (valid == valid_)
    return;
  valid_ = valid;
  ui_->textField()->setStyleSheet(valid_ ? QString() : INVALID_FILE_STYLE);
}

void FileSelectorWidget::loadButton_()
{
  // This must come before the dialog opens, since FileDialog takes its starting place from the key
  // alone. Without force the default fills only a key that was never remembered: once the user has
  // chosen a file, the next dialog starts at that file and the default has no more effect.
  if (!defaultPath_.isEmpty())
    FileDialog::setRegistryDir(registryKey_, defaultPath_, false);
  const QString filter = filterText_();
  const QString file = (fileOption_ == FileSave)
    ? FileDialog::saveFile(this, browserTitle_, registryKey_, filter, nullptr, QFileDialog::Options())
    : FileDialog::loadFile(this, browserTitle_, registryKey_, filter, nullptr, QFileDialog::Options());
  // A cancelled dialog returns an empty name, which leaves the field as it was and emits nothing.
  if (!file.isEmpty())
    setFilename(file);
}

void FileSelectorWidget::editingFinished_()
{
  // Ends the highlight that textEdited_ began. Feeding the field's own text back through
  // setFilename gives typed names the same native separators and the same signal as chosen ones.
  ui_->showEdited();
  setFilename(ui_->textField()->text());
}

void FileSelectorWidget::textEdited_()
{
  ui_->showEditing();
}

QString FileSelectorWidget::filterText_() const
{
  // The range check guards the table access; ORVANE_ASI_FILE_PATTERNS, for example, is 3 and picks
  // the fourth text.
  if (filterOption_ >= ALL_ORVANE_FILE_PATTERNS && filterOption_ < CUSTOM_USERDEFINED_FILTER)
    return QString::fromStdString(*CATALOGUE_FILTERS[filterOption_]);
  // FileDialog expects one filter per line, so the two typed characters backslash and n become a
  // real line break: "Text (*.txt)\nAll (*)" yields two entries. The replacement works on a copy
  // because replace changes its string in place.
  if (filterOption_ == CUSTOM_USERDEFINED_FILTER)
    return QString(customFileFilter_).replace("\\n", "\n");
  // Reached only by a value outside the enumeration, such as a cast integer.
  return tr("All Files (*)");
}

}
