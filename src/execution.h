#pragma once

// The program's run: reports, one per date typed at the console, until the operator declines
// another, then the closing pause. Returns 0 whatever the reports met: in the dialogue each
// problem is told on the console, where the operator reads it.
int executer();
