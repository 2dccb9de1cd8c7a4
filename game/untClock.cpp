/*
 * Keeps one replaceable clock behind NowSeconds: by default the local time of day, swapped through
 * SetClock, where passing nullptr restores the built-in clock.
 */
#include "game/untClock.h"

#include <ctime>

namespace {

class TTimeOfDay : public TClock {
public:
    std::int32_t SecondsOfDay() override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // For example, 13:05:09 gives 13*3600 + 5*60 + 9 = 47109.
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    }
};

TTimeOfDay timeOfDay;
TClock* currentClock = &timeOfDay;

}  // namespace

void SetClock(TClock* clock)
{
    currentClock = clock ? clock : &timeOfDay;
}

std::int32_t NowSeconds()
{
    return currentClock->SecondsOfDay();
}
