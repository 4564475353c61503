# Rules that the compiler cannot check. Run as: cmake -DSOURCES=<src folder> -P CheckSources.cmake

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
forbid(Game "Game/Debug|Modules/DebugMenu" --exclude-dir=Debug)

# GCC 12 can lay out a coroutine's frame wrongly when it waits inside a condition (its bug 106188).
execute_process(COMMAND grep -rnE "\\b(if|while|switch) \\(.*\\bco_await\\b" . ../tests ../tools --include=*.h --include=*.cpp
                WORKING_DIRECTORY ${SOURCES} OUTPUT_VARIABLE found ERROR_QUIET)
if(found)
    message(FATAL_ERROR "Await into a variable first, then test it:\n${found}")
endif()
