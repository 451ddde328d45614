// Chorewell: the launcher the user's shortcuts start. It has CWL show the main screen and ends with 0; on
// failure it says why on stderr and in a window, and ends with 1. With arguments it is the command line.
#include "launcher/launcher.h"

int main(int argc, char* argv[])
{
    return launcher::run(argc, argv);
}
