/*
 * Registers the two pointer types with Qt by name once, at the first construction, so queued
 * signals can carry them.
 */
#include "utils/qt/UnitContext.h"

namespace UTILS
{

UnitContext::UnitContext(QObject* parent)
  : QObject(parent)
{
  static const bool registered = [] {
    qRegisterMetaType<UTILS::UnitContext*>("UTILS::UnitContext*");
    qRegisterMetaType<UTILS::DatumConvertPtr>("UTILS::DatumConvertPtr");
    return true;
  }();
  Q_UNUSED(registered);
}

UnitContext::~UnitContext() = default;

}
