#pragma once

#include <memory>
#include <QString>
#include <QWidget>

namespace kelQt {

class PathSelectorRow;

/**
 * A form field that holds a file path: a text field and a folder button, optionally with a text
 * label. The button, or a double-click in the text field, opens the open or save dialog of
 * FileDialog with the chosen filter, starting where the last dialog of the registry key ended.
 * Names are shown and announced with the platform's separators; every name set is announced,
 * also an unchanged one. Designer sets it up through its properties. GUI thread only.
 */
class FileSelectorWidget : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(bool includeLabel READ includeLabel WRITE setIncludeLabel)
  Q_PROPERTY(QString label READ label WRITE setLabel)
  Q_PROPERTY(FileOption typeOfOperation READ fileOptions WRITE setFileOptions)
  Q_PROPERTY(QString titleForFileBrowser READ browserTitle WRITE setBrowserTitle)
  Q_PROPERTY(FilterOptions filterForFileBrowser READ filterOption WRITE setFilterOption)
  Q_PROPERTY(QString customFileFilter READ customFileFilter WRITE setCustomFileFilter)
  Q_PROPERTY(QString defaultFilename READ filename WRITE setFilename)
  Q_PROPERTY(QString registryKey READ registryKey WRITE setRegistryKey)
  Q_PROPERTY(QString defaultPath READ defaultPath WRITE setDefaultPath)
  Q_PROPERTY(bool iconBeforeText READ iconBeforeText WRITE setIconBeforeText)

public:
  /// Whether the dialog asks for a file to open or a name to save under.
  enum FileOption : int
  {
    FileLoad = 0,
    FileSave = 1
  };
  Q_ENUM(FileOption)

  /// The dialog's filter: a catalogue text of the same name, or the custom filter.
  enum FilterOptions : int
  {
    ALL_ORVANE_FILE_PATTERNS = 0,
    ALL_ORVANE_ASCII_FILE_PATTERNS,
    ALL_ORVANE_TEXTURE_FILE_PATTERNS,
    ORVANE_ASI_FILE_PATTERNS,
    ORVANE_FCT_FILE_PATTERNS,
    ORVANE_ZIP_FILE_PATTERNS,
    ORVANE_PREFS_FILE_PATTERNS,
    ORVANE_RULE_FILE_PATTERNS,
    ORVANE_VIEW_FILE_PATTERNS,
    ORVANE_BOOKMARK_FILE_PATTERNS,
    ORVANE_BOOKMARK_SAVE_FILE_PATTERNS,
    ORVANE_IMAGERY_CONFIG_FILE_PATTERNS,
    ORVANE_RASTER_DB_FILE_PATTERNS,
    ORVANE_MODEL_FILE_PATTERNS,
    ORVANE_IMAGE_FILE_PATTERNS,
    MEDIA_FILE_PATTERNS,
    ORVANE_MEDIA_FILE_PATTERNS,
    ANTENNA_FILE_PATTERNS,
    GOG_FILE_PATTERNS,
    RELATIVE_GOG_FILE_PATTERNS,
    GOG_FILE_SAVE_PATTERNS,
    POINT_MAP_FILE_PATTERNS,
    WVS_FILE_PATTERNS,
    RFPROP_CONFIG_FILE_PATTERNS,
    AREPS_CONFIG_FILE_PATTERNS,
    APM_CONFIG_FILE_PATTERNS,
    RCS_CONFIG_FILE_PATTERNS,
    HDF5_FILE_PATTERNS,
    TRACKSTATUS_REPORT_FILE_PATTERNS,
    GDAL_IMAGE_LAYER_FILE_PATTERNS,
    MBTILES_IMAGE_LAYER_FILE_PATTERNS,
    XML_FILE_PATTERNS,
    CUSTOM_USERDEFINED_FILTER
  };
  Q_ENUM(FilterOptions)

  /// An open selector for ASI files under the registry key "Private/file".
  explicit FileSelectorWidget(QWidget* parent = nullptr);
  ~FileSelectorWidget() override;

  /// Whether the text label shows.
  bool includeLabel() const;
  /// Shows the label text before the field (after it with the icon first), or removes the label.
  void setIncludeLabel(bool includeLabel);
  /// The label text.
  QString label() const;
  /// The label text; shown at once when the label is included.
  void setLabel(const QString& label);
  /// Open or save dialog.
  FileOption fileOptions() const;
  /// Open or save dialog; also sets the tool tips that say so.
  void setFileOptions(const FileOption& option);
  /// The dialog's title.
  QString browserTitle() const;
  /// The dialog's title.
  void setBrowserTitle(const QString& title);
  /// The dialog's filter choice.
  FilterOptions filterOption() const;
  /// The dialog's filter choice.
  void setFilterOption(FilterOptions option);
  /// The filter of CUSTOM_USERDEFINED_FILTER; the two characters "\n" separate its lines.
  QString customFileFilter() const;
  /// The filter of CUSTOM_USERDEFINED_FILTER.
  void setCustomFileFilter(const QString& filter);
  /// The key under which the dialog remembers its last path.
  QString registryKey() const;
  /// The key under which the dialog remembers its last path.
  void setRegistryKey(const QString& key);
  /// Where the first dialog of a never-remembered key starts.
  QString defaultPath() const;
  /// Where the first dialog of a never-remembered key starts.
  void setDefaultPath(const QString& path);
  /// Whether the button comes first (button, text field, label).
  bool iconBeforeText() const;
  /// Puts the button first (button, text field, label) or last (label, text field, button).
  void setIconBeforeText(bool iconBeforeText);
  /// Whether the name was last marked valid.
  bool isValid() const;

  /// The text field's current text.
  QString filename() const;

  /// Opens the dialog on a double-click in the text field of an enabled selector.
  bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
  /// Shows the name with native separators and emits filenameChanged with that form, every time.
  void setFilename(const QString& filename);
  /// Shows an invalid name in red; a valid one as usual.
  void setValid(bool valid);

signals:
  /// A name was set, by setFilename, the dialog or the user's editing.
  void filenameChanged(const QString& filename);

private slots:
  /// Asks for a file and shows the answer.
  void loadButton_();
  /// Applies the text the user entered.
  void editingFinished_();
  /// Highlights the field while the user types.
  void textEdited_();

private:
  /// The dialog's filter text for the filter option.
  QString filterText_() const;

  std::unique_ptr<PathSelectorRow> ui_;
  QString registryKey_;
  QString defaultPath_;
  bool includeLabel_;
  QString labelText_;
  QString browserTitle_;
  FileOption fileOption_;
  FilterOptions filterOption_;
  QString customFileFilter_;
  bool iconBeforeText_;
  bool valid_;
};

}
