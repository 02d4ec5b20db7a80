#pragma once

#include <memory>
#include <QObject>
#include <QPointer>
#include <QTimer>

// The toolkit header is not included here: its members clash with Qt's keywords.
namespace FX { class FXApp; class FXString; }

class QApplication;
class QApplicationFactory;
class QWidget;
class FXAppQtMessageReceiver;
class FoxToolWindows;

/**
 * Holds the program's Qt application and its FOX application in one process
 * and lets Qt's event loop drive FOX: a timer every 33 ms handles the FOX
 * events already pending, a second one every 200 ms lays out and repaints the
 * FOX windows. A FOX modal dialog runs a loop of its own, which holds Qt's
 * until it ends (FXAppQtMessageReceiver). Before each FOX pass the
 * FOX dialogs of the application are kept above the main window, once it is
 * named (FoxToolWindows). Built early by main and
 * destroyed last: the destructor deletes both applications, flushes standard
 * output and error and ends the process at once with the exit status, so that
 * no static destructor or exit handler runs. GUI thread only.
 */
class QtFOXApps : public QObject
{
  Q_OBJECT

public:
  /// Both applications over the arguments, the Qt one from the factory (a plain QApplication without one);
  /// the FOX one is named and initialised with a display connection. The owner then calls its create.
  QtFOXApps(QApplicationFactory* factory, int& argc, char** argv, const FX::FXString& foxName,
    const FX::FXString& foxVendor);
  /// Deletes both applications, flushes the standard streams and ends the process with the exit status.
  ~QtFOXApps() override;

  QApplication* getQtApp() const;
  FX::FXApp* getFOXApp() const;

  /// The window the FOX dialogs of the application stay above, as its tool windows.
  void setMainWindow(QWidget* mainWindow);
  /// While the descriptor has data to read, a request that Qt's loop is to handle (a signal to end the
  /// program), every loop of FOX ends at once, as if its dialog were cancelled; -1 watches none.
  void endFoxLoopsWhileReadable(int descriptor);
  /// While set, every modal loop of both applications ends at once, as if cancelled: the Qt dialogs open when
  /// it is set and those shown later are cancelled (a progress dialog's read stops), and every loop of FOX
  /// ends, also one that starts later.
  void endModalLoops(bool ending);

  /// The status the process ends with when this object is destroyed (0 until set).
  void setExitStatus(int status);
  int exitStatus() const;

  /// Flushes standard output and error and ends the process at once with the status: no static
  /// destructor or exit handler runs. Also the end of a run that needed no applications.
  [[noreturn]] static void endProcess(int status);

protected:
  /// Cancels a modal Qt dialog that shows while every modal loop is to end, once its loop runs.
  bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
  /// Handles every FOX event that is already pending, then returns.
  void startFoxIdle_();
  /// Lays out and repaints the FOX windows.
  void foxGuiRefresh_();

private:
  QTimer idleTimer_;
  QTimer refreshTimer_;
  std::unique_ptr<FXAppQtMessageReceiver> foxApp_;
  std::unique_ptr<FoxToolWindows> toolWindows_;
  QPointer<QWidget> mainWindow_;
  std::unique_ptr<QApplication> qtApp_;
  int exitStatus_ = 0;
};
