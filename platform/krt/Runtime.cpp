#include "krt/Runtime.h"

#include <chrono>
#include <thread>

void KRT_Sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
