#pragma once
// The program's main body, run by the program stub once the process is set up.

// Returns the process's exit status.
int kestruneMain();
