// Starting another program and waiting for one to end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvr::fw {

// The running program's own file, in Shift-JIS.
std::string ProgramPath();
std::uint32_t CurrentProcessNumber();
// The program's command-line arguments after its own name, in Shift-JIS.
std::vector<std::string> ProgramArguments();

// Starts program with the command-line arguments (already quoted as they
// must be) in folder, without a window of its own; does not wait.
bool StartHiddenProcess(const std::string& program, const std::string& arguments,
                        const std::string& folder);
// As StartHiddenProcess, for a program file that is to go with its process:
// the system deletes the file once the process has ended (or, when it was
// not started, at once).
bool StartHiddenProcessRemovedAtEnd(const std::string& program, const std::string& arguments,
                                    const std::string& folder);
// Waits at most timeoutMs for the process of that number to end; true when
// it has ended (or was gone already).
bool WaitForProcessEnd(std::uint32_t process, unsigned int timeoutMs);

}  // namespace kvr::fw
