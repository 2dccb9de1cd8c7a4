// The whole program's state at once. Every layer keeps its module-level
// variables in its own modules and knows how to put them back to their start
// values; this puts all of them back, so that tests and tools begin each run
// from the state of a freshly started program instead of listing the
// variables by hand. The seams (the table window, the sound player, the random
// generator and the clock) are not state: whoever sets one also takes it away.
#pragma once

// The settings to their defaults, the option values, the top ten and the
// seats, the card display state, the holders' human step, the computer
// players' knowledge and view, the engine's globals and CardGame's fields.
void ResetProgramState();
