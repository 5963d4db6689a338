#pragma once

#include <mutex>

/// A mutex that the thread holding it may lock again.
using KRT_Mutex = std::recursive_mutex;

/// Holds a KRT_Mutex for a scope.
using KRT_Guard = std::lock_guard<KRT_Mutex>;

void KRT_Sleep(int milliseconds);
