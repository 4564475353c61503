/*
 * Checks the command line, lists the bakers and hands them to Bake, turning its result or an
 * exception into the exit code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "Art/ArtBaker.h"
#include "Audio/AudioBaker.h"
#include "Oven.h"

int main(int argc, char** argv) {
    using namespace Tandwick;

    if (argc != 3) {
        fmt::print(
            stderr,
            "Usage: tandwick-bake DATA ASSETS\n"
            "Bakes the sources in DATA into ASSETS. TANDWICK_BAKE_CACHE may name a folder to keep results in.\n");
        return EXIT_FAILURE;
    }

    // Both audio bakers hash the same code folder, so a change there makes the jobs of both stale.
    const std::vector<Baker> bakers = {
        {.code = "Art", .output = "art", .plan = PlanArt},
        {.code = "Audio", .output = "sound", .plan = PlanSounds},
        {.code = "Audio", .output = "music", .plan = PlanMusic},
    };
    // An unset variable gives null, which becomes an empty path and turns caching off.
    const char* cache = std::getenv("TANDWICK_BAKE_CACHE");
    try {
        return Bake(bakers, {argv[1], argv[2], cache ? cache : ""}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
