/*
 * Sends debug lines, converted by ToOem unless empty, to CardTable, which must be set first.
 */
#include "game/untWindowOps.h"

#include "game/untCodePage.h"

TWindowOps* CardTable = nullptr;

void DebugLine(const std::string& line)
{
    CardTable->AddDebugLine(line.empty() ? line : ToOem(line));
}
