// Independent pieces of work spread over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

// Calls work(0) .. work(count - 1), each once, on up to as many threads as
// the machine has cores (the calling thread among them), and returns when
// all are done. The calls must not depend on each other's order. An
// exception thrown by a call is thrown again here, after the others end.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);
