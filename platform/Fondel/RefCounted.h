#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

namespace Fondel {

/// Base of an object that is deleted, as a T, when the last CRefPtr to it goes.
template <class T>
using CRefCountedThreadSafe = boost::intrusive_ref_counter<T, boost::thread_safe_counter>;

template <class T>
using CRefPtr = boost::intrusive_ptr<T>;

} // namespace Fondel
