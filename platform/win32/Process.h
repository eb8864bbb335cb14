#pragma once
// The process's side of the Win32 subset: command line, program path and current directory, the named
// single-instance mutex, and the start-up calls that have nothing to do on Linux.
#include <string>

#include "platform/win32/Types.h"

namespace plat {

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;

// The error of the last call of this layer that sets one (CreateMutexA), per thread.
DWORD GetLastError();

// The process command line as one text with Windows quoting, rebuilt from the process's arguments.
const char* GetCommandLineA();

// The program's full path (from /proc/self/exe) in Shift-JIS, whatever its length. False when unknown.
bool GetModuleFileNameA(HMODULE module, std::string& pathSjis);
// Enters a Shift-JIS folder. A folder whose name Shift-JIS cannot hold (handed out earlier by
// GetModuleFileNameA with replacement characters) is entered by its real name, with a note on stderr.
BOOL SetCurrentDirectoryA(const char* pathSjis);

// A named mutex held by this process: an exclusive lock on a file named after the mutex in the lock
// folder (ZEL_LOCK_DIR, else XDG_RUNTIME_DIR, else /tmp). When another holder has it, the handle is
// returned without the lock and the last error is ERROR_ALREADY_EXISTS; null when the file cannot be made.
struct MutexObject;
using HMUTEX = MutexObject*;
HMUTEX CreateMutexA(void* securityAttributes, BOOL initialOwner, const char* name);
BOOL CloseHandle(HMUTEX handle);
// The lock file that a mutex name maps to.
std::string MutexLockPath(const char* name);

// COM and the common controls have nothing to start here.
inline HRESULT CoInitialize(void*) { return 0; }
inline void CoUninitialize() {}
inline void InitCommonControls() {}

}  // namespace plat
