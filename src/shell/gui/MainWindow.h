// frmMdi: the main window of the desktop programs, a multiple-document frame that holds the
// data-form windows.
#pragma once

#include <QMainWindow>

#include "core/AppState.h"

class QMdiArea;

namespace kx::gui {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);

  QMdiArea* MdiArea() const { return mdi_; }
  // The main window's load: placement, program-wide settings, first form.
  bool LoadSettingsAndShow();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();
  void SaveMainPosition();
  void ApplyAlwaysOnTop();

  AppState& state_;
  QMdiArea* mdi_ = nullptr;
};

}  // namespace kx::gui
