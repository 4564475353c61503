# Fails when an include points up a layer. Run as: cmake -DSOURCES=<src folder> -P CheckLayers.cmake

function(forbid layer above)
    execute_process(COMMAND grep -rnE "#include \"(${above})/" ${layer} ${ARGN}
                    WORKING_DIRECTORY ${SOURCES} OUTPUT_VARIABLE found ERROR_QUIET)
    if(found)
        message(FATAL_ERROR "Includes must point down a layer:\n${found}")
    endif()
endfunction()

forbid(Engine "Platform|Modules|Game")
forbid(Platform "Modules|Game")
forbid(Modules "Game")
forbid(Game "Game/Debug" --exclude-dir=Debug)
