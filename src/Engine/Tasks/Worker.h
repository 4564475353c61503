#pragma once

#include <functional>
#include <future>

#include "Engine/Tasks/Wait.h"

namespace Tandwick {

/// Does work on a thread of its own while the frame goes on, and gives its result on the next frame, waiting for it
/// there if it is not done. So the caller resumes after exactly one frame, however fast the machine is, and the
/// game plays the same in the driver as in a window. The work may touch nothing that the main thread uses: give it
/// copies. Cancelling the task waits for the work to end.
template <class T>
Task<T> OnWorkerThread(std::function<T()> work) {
    std::future<T> result = std::async(std::launch::async, std::move(work));
    co_await NextFrame();
    co_return result.get();
}

}  // namespace Tandwick
