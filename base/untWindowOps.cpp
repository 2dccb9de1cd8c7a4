/*
 * Holds the global table window and writes lines to its debug log.
 */
#include "base/untWindowOps.h"

#include "base/untCodePage.h"

TWindowOps* CardTable = nullptr;

void DebugLine(const std::string& line)
{
    // Skips converting when the log is discarded; empty lines go unconverted.
    if (CardTable->DebugWanted())
        CardTable->AddDebugLine(line.empty() ? line : ToOem(line));
}
