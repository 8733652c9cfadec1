#pragma once

#include <functional>
#include <future>
#include <system_error>

// Starts `work` on a second thread; get() on the result waits for it and hands on its exception
// (a lack of memory, say). When no thread can be started (the system's limit is reached) the work
// is done at once on this thread instead: slower, but the file still opens.
inline std::future<void> StartOnSecondThread(const std::function<void()> &work)
{
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error &) {
        work();
        std::promise<void> done;
        done.set_value();
        return done.get_future();
    }
}
