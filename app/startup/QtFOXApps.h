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
  /// While set, every modal loop of both applications ends at once, as if cancelled: the Qt dialogs and pop-ups
  /// (menus) open when it is set and those shown later are cancelled (a progress dialog's read stops, a task that
  /// listens to its cancel hears it), a drag under way is cancelled, and every loop of FOX ends, also one that
  /// starts later (FXAppQtMessageReceiver).
  void endModalLoops(bool ending);

  /// Runs Qt's main loop into `status` until it quits, or until a loop nested in it that nothing of its own ends
  /// (a plain event loop) is about to wait while every modal loop is to end: every loop then ends, as the
  /// application's quit ends them, and the main loop returns with the stack back at its caller. Whether it ended so.
  bool runMainLoop(int& status);

  /// The status the process ends with when this object is destroyed (0 until set).
  void setExitStatus(int status);
  int exitStatus() const;

  /// Flushes standard output and error and ends the process at once with the status: no static
  /// destructor or exit handler runs. Also the end of a run that needed no applications.
  [[noreturn]] static void endProcess(int status);

protected:
  /// Cancels a modal Qt dialog or closes a pop-up that shows while every modal loop is to end, once its loop runs.
  bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
  /// Handles every FOX event that is already pending, then returns.
  void startFoxIdle_();
  /// Lays out and repaints the FOX windows.
  void foxGuiRefresh_();
  /// Before a loop waits: while every modal loop is to end, a loop nested in the main loop (in the start, any
  /// loop) that is to wait with no posted event that could end it ends every loop.
  void endLoopAboutToWait_();

private:
  QTimer idleTimer_;
  QTimer refreshTimer_;
  std::unique_ptr<FXAppQtMessageReceiver> foxApp_;
  std::unique_ptr<FoxToolWindows> toolWindows_;
  QPointer<QWidget> mainWindow_;
  std::unique_ptr<QApplication> qtApp_;
  int exitStatus_ = 0;
  bool endingModalLoops_ = false;
  bool mainLoopRuns_ = false;
  bool everyLoopEnded_ = false;
};
