// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the kelvora-export binary of the same build, capturing its output and status.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct ExportRun {
  int status = -1;
  std::string out, err;
};

inline std::string ExportBinary() {
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "tools/export/kelvora-export").string();
}

// Runs a shell command line, capturing its output and error output.
inline ExportRun RunCommand(const std::string& commandLine) {
  const std::string errFile =
      std::filesystem::temp_directory_path() / ("kelvora-export-err-" + std::to_string(getpid()));
  ExportRun run;
  FILE* pipe = popen(("(" + commandLine + ") 2>" + errFile).c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::stringstream err;
  err << std::ifstream(errFile).rdbuf();
  run.err = err.str();
  std::filesystem::remove(errFile);
  return run;
}

inline ExportRun RunExport(const std::string& args) {
  return RunCommand(ExportBinary() + " " + args);
}
