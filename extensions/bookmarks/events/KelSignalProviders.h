#pragma once

#include <QObject>

namespace Ternelo2 { namespace BookmarkEvents { class BMEvent; } }

namespace Orvane { namespace BookmarkEvents {

// The relays through which the host-side bookmark events reach the extension and tell the
// bookmark model that an event's data changed from outside (a load status, a resolved name).
// Each slot only emits the signal of the same name.

/// The relay of the GOG events.
class KelGogSignalProvider : public QObject
{
  Q_OBJECT

public:
  explicit KelGogSignalProvider(QObject* parent);

signals:
  void dataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark);

public slots:
  void emitDataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark);
};

/// The relay of the eye-position events and their editor.
class KelEyePositionSignalProvider : public QObject
{
  Q_OBJECT

public:
  KelEyePositionSignalProvider();

signals:
  /// The editor asks for a new eye position; a button connects to it directly.
  void requestCreateEyePosition();
  void requestAddEyePositionNow();
  void requestAddEyePositionBookmarkNow();
  void requestShowViewGui();
  void dataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark);
  void requestShowEyePositionGui();

public slots:
  void emitRequestAddEyePositionNow();
  void emitRequestAddEyePositionBookmarkNow();
  void emitRequestShowViewGui();
  void emitDataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark);
  void emitRequestShowEyePositionGui();
};

/// The relay of the preference-rule events.
class KelPrefRuleSignalProvider : public QObject
{
  Q_OBJECT

public:
  KelPrefRuleSignalProvider();

signals:
  void dataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark);

public slots:
  void emitDataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark);
};

/// The relay of the settings-file events.
class KelSettingSignalProvider : public QObject
{
  Q_OBJECT

public:
  KelSettingSignalProvider();

signals:
  void dataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark);
  /// A settings file is about to be applied.
  void settingsAboutToLoad();

public slots:
  void emitDataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark);
};

/// The relay of the inset events and their editor.
class KelInsetSignalProvider : public QObject
{
  Q_OBJECT

public:
  explicit KelInsetSignalProvider(QObject* parent);

signals:
  void requestShowInsetsGui();
  void dataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark);

public slots:
  void emitRequestShowInsetsGui();
  void emitDataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark);
};

} }
