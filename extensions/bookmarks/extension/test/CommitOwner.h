#pragma once

#include <functional>
#include <QObject>

namespace kelTest {

/// Stands in for the extension as the owner of a latching eye-position manager: its slot runs `commit`.
class CommitOwner : public QObject
{
  Q_OBJECT

public slots:
  void commitEyeTransitions()
  {
    if (commit)
      commit();
  }

public:
  std::function<void()> commit;
};

}
