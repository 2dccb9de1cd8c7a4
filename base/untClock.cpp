/*
 * Gives the time of day through a replaceable clock: NowSeconds and NowMilliseconds ask whichever
 * TClock SetClock last installed, and the local system clock stands in when none is set. Both
 * readings are local time, so the seconds come from the hour, minute and second of localtime_r.
 */
#include "base/untClock.h"

#include <chrono>
#include <ctime>

namespace {

class TTimeOfDay : public TClock {
public:
    std::int32_t SecondsOfDay() override
    {
        const std::time_t now = std::time(nullptr);
        return SecondsOf(now);
    }

    std::int32_t MillisecondsOfDay() override
    {
        // One reading gives both parts, so the seconds of the result are
        // those SecondsOfDay would have said at that moment.
        const auto now = std::chrono::system_clock::now();
        const auto sinceEpoch =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        // The remainder of a negative count is negative in C++, so adding 1000 and taking the
        // remainder again keeps the value within 0 .. 999; for example, -1500 gives -500, then
        // 500.
        const auto withinSecond = static_cast<std::int32_t>(((sinceEpoch % 1000) + 1000) % 1000);
        return SecondsOf(std::chrono::system_clock::to_time_t(now)) * 1000 + withinSecond;
    }

private:
    static std::int32_t SecondsOf(std::time_t moment)
    {
        std::tm local{};
        localtime_r(&moment, &local);
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    }
};

TTimeOfDay timeOfDay;
TClock* currentClock = &timeOfDay;

}  // namespace

void SetClock(TClock* clock)
{
    // Passing nullptr restores the built-in local clock, so currentClock is never null.
    currentClock = clock ? clock : &timeOfDay;
}

std::int32_t NowSeconds()
{
    return currentClock->SecondsOfDay();
}

std::int32_t NowMilliseconds()
{
    return currentClock->MillisecondsOfDay();
}
