#pragma once

// Discards what the operator typed ahead on the console, so that a prompt's answer is typed after
// the prompt was shown. On redirected input (a pipe or a file) it discards nothing, so that a
// scripted dialogue is read in order. Never waits; always leaves std::cin with a cleared state.
// One implementation per platform.
void viderClavier();
