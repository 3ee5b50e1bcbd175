// The process entry: the program stub around the player's main body.

#include "player/KestruneMain.h"
#include "runtime/ProgramStub.h"

int main(int argc, char** argv)
{
    return rt::runProgram(argc, argv, kestruneMain);
}
