// The clock of the hover clicks: whole seconds since midnight. Tests put a
// settable clock in its place.
#pragma once

#include <cstdint>

class TClock {
public:
    virtual ~TClock() = default;
    virtual std::int32_t SecondsOfDay() = 0;
};

// A clock that says what it is told.
class TManualClock : public TClock {
public:
    std::int32_t Now = 0;
    std::int32_t SecondsOfDay() override { return Now; }
};

// Installs a clock (not owned); nullptr goes back to the time of day.
void SetClock(TClock* clock);
// The current time of day in whole seconds (truncated), 0 .. 86399.
std::int32_t NowSeconds();
