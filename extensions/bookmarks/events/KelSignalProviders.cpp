/*
 * Turns plain calls into Qt signals, so that events and editors can send requests and change
 * notices without knowing who receives them. Nothing is stored here: a bookmark pointer is handed
 * straight on to the connected receivers, and a call with no receiver connected has no effect.
 */
#include "extensions/bookmarks/events/KelSignalProviders.h"

namespace Orvane { namespace BookmarkEvents {

KelGogSignalProvider::KelGogSignalProvider(QObject* parent)
  : QObject(parent)
{
}

void KelGogSignalProvider::emitDataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark)
{
  emit dataExternallyChanged(bookmark);
}

// Created without a QObject parent, so no parent deletes it, unlike the GOG and inset relays,
// which can be given one.
KelEyePositionSignalProvider::KelEyePositionSignalProvider() = default;

void KelEyePositionSignalProvider::emitRequestAddEyePositionNow()
{
  emit requestAddEyePositionNow();
}

void KelEyePositionSignalProvider::emitRequestAddEyePositionBookmarkNow()
{
  emit requestAddEyePositionBookmarkNow();
}

void KelEyePositionSignalProvider::emitRequestShowViewGui()
{
  emit requestShowViewGui();
}

void KelEyePositionSignalProvider::emitDataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark)
{
  emit dataExternallyChanged(bookmark);
}

void KelEyePositionSignalProvider::emitRequestShowEyePositionGui()
{
  emit requestShowEyePositionGui();
}

KelPrefRuleSignalProvider::KelPrefRuleSignalProvider() = default;

void KelPrefRuleSignalProvider::emitDataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark)
{
  emit dataExternallyChanged(bookmark);
}

KelSettingSignalProvider::KelSettingSignalProvider() = default;

// KelSettingsFile calls this with itself when its validity flips; settingsAboutToLoad has no such
// slot and is emitted by that event directly.
void KelSettingSignalProvider::emitDataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark)
{
  emit dataExternallyChanged(bookmark);
}

KelInsetSignalProvider::KelInsetSignalProvider(QObject* parent)
  : QObject(parent)
{
}

void KelInsetSignalProvider::emitRequestShowInsetsGui()
{
  emit requestShowInsetsGui();
}

void KelInsetSignalProvider::emitDataExternallyChanged(const Ternelo2::BookmarkEvents::BMEvent* bookmark)
{
  emit dataExternallyChanged(bookmark);
}

} }
