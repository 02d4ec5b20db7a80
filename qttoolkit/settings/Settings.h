#pragma once

#include <memory>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

class QDataStream;
class QWidget;

namespace kelQt {

/**
 * The application's store of user preferences: QVariant values under
 * slash-separated key names ("Display/Frame Rate"). Each key may carry a
 * metadata record (its kind, default, tool tip, prominence, limits and
 * enumeration texts), and any number of observers may hear of changes to
 * one key or to every key. Operations that can fail return 0 for success
 * and 1 for failure; none throws.
 */
class Settings
{
public:
  /// The kind of value a key holds; the numbers are stored in settings files.
  enum DataTypes : int
  {
    INTEGER = 0,
    DOUBLE = 1,
    BOOLEAN = 2,
    STRING = 3,
    FILENAME = 4,
    COLOR = 5,
    POINT = 6,
    SIZE = 7,
    ENUMERATION = 8,
    STRING_LIST = 9,
    DIRECTORY = 10,
    FONT = 11,
    HEX = 12,
    VARIANT_MAP = 13,
    WINDOW_LAYOUT = 14
  };

  /// How prominent a key is to the user; stored in settings files.
  enum DataLevel : int
  {
    STANDARD = 0,
    ADVANCED = 1,
    PRIVATE = 2,
    UNKNOWN = 3
  };

  /// Describes one key: kind, default, tool tip, level, limits, decimals, file filter, enumeration texts.
  class MetaData
  {
  public:
    /// Every argument has a default; the enumeration texts start empty.
    MetaData(DataTypes type = STRING, const QVariant& defaultValue = QVariant(), const QString& toolTip = QString(),
      DataLevel level = STANDARD, const QVariant& minValue = QVariant(), const QVariant& maxValue = QVariant(),
      int numDecimals = 2, QVariant filenameFilter = QVariant());

    /// Integer with optional limits.
    static MetaData makeInteger(const QVariant& defaultValue, const QString& toolTip, DataLevel level,
      const QVariant& minValue, const QVariant& maxValue);
    /// Floating-point number with optional limits, shown with the given number of decimals.
    static MetaData makeDouble(const QVariant& defaultValue, const QString& toolTip, DataLevel level,
      const QVariant& minValue, const QVariant& maxValue, int numDecimals);
    /// True or false.
    static MetaData makeBoolean(const QVariant& defaultValue, const QString& toolTip, DataLevel level);
    /// Text.
    static MetaData makeString(const QVariant& defaultValue, const QString& toolTip, DataLevel level);
    /// Path of a file, chosen in a file dialog with the given filter.
    static MetaData makeFilename(const QVariant& defaultValue, const QString& toolTip, DataLevel level,
      QVariant filenameFilter);
    /// Path of a directory.
    static MetaData makeDirectory(const QVariant& defaultValue, const QString& toolTip, DataLevel level);
    /// Point.
    static MetaData makePoint(const QVariant& defaultValue, const QString& toolTip, DataLevel level);
    /// Size.
    static MetaData makeSize(const QVariant& defaultValue, const QString& toolTip, DataLevel level);
    /// Font.
    static MetaData makeFont(const QVariant& defaultValue, const QString& toolTip, DataLevel level);
    /// Integer shown in hexadecimal, with optional limits.
    static MetaData makeHex(const QVariant& defaultValue, const QString& toolTip, DataLevel level,
      const QVariant& minValue, const QVariant& maxValue);
    /// Colour; a QColor default is stored as its unsigned RGBA number (QColor::rgba()).
    static MetaData makeColor(const QVariant& defaultValue, const QString& toolTip, DataLevel level);
    /// Enumeration whose texts are added afterwards with addEnumeration.
    static MetaData makeEnumeration(const QVariant& defaultValue, const QString& toolTip, DataLevel level);
    /// Enumeration with the given display text of each value.
    static MetaData makeEnumeration(const QVariant& defaultValue, const QMap<int, QString>& enumValues,
      const QString& toolTip, DataLevel level);

    /// The kind of value.
    DataTypes type() const;
    /// The value a key takes when created and when defaults are reset.
    QVariant defaultValue() const;
    /// Help text shown for the key.
    QString toolTip() const;
    /// Prominence of the key.
    DataLevel level() const;
    /// Lower limit; invalid means none.
    QVariant minValue() const;
    /// Upper limit; invalid means none.
    QVariant maxValue() const;
    /// Digits shown after the decimal point.
    int numDecimals() const;
    /// File dialog filter; invalid when unused.
    QVariant filenameFilter() const;
    /// Display text of each enumeration value, ordered by value.
    QMap<int, QString> enumValues() const;

    /// Sets the text of one enumeration value, replacing an earlier one; returns this record.
    MetaData& addEnumeration(int value, const QString& text);

    /// Whether every field, the enumeration texts included, is equal.
    bool operator==(const MetaData& other) const;
    bool operator!=(const MetaData& other) const;

    /// Writes the record in its data-stream form.
    void serialize(QDataStream& stream) const;
    /// Reads the record's data-stream form; a damaged stream leaves an empty enumeration map.
    void deserialize(QDataStream& stream);

    /// Registers the record with Qt as "kelQt::Settings::MetaData" with its stream operators; returns the type id.
    static int registerMetaType();

  private:
    DataTypes type_;
    QVariant defaultValue_;
    QString toolTip_;
    DataLevel level_;
    QVariant minValue_;
    QVariant maxValue_;
    int numDecimals_;
    QVariant filenameFilter_;
    QMap<int, QString> enumValues_;
  };

  /// Hears of changes; held by shared pointer and identified by its address.
  class Observer
  {
  public:
    virtual ~Observer();
    /// Called after the key's value changed, on the thread that wrote it.
    virtual void onSettingChange(const QString& name, const QVariant& value) = 0;
  };
  typedef std::shared_ptr<Observer> ObserverPtr;

  /// A snapshot of values that can be written back.
  class Memento
  {
  public:
    virtual ~Memento();
    /// Writes the saved values into the settings; returns 0.
    virtual int restore(Settings& settings) const = 0;
  };

  virtual ~Settings();

  /// Removes all settings.
  virtual void clear() = 0;
  /// Gives every key its metadata default; observers of changed keys hear of it.
  virtual void resetDefaults() = 0;
  /// Gives one key, or every key under a group, its metadata default.
  virtual void resetDefaults(const QString& name) = 0;
  /// Stores a value; observers hear of it only when it differs. A new key gets placeholder metadata.
  virtual void setValue(const QString& name, const QVariant& value) = 0;
  /// Declares the key with its metadata and observer and stores the value; everybody hears of a stored value.
  virtual void setValue(const QString& name, const QVariant& value, const MetaData& metaData, ObserverPtr observer) = 0;
  /// Stores a value like setValue(name, value) without notifying skipObserver.
  virtual void setValue(const QString& name, const QVariant& value, ObserverPtr skipObserver) = 0;
  /// The stored value; invalid for an unknown key.
  virtual QVariant value(const QString& name) const = 0;
  /// Declares the key with its metadata and observer and returns its value (the default for a new key).
  virtual QVariant value(const QString& name, const MetaData& metaData, ObserverPtr observer) = 0;
  /// Registers the observer for the key and returns its value.
  virtual QVariant value(const QString& name, ObserverPtr observer) = 0;
  /// Whether the key exists.
  virtual bool contains(const QString& name) const = 0;
  /// Saves the geometry and state of the widget tree under WINDOWS_SETTINGS.
  virtual void saveWidget(QWidget* widget) = 0;
  /// Restores what saveWidget saved.
  virtual void loadWidget(QWidget* widget) = 0;
  /// Full names of all value keys.
  virtual QStringList allNames() const = 0;
  /// Replaces an existing key's metadata; 1 when the key does not exist.
  virtual int setMetaData(const QString& name, const MetaData& metaData) = 0;
  /// Copies the key's metadata into the output; 1 (output untouched) when the key does not exist.
  virtual int metaData(const QString& name, MetaData& metaData) const = 0;
  /// Registers an observer of one key; 0 on success.
  virtual int addObserver(const QString& name, ObserverPtr observer) = 0;
  /// Removes an observer of one key; 0 when it was registered, 1 otherwise.
  virtual int removeObserver(const QString& name, ObserverPtr observer) = 0;
  /// Registers an observer of every key.
  virtual void addObserver(ObserverPtr observer) = 0;
  /// Removes an observer of every key; 0 when it was registered, 1 otherwise.
  virtual int removeObserver(ObserverPtr observer) = 0;
  /// The file the settings are kept in; empty when there is none.
  virtual QString fileName() const = 0;
  /// A new snapshot of the current values, owned by the caller.
  virtual Memento* createMemento() const = 0;
};

/// Root group of saved widget geometry and state.
static const QString WINDOWS_SETTINGS = "WindowsSettings/";
/// Group of the settings file that holds one metadata record per key.
static const QString METADATA_GROUP = "_MetaData";
/// Metadata reported for keys whose name starts with METADATA_GROUP.
static const Settings::MetaData METADATA_METADATA = Settings::MetaData::makeString(QVariant(), QString(), Settings::PRIVATE);
/// Metadata a new value key carries until metadata is declared for it.
static const Settings::MetaData DEFAULT_METADATA = Settings::MetaData::makeString(QVariant(), QString(), Settings::ADVANCED);
/// Column headers of the settings model.
static const QString HEADER_NAME = "Name";
static const QString HEADER_VALUE = "Value";
/// Key that lists the start-up layout tasks to run, and its metadata.
static const QString STARTUP_TASKS = "Startup Tasks";
static const Settings::MetaData STARTUP_TASKS_METADATA =
  Settings::MetaData::makeString(QVariant(), "Names of tasks to execute on start-up.", Settings::PRIVATE);
/// Key suffixes of saved column widths and splitter states.
static const QString COLUMN_WIDTHS = "/Column Widths";
static const QString SPLITTER_DATA = "/Splitter Data";

}

/// Writes the record's data-stream form.
QDataStream& operator<<(QDataStream& stream, const kelQt::Settings::MetaData& metaData);
/// Reads the record's data-stream form.
QDataStream& operator>>(QDataStream& stream, kelQt::Settings::MetaData& metaData);

Q_DECLARE_METATYPE(kelQt::Settings::MetaData)
