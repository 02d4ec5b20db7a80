/*
 * Collects each property and value passed to onValueChanged, in call order, in a public list for
 * tests to read, and answers null when asked for selections.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QVariant>
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"

class QtProperty;

namespace fieldGuiTest
{

/// Records the value changes that reach it.
class RecordingListener : public Orvane::Dictionary::FieldGuiUpdateListener
{
public:
  const Orvane::Dictionary::SelectionsProvider* currentSelections() const override { return nullptr; }
  void onValueChanged(QtProperty* property, const QVariant& value) override { changes.append({property, value}); }

  QList<QPair<QtProperty*, QVariant>> changes;
};

}
