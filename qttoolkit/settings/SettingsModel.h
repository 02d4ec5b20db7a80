#pragma once

#include <map>
#include <memory>
#include <vector>
#include <QAbstractItemModel>
#include <QIcon>
#include <QSettings>
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"

namespace kelQt {

/**
 * The application's settings store: a tree built from slash-separated keys,
 * shown as a two-column item model (column 0 the name, column 1 the value)
 * and used by the rest of the system through the Settings interface. Each
 * key node keeps its metadata and its observers; observers are called
 * synchronously inside the changing call, the all-keys observers first.
 *
 * Key names are split at "/" and empty segments are dropped, the way the
 * settings file stores them, so "/A/b", "A/b" and "A//b" name the same key.
 * A key may hold keys below it ("A" and "A/b"): it is then one node with a
 * value and children, and both its value and theirs are saved.
 *
 * Values edited through the item model (setData) are recorded and can be
 * undone and redone. A model built over a QSettings writes its changed
 * values and declared metadata back to that file (save, and on destruction);
 * other INI files can be merged in (loadSettingsFile) and written out
 * (saveSettingsFileAs). All of it runs on the thread that owns the model.
 */
class SettingsModel : public QAbstractItemModel, public Settings
{
  Q_OBJECT
  class TreeNode;

public:
  /// Item data roles beyond Qt's own.
  enum Role : int
  {
    LEVEL_ROLE = Qt::UserRole + 1,  ///< level as int: 2 inside a private group or the metadata group
    FULL_PATH_ROLE,                 ///< full key path as QString
    METADATA_ROLE                   ///< the node's MetaData in a QVariant
  };

  /// Snapshot of every key that holds a valid value, with its metadata.
  class MementoImpl : public Settings::Memento
  {
  public:
    /// One recorded key: its value and its MetaData held in a QVariant.
    struct ValueAndMetaData
    {
      QVariant value;
      QVariant metaData;
    };

    /// Declares every recorded key in the settings with its value and metadata, in path order; returns 0.
    int restore(Settings& settings) const override;

  private:
    friend class SettingsModel;
    explicit MementoImpl(const SettingsModel& model);
    /// Records the node's key when it holds a valid value, and the keys below it.
    void saveNode_(const TreeNode* node);

    std::map<QString, ValueAndMetaData> values_;
  };

  /// A model without a file: only the root, read-only, never saved.
  explicit SettingsModel(QObject* parent = nullptr);
  /// A model over the settings file: builds the tree and merges its stored metadata; writable.
  SettingsModel(QObject* parent, QSettings& settings);
  /// Saves into the model's own file first.
  ~SettingsModel() override;

  SettingsModel(const SettingsModel&) = delete;
  SettingsModel& operator=(const SettingsModel&) = delete;

  using QObject::parent;

  /// Index of the child at row and column below parent; invalid when there is none.
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  /// Index in column 0 of the parent node; invalid for top-level nodes.
  QModelIndex parent(const QModelIndex& index) const override;
  /// Number of children; 0 below columns other than 0.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  /// Always 2: name and value.
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  /// Name, value, tool tip, check state, icon and the roles of Role.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  /// "Name" and "Value" for the horizontal display role.
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  /// Selectable and enabled; values of keys are editable, or checkable for boolean keys.
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  /// Records an edit (edit role, or check state as a boolean) and applies it; false when nothing changed.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  void clear() override;
  void resetDefaults() override;
  void resetDefaults(const QString& name) override;
  void setValue(const QString& name, const QVariant& value) override;
  void setValue(const QString& name, const QVariant& value, const MetaData& metaData, ObserverPtr observer) override;
  void setValue(const QString& name, const QVariant& value, ObserverPtr skipObserver) override;
  QVariant value(const QString& name) const override;
  QVariant value(const QString& name, const MetaData& metaData, ObserverPtr observer) override;
  QVariant value(const QString& name, ObserverPtr observer) override;
  bool contains(const QString& name) const override;
  void saveWidget(QWidget* widget) override;
  void loadWidget(QWidget* widget) override;
  QStringList allNames() const override;
  int setMetaData(const QString& name, const MetaData& metaData) override;
  int metaData(const QString& name, MetaData& metaData) const override;
  int addObserver(const QString& name, ObserverPtr observer) override;
  int removeObserver(const QString& name, ObserverPtr observer) override;
  void addObserver(ObserverPtr observer) override;
  int removeObserver(ObserverPtr observer) override;
  QString fileName() const override;
  /// A new MementoImpl of every key that holds a valid value, owned by the caller.
  Memento* createMemento() const override;

  /// Whether save is blocked.
  bool isReadOnly() const;
  /// Blocks or allows save.
  void setReadOnly(bool readOnly);

  /// Whether there is an edit to undo.
  bool canUndo() const;
  /// Whether there is an edit to redo.
  bool canRedo() const;

  /// Why the file is not a settings file: "it holds bytes that are not text" or "its lines are not in the INI
  /// format"; empty when it is one. A file that cannot be read, is no regular file or is larger than 4 MiB has no
  /// damage: the reason it was not read goes to `unread`, when given.
  static QString damage(const QString& path, QString* unread = nullptr);

public slots:
  /// Sets the last recorded edit's old value back and moves it to the redo list.
  void undo();
  /// Applies the last edit of the redo list again and moves it to the undo list.
  void redo();
  /// Undoes every recorded edit.
  void undoAll();
  /// Forgets every recorded edit.
  void clearUndoHistory();
  /// Kept for callers that connect to it; the tree is built once, by the constructor.
  void reloadModel();
  /// Merges an INI file into the model; 0 on success, 1 (model unchanged) on failure, with why in `why` when given
  /// (words that follow the file's name: "the file does not exist", the system's reason it cannot be read, ...).
  /// Where `requiredPrefix` is given, a settings file with no key that begins with it is refused as well: 2, the model
  /// unchanged, and `why` "it holds no setting <prefix>…".
  int loadSettingsFile(const QString& path, QString* why = nullptr, const QString& requiredPrefix = QString());
  /// Writes every value, or only those that differ from their defaults, into another INI file; 0 on success, 1 on
  /// failure and for the model's own file, which only save() writes.
  int saveSettingsFileAs(const QString& path, bool onlyDeltas = false);
  /// Whether the path names the model's own settings file.
  bool isOwnFile(const QString& path) const;
  /// Writes changed values and declared metadata into the model's own file; 0 when written, 1 otherwise.
  int save();

signals:
  /// Emitted by saveSettingsFileAs before it writes, so that listeners can store their state first.
  void aboutToSaveSettingsFile(const QString& path);
  /// Emitted by loadSettingsFile after loading a file that held a window-layout setting.
  void layoutLoaded();
  /// Emitted after each undone or redone edit.
  void settingChanged();

private:
  struct UserEditCommand;
  typedef std::vector<std::unique_ptr<UserEditCommand>> CommandList;

  /// Registers the metadata type and sets up the icons.
  void init_();
  /// Rebuilds the tree, from the settings when given.
  void reloadModel_(QSettings* settings);
  /// Fills the node from the group of the settings that the node names.
  void initModelData_(QSettings& settings, TreeNode* node, bool isPrivate);
  /// Attaches the records of the settings' metadata group to their keys, without overriding declared ones.
  void initMetaData_(QSettings& settings);
  /// Writes changed values (or, forced, every valid value) below the node.
  void storeNodes_(QSettings& settings, const TreeNode* node, bool force) const;
  /// Writes the values below the node that differ from their metadata defaults.
  void storeNodesDeltas_(QSettings& settings, const TreeNode* node) const;
  /// Writes the declared metadata of every key with a valid value into the metadata group.
  void storeMetaData_(QSettings& settings) const;
  void storeMetaData_(QSettings& settings, const TreeNode* node) const;
  /// Saves `change` to the file of `settings` (saveSettingsOrWarn); 0 when written, else 1 and a warning with the
  /// system's reason where it can be told.
  int saveSettingsFile_(const QSettings& settings, const SettingsChange& change) const;

  /// The node of the key; null when there is none. Never creates anything.
  TreeNode* getNode_(const QString& key) const;
  /// Inserts the key, its missing groups and its pending observers; null (and an error) for an empty key.
  TreeNode* addKeyToTree_(const QString& key);
  /// The node of an index; null for an invalid index.
  TreeNode* nodeOf_(const QModelIndex& index) const;
  /// Index in column 0 of the node; invalid for the root.
  QModelIndex indexOf_(const TreeNode* node) const;
  /// Announces that the node's row changed.
  void refreshKey_(const TreeNode* node);
  /// Calls every all-keys observer except the skipped one with the name as the caller gave it.
  void fireObservers_(const QString& name, const QVariant& value, const Observer* skip) const;
  /// Gives the node, or every key below it, its metadata default.
  void resetDefaults_(TreeNode* node);
  /// Applies the last command of one list and moves it to the other.
  void applyCommand_(CommandList& from, CommandList& to, bool useNewValue);

  std::unique_ptr<TreeNode> root_;
  CommandList undoStack_;
  CommandList redoStack_;
  QList<ObserverPtr> globalObservers_;
  std::multimap<QString, ObserverPtr> pendingObservers_;
  QString fileName_;
  QSettings::Format format_;
  QIcon folderIcon_;
  QIcon noIcon_;
  bool readOnly_;
};

}
