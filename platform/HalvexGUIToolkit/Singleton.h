#pragma once

#include "Fondel/Singleton.h"

namespace HalvexGUIToolkit {

/// Reaches the process-wide object of a QObject class.
template <class T>
using CObjectSingleton = Fondel::CSingleton<T>;

/// Reaches the process-wide object of a class that belongs to the GUI thread.
template <class T>
using CUiSingleton = Fondel::CSingleton<T>;

} // namespace HalvexGUIToolkit
