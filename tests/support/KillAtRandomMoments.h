// Writes cut short at random moments: a child process does the work in a
// loop and is killed (SIGKILL, nothing of it runs on) after a random
// delay, round after round; after each kill the test looks at what the
// child left. What must hold after any kill: the target is whole (the old
// file or the new one) and nothing but the target is left once the next
// writer has run.
//
// Header-only, like the other helpers that tests share.
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// `work` runs in the child, given the round, until it is killed (it should
// loop); `afterKill` runs in the test after each round's kill. The delay
// before each kill is drawn between the two limits (microseconds).
inline void killAtRandomMoments(int rounds, std::chrono::microseconds shortest, std::chrono::microseconds longest,
                                const std::function<void(int)>& work, const std::function<void(int)>& afterKill)
{
    std::mt19937 random(12345);
    std::uniform_int_distribution<long long> delay(shortest.count(), longest.count());
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            work(round);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        afterKill(round);
    }
}

} // namespace testsupport
