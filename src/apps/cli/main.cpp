// kalvex-cli: drives the engine without a display. Global options pick the working folder;
// sub-commands (show, render, ...) register themselves in their own files.
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "apps/cli/CliCommand.h"
#include "shell/Startup.h"

namespace kx::cli {

std::map<std::string, CliCommandInfo>& CliCommands() {
  static std::map<std::string, CliCommandInfo> commands;
  return commands;
}

void CliHost::ShowMessage(const std::string& text, const std::string& /*title*/) {
  Messages.push_back(text);
  if (Echo) std::cerr << "message: " << text << "\n";
}

bool CliHost::StartProgram(const std::string& program, const std::vector<std::string>&, bool) {
  std::cerr << "kalvex-cli does not start programs (" << program << ")\n";
  return false;
}

namespace {

void PrintUsage() {
  std::cout << "usage: kalvex-cli [--version] [--data DIR] [COMMAND [ARGS...]]\n"
               "  --version   print the program's version\n"
               "  --data DIR  use DIR as the working folder (no per-user copy)\n"
               "With no command, runs start-up and prints the program-wide settings.\n"
               "Commands:\n";
  for (const auto& [name, info] : CliCommands()) std::cout << "  " << info.Usage << "\n";
}

int Summary(AppState& s) {
  LoadMainWindowSettings(s);
  std::cout << "WorkPath: " << s.WorkPath << "\n"
            << "PerUserMode: " << s.PerUserMode << "\n"
            << "InstalledVersion: " << s.InstalledVersion << "\n"
            << "AlwaysOnTop: " << s.AlwaysOnTop << "\n"
            << "ActiveFormNumber: " << s.ActiveFormNumber << "\n"
            << "WeightUnits: " << s.WeightUnits << "\n"
            << "TableUnits: " << s.TableUnits << "\n"
            << "TemperatureUnits: " << s.TemperatureUnits << "\n"
            << "DimensionUnits: " << s.DimensionUnits << "\n"
            << "RoundingMode: " << s.RoundingMode << "\n"
            << "RecentCount: " << s.RecentCount << "\n";
  return 0;
}

std::string SelfExecutable(const char* argv0) {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) return std::string(buf, static_cast<std::size_t>(n));
  return argv0;
}

}  // namespace

int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  StartupEnvironment env = DetectStartupEnvironment(SelfExecutable(argv[0]));
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    if (args[i] == "--version") {
      std::cout << "Kalvex Rod91 " << KX_VERSION_TEXT << "\n";
      return 0;
    } else if (args[i] == "--help" || args[i] == "-h") {
      PrintUsage();
      return 0;
    } else if (args[i] == "--data") {
      if (i + 1 >= args.size()) {
        std::cerr << "kalvex-cli: --data needs a folder\n";
        return 2;
      }
      env.ExplicitDataFolder = args[++i];
    } else {
      break;
    }
  }

  AppState state;
  auto host = std::make_shared<CliHost>();
  state.Ui = host;
  try {
    RunStartup(state, env);
    if (i >= args.size()) return Summary(state);
    auto it = CliCommands().find(args[i]);
    if (it == CliCommands().end()) {
      std::cerr << "kalvex-cli: unknown command '" << args[i] << "'\n";
      PrintUsage();
      return 2;
    }
    CliContext ctx{state, std::vector<std::string>(args.begin() + static_cast<long>(i) + 1, args.end()),
                   std::vector<std::string>(argv, argv + argc)};
    return it->second.Run(ctx);
  } catch (const ProgramEnd& end) {
    std::cerr << "kalvex-cli: the program ended after the message above\n";
    return end.ExitCode == 0 ? 1 : end.ExitCode;
  }
}

}  // namespace kx::cli

int main(int argc, char** argv) { return kx::cli::Main(argc, argv); }
