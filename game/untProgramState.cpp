#include "game/untProgramState.h"

#include "ai/untAI.h"
#include "game/untCardKnowledge.h"
#include "game/untGame.h"
#include "game/untHolders.h"
#include "game/untTypes.h"
#include "players/untTop.h"
#include "settings/untOptions.h"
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
