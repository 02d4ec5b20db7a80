#pragma once

#include <map>
#include <memory>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include "qttoolkit/settings/Settings.h"
#include "utils/qt/UnitContext.h"

namespace UTILS
{

class UnitContextAdapter;
class UnitContextProxy;

/// The global context's name in settings keys and its object name.
inline constexpr char GLOBAL_GROUP_NAME[] = "Global";

/**
 * Keeps the application's unit contexts: the global context and any number
 * of named contexts created on first request. A named context is a proxy
 * whose subject is either the global context (the context mirrors it, as
 * new contexts do) or the context's own adapter. Bound to a settings store,
 * the registry loads every context from keys "<name>/<field>", saves a
 * context whenever one of its stored values changes, and reloads it when
 * its keys change in the store. The reference year and the datum converter
 * are shared by all contexts and not stored. GUI thread only.
 */
class UnitRegistry : public QObject
{
  Q_OBJECT

public:
  /// A registry with the global context only, unbound, year 1970, no converter.
  explicit UnitRegistry(QObject* parent = nullptr);
  /// Unbinds and deletes every context; emits and writes nothing.
  ~UnitRegistry() override;

  /// The year given to every context.
  int referenceYear() const;
  /// The converter given to every context; empty until one is set.
  DatumConvertPtr datumConvert() const;
  /// The context whose values apply where nothing more specific is chosen.
  UnitContext* globalContext() const;
  /// The named context (case-sensitive), or null; never creates one.
  UnitContext* getContext(const QString& name) const;
  /// The named context, created on first request (loaded from the store when bound).
  UnitContext* getOrCreateContext(const QString& name);
  /// Number of named contexts, the global context not counted.
  int count() const;
  /// Names of the named contexts, in name order.
  QStringList allContextNames() const;
  /// The named contexts, in no order callers may rely on; the global context not included.
  QList<UnitContext*> allContexts() const;
  /// Whether the context is a proxy whose subject is the global context; false for null and the global context.
  bool isGlobalMirror(const UnitContext* context) const;
  /// Makes a named context mirror the global context or use its own values, storing the choice.
  void setGlobalMirror(UnitContext* context, bool mirror);
  /// Gives the year to every context.
  void setReferenceYear(int year);
  /// Gives the converter to every context unless it is the one held.
  void setDatumConvert(DatumConvertPtr datumConvert);
  /// Loads every context from the store and keeps them in step with it; null unbinds. The store is not owned.
  void bindTo(kelQt::Settings* settings);

signals:
  /// A named context was created.
  void contextAdded(const QString& name, UTILS::UnitContext* context);
  /// A named context started or stopped mirroring the global context.
  void contextGlobalMirrorChanged(UTILS::UnitContext* context, bool isMirror);
  /// The reference year changed.
  void referenceYearChanged(int newYear);
  /// The converter changed.
  void datumConvertChanged(UTILS::DatumConvertPtr datumConvert);

private slots:
  /// Writes the context's stored values when it is the global context or a named context's adapter.
  void saveContextToSettings_(UTILS::UnitContext* context);

private:
  /// What a context is to the registry.
  enum ContextScope : int
  {
    SCOPE_GLOBAL = 0,
    SCOPE_ADAPTER = 1,
    SCOPE_PROXY = 2
  };

  /// One named context: its own values and the proxy callers see. The proxy is destroyed first.
  struct ContextData
  {
    QString name;
    std::unique_ptr<UnitContextAdapter> adapter;
    std::unique_ptr<UnitContextProxy> proxy;
  };

  /// Reloads a context when one of its keys changes in the store.
  class SettingsListener : public kelQt::Settings::Observer
  {
  public:
    explicit SettingsListener(UnitRegistry* registry);
    void onSettingChange(const QString& name, const QVariant& value) override;

  private:
    UnitRegistry* registry_;
  };

  /// The context's name (empty when unknown), and its scope when found and `scope` is not null.
  QString contextName_(const UnitContext* context, ContextScope* scope) const;
  /// Loads the context's values from the store under the name; 1 when unbound or the context is null.
  int fillContext_(UnitContext* context, const QString& name);

  std::map<QString, std::unique_ptr<ContextData>> contextsByName_;
  std::map<const UnitContext*, ContextData*> contextsByProxy_;
  std::map<const UnitContext*, ContextData*> contextsByAdapter_;
  std::unique_ptr<UnitContextAdapter> globalContext_;
  kelQt::Settings* settings_;
  int referenceYear_;
  DatumConvertPtr datumConvert_;
  std::shared_ptr<SettingsListener> settingsListener_;
};

}
