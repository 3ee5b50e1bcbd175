// The program's main body.

#include "player/KestruneMain.h"

int kestruneMain()
{
    return 0;
}
