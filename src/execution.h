#pragma once

// The program's run: reports, one per date typed at the console, until the operator declines
// another, then the closing pause. Returns the program's exit status.
int executer();
