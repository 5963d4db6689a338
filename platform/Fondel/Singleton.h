#pragma once

namespace Fondel {

class CNoncopyable
{
public:
    CNoncopyable() = default;
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;
};

/// The process-wide object of a class: built once, by the first caller on any thread, and destroyed at exit
/// before the objects that its constructor used.
template <class T>
class CSingleton : private CNoncopyable
{
public:
    static T* Instance()
    {
        static T instance;
        return &instance;
    }
};

} // namespace Fondel
