// The clock of the hover clicks: whole seconds since midnight, and the same
// moment in milliseconds for whatever counts down to a second turning (the
// ring the window draws at the pointer) or waits a set time (the pause after
// a computer's move). Tests put a settable clock in its place.
#pragma once

#include <cstdint>

class TClock {
public:
    virtual ~TClock() = default;
    virtual std::int32_t SecondsOfDay() = 0;
    // Milliseconds since midnight; whole seconds of it are SecondsOfDay. A
    // clock that only knows seconds stands at the start of its second.
    virtual std::int32_t MillisecondsOfDay() { return SecondsOfDay() * 1000; }
};

// A clock that says what it is told. Now holds the seconds; the milliseconds
// within that second are kept apart, so that a test that only sets Now reads
// the same seconds as before and the milliseconds always agree with them.
class TManualClock : public TClock {
public:
    std::int32_t Now = 0;
    std::int32_t SecondsOfDay() override { return Now; }
    std::int32_t MillisecondsOfDay() override { return Now * 1000 + WithinSecond; }
    // Sets the time in milliseconds of the day: Now becomes its whole seconds.
    void SetMilliseconds(std::int32_t milliseconds)
    {
        Now = milliseconds / 1000;
        WithinSecond = milliseconds % 1000;
    }
    void AdvanceMilliseconds(std::int32_t milliseconds) { SetMilliseconds(MillisecondsOfDay() + milliseconds); }

private:
    std::int32_t WithinSecond = 0;  // 0 .. 999
};

// Installs a clock (not owned); nullptr goes back to the time of day.
void SetClock(TClock* clock);
// The current time of day in whole seconds (truncated), 0 .. 86399.
std::int32_t NowSeconds();
// The current time of day in milliseconds, 0 .. 86399999; NowSeconds is its
// thousandth, truncated.
std::int32_t NowMilliseconds();
