#include "engine/untProgramState.h"

#include "ai/untAI.h"
#include "rules/untCardKnowledge.h"
#include "engine/untGame.h"
#include "rules/untHolders.h"
#include "base/untTypes.h"
#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"

void ResetProgramState()
{
    // From the top layer down: the engine lets go of its holders before the
    // state they were laid out with goes back.
    ResetEngine();
    ResetComputerView();
    ResetRecords();
    ResetOptionValues();
    ResetKnowledge();
    ResetHolders();
    ResetCardState();
    ResetSettings();
}
