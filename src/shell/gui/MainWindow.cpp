// The main window: frame, menus and the program-wide settings read at its load.
#include "shell/gui/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

#include "shell/Startup.h"
#include "shell/gui/EngineCall.h"
#include "shell/gui/PositionStore.h"

namespace kx::gui {

namespace {
// The main window opens at 14000 x 10500 twips every time.
constexpr int kMainWidthTwips = 14000;
constexpr int kMainHeightTwips = 10500;
}  // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName(QStringLiteral("frmMdi"));
  setWindowTitle(QString::fromStdString(state_.ProgramTitle));
  mdi_ = new QMdiArea(this);
  setCentralWidget(mdi_);
  statusBar();
  CreateMenus();
}

void MainWindow::CreateMenus() {
  QMenu* options = menuBar()->addMenu(tr("&Options"));
  QAction* onTop = options->addAction(tr("Always on Top"));
  connect(onTop, &QAction::triggered, this, [this] {
    SaveMainPosition();
    EngineCall([this] { ToggleAlwaysOnTop(state_); });
  });
  options->addSeparator();
  QAction* exit = options->addAction(tr("Exit"));
  connect(exit, &QAction::triggered, this, [this] {
    SaveMainPosition();
    QCoreApplication::exit(0);
  });
}

bool MainWindow::LoadSettingsAndShow() {
  QPoint topLeft = PositionStore().LoadTopLeft();
  resize(static_cast<int>(kMainWidthTwips / kTwipsPerPixel),
         static_cast<int>(kMainHeightTwips / kTwipsPerPixel));
  move(topLeft);
  bool ok = EngineCall([this] { LoadMainWindowSettings(state_); });
  if (!ok) return false;
  ApplyAlwaysOnTop();
  show();
  return true;
}

void MainWindow::ApplyAlwaysOnTop() {
  if (state_.AlwaysOnTop == "On") setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void MainWindow::SaveMainPosition() { PositionStore().Save(frameGeometry()); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!isMinimized()) SaveMainPosition();
  event->accept();
  QCoreApplication::exit(0);
}

}  // namespace kx::gui
