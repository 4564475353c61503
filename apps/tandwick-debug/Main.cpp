/*
 * Runs the launcher's debug edition and returns its exit code.
 */
#include "Launcher/Launcher.h"

int main(int argc, char** argv) {
    return Tandwick::Launch(Tandwick::Edition::Debug, argc, argv);
}
