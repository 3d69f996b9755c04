// Dispatch of the sector toolbar's and the catalogue menu's command codes.
#include "shell/Commands.h"

#include <filesystem>

#include "shell/Catalogue.h"
#include "shell/Find.h"
#include "shell/Navigation.h"
#include "shell/Startup.h"
#include "shell/WindowHost.h"
#include "shell/WindowList.h"

namespace kx {

void RunSectorCommand(AppState& s) {
  const std::string& code = s.ActiveSector;
  if (code == "Uc" || code == "Cf" || code == "Fi") {
    if (s.Windows)
      s.Windows->ShowTool(s, code == "Uc"   ? ShellTool::Converter
                             : code == "Cf" ? ShellTool::Configs
                                            : ShellTool::Find);
    return;
  }
  if (code == "Al") {
    if (s.Windows) s.Windows->SaveMainPosition();
    ToggleAlwaysOnTop(s);  // restarts the program
  }
  if (code == "Ch") {
    OpenWebPage(s, Maker().UpgradePage);
    return;
  }
  if (code == "WW") {
    OpenWebPage(s, Maker().HomePage);
    return;
  }
  LoadActiveSectorTab(s);
  SaveActiveTab(s);
  OpenActiveForm(s);
}

void OpenSubSector(AppState& s) {
  LoadActiveSubSectorTab(s);
  SaveSectorFileReported(s);
  SaveActiveTab(s);
  OpenActiveForm(s);
}

void ToolbarButtonClick(AppState& s, int button) {
  const auto& buttons = ToolbarButtons();
  if (button < 1 || button > static_cast<int>(buttons.size())) return;
  s.ActiveSector = buttons[static_cast<std::size_t>(button - 1)].Tag;
  RunSectorCommand(s);
}

void ToolbarMenuClick(AppState& s, int button, int entry) {
  const auto& buttons = ToolbarButtons();
  if (button < 1 || button > static_cast<int>(buttons.size())) return;
  const auto& b = buttons[static_cast<std::size_t>(button - 1)];
  if (entry < 0 || entry >= static_cast<int>(b.Menu.size())) return;
  s.ActiveSector = b.Tag;
  s.ActiveSubSector = b.Menu[static_cast<std::size_t>(entry)].Key;
  OpenSubSector(s);
}

void CatalogueMenuClick(AppState& s, const std::string& sector, const std::string& subSector,
                        bool openSubSector) {
  s.ActiveSector = sector;
  s.ActiveSubSector = subSector;
  if (openSubSector)
    OpenSubSector(s);
  else
    RunSectorCommand(s);
}

std::string OtherProgramPath(const AppState& s, const std::string& programName) {
  std::filesystem::path exe(s.ProgramExecutable);
  return (exe.parent_path() / programName).string();
}

bool StartLegacyProgram(AppState& s, const std::string& programName) {
  if (s.Windows) s.Windows->SaveMainPosition();
  const std::string path = OtherProgramPath(s, programName);
  std::error_code ec;
  if (s.ProgramExecutable.empty() || !std::filesystem::is_regular_file(path, ec)) {
    s.Message("Can't find the program \"" + path + "\". Kalvex Pro keeps running.");
    return false;
  }
  if (!s.Ui->StartProgram(path, {}, true)) {
    s.Message("The program \"" + path + "\" could not be started. Kalvex Pro keeps running.");
    return false;
  }
  EndProgram(0);
}

}  // namespace kx
